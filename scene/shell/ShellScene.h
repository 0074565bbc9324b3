#pragma once

#include "scene/Stage.h"

class UIControl;

/// The canvases' wiring, pools, backgrounds, loading screen, top bar, tips, reward flights and titles.
void buildShell(const Stage& stage, UIControl& control);

// Its pieces.
void buildTheme(const Stage& stage, UIControl& control);
void buildTopBar(const Stage& stage, UIControl& control);
void buildTips(const Stage& stage, UIControl& control);
/// After the top bar, which they head for.
void buildFlights(const Stage& stage, UIControl& control);
void fillTitles(UIControl& control);
void buildSaveWarning(const Stage& stage);
