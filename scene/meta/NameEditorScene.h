#pragma once

class UIControl;
struct Stage;

/// The dialog in which the player chooses a name and a picture.
void buildNameEditor(const Stage& stage, UIControl& control);
