#pragma once

#include "foundation/Engine.h"

class UIControl;
struct Stage;

/// The ad layer's controller and dialogs, the rating dialog, and the views of the ad networks.
void buildSdk(const Stage& stage, UIControl& control);

// The parts of it.
void buildRating(const Stage& stage, UIControl& control);
/// The templates "UIAdsWindow", "UIAdQuit" and "UIQuitWindow".
void addPromotionTemplates();
void buildDevToolkit(Node& parent);
