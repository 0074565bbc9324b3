/*
 * Hangs the FacebookSDKManager on a child node named "social", then runs the four online builders
 * one after another.
 */
#include "scene/online/OnlineScene.h"

#include "online/social/FacebookSDKManager.h"
#include "shell/UIControl.h"

void buildOnline(const Stage& stage, UIControl& control) {
  control.node().addChild("social").add<FacebookSDKManager>();
  buildRankedList(stage, control);
  buildOnlineBoards(stage, control);
  buildSideBubble(stage, control);
  buildLoginDialogs(stage, control);
}
