#pragma once

#include "scene/Stage.h"

class UIControl;

/// The butterfly event and the profile. Comes after the home screen and the classic game, on which it puts
/// the event's widgets.
void buildButterflies(const Stage& stage, UIControl& control);

/// Returns the node that holds the three scenes.
Node& buildTreeScenes(const Stage& stage, UIControl& control, Node& limelight);
void buildHatching(Node& canvas, UIControl& control);
void buildAlbum(Node& canvas, UIControl& control);
void buildTreeInfo(Node& canvas, UIControl& control);
void buildEventPoster(const Stage& stage, UIControl& control);
void buildEventWidgets(UIControl& control);
void buildProfile(const Stage& stage, UIControl& control);
