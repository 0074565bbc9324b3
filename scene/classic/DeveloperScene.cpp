/*
 * Builds a sheet with a DEV button and the dialog it opens, from which a tester can jump to a
 * level, check levels, fetch words or win at once. Most actions call the CheatLevel component on
 * the sheet, while the win goes straight to the game screen. It needs control.gameMap and
 * control.uIGame to be set beforehand, since both are read during the build.
 */
#include "classic/developer/CheatLevel.h"
#include "classic/game/UIGame.h"
#include "scene/classic/ClassicScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

void buildDeveloperTools(const Stage& stage, UIControl& control) {
  Node& node = sheet(stage.layer(Layer::Messages), "developer");
  auto& tools = node.add<CheatLevel>();
  tools.gameMap = control.gameMap;
  Button& open = button(node, "DEV", {.at = {95, -270}, .size = {160, 80}, .anchor = anchor::topLeft},
                        {.color = palette::slate});

  const auto frame = dialog<UIDialog>(
      node, {.name = "tools", .title = "DEVELOPER", .size = {1080, 1300}, .color = palette::slate});
  UIDialog& window = frame.dialog;
  Node& panel = frame.panel;
  open.onClick.add([&window] { window.Show(); });
  closeButton(panel).onClick.add([&window] { window.Close(); });

  // The callback moves into the button and runs long after this function returns, so it may
  // capture only objects that live on, such as the tools, the window and the game.
  const auto action = [&panel](std::string caption, Vec2 at, Callback run) {
    button(panel, std::move(caption), {.at = at, .size = {460, 130}}, {.color = palette::blue})
        .onClick.add(std::move(run));
  };
  tools.inputeText = textField(panel, "Level index", {.at = {-245, 420}, .size = {460, 130}}).label;
  action("JUMP", {245, 420}, [&tools, &window] {
    tools.jumpToLevel();
    window.Close();
  });
  action("CHECK LEVELS", {-245, 240}, [&tools] { tools.FIndBugLevel(); });
  // The capture binds the game object itself, not the control. The win is skipped when the game
  // screen is inactive, but the dialog closes either way.
  action("WIN LEVEL", {245, 240}, [&game = *control.uIGame, &window] {
    if (game.activeSelf()) game.cheatWinCheck();
    window.Close();
  });
  action("FETCH WORDS", {-245, 60}, [&tools] { tools.startRoutine(tools.getWord()); });
  action("SAMPLE", {245, 60}, [&tools] { tools.changeToSHowText(); });

  Node& output = card(panel, {.at = {0, -330}, .size = {950, 520}}).node();
  tools.textText = &paragraph(output, "Jump from the home screen. The check and the fetch report to the log.",
                              {.name = "output", .size = {870, 460}}, {.size = 46, .align = Align::Left});
}
