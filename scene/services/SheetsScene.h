#pragma once

struct Stage;

/// Provides `Sheets`, on the canvas in front of all others.
void buildSheets(const Stage& stage);
