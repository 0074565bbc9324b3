/*
 * Builds the scene in a fixed order under one root. The canvases and the control come first,
 * because the builders hang their nodes on the former and all but buildSheets are handed the
 * latter.
 */
#include "scene/Scene.h"

#include "scene/Stage.h"
#include "scene/butterfly/ButterflyScene.h"
#include "scene/classic/ClassicScene.h"
#include "scene/meta/MetaScene.h"
#include "scene/online/OnlineScene.h"
#include "scene/quote/QuoteScene.h"
#include "scene/race/RaceScene.h"
#include "scene/sdk/SdkScene.h"
#include "scene/services/SheetsScene.h"
#include "scene/shell/ShellScene.h"
#include "shell/UIControl.h"

void buildScene(Node& root) {
  const Stage stage{root};
  auto& control = root.addChild("control").add<UIControl>();
  buildSheets(stage);
  buildShell(stage, control);
  buildMeta(stage, control);
  buildClassic(stage, control);
  buildVideoGifts(stage, control);
  buildSdk(stage, control);
  // Puts widgets on the home screen and the classic game, so both must stand by now.
  buildButterflies(stage, control);
  buildOnline(stage, control);
  buildQuote(stage, control);
  buildRace(stage, control);  // Last: it puts its button on the screens before it.
}
