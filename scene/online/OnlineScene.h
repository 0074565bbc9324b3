#pragma once

#include "scene/Stage.h"

class UIControl;

/// The leaderboards, the side bubble, the login dialogs, and the managers behind them.
void buildOnline(const Stage& stage, UIControl& control);

void buildRankedList(const Stage& stage, UIControl& control);
void buildOnlineBoards(const Stage& stage, UIControl& control);
void buildSideBubble(const Stage& stage, UIControl& control);
void buildLoginDialogs(const Stage& stage, UIControl& control);

/// Three avatars side by side, the middle one crowned; 760 by 380 units around `at`.
void circleOfFriends(Node& parent, Vec2 at);
