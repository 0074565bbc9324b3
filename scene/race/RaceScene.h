#pragma once

class UIControl;
struct Stage;

/// The weekend race's dialogs, and its button in every node named "raceEntry" that is there by now.
void buildRace(const Stage& stage, UIControl& control);
