/*
 * Plays the merges of one hatch, one id from `mergeTimes` per opening. The button starts the clip,
 * whose events call `butterflyIn` and `getToTarget` and then close the dialog. After that `goOn`
 * opens it for the next id, or returns to the event screen when none is left.
 */
#include "butterfly/dialogs/UIActivityButterfly_Merge.h"

#include "butterfly/ButterflyFigure.h"
#include "butterfly/UIButterfly.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/TreeBase.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

void UIActivityButterfly_Merge::awake() {
  StackedDialog::awake();
  btnMerge->onClick.add([this] { btnMergerClick(); });
}

void UIActivityButterfly_Merge::Init(int kind, int level, int id, const std::vector<int>& merged) {
  mergeTimes = merged;
  fakeButter = {.id = id, .kind = kind, .level = level};
  creMergeFly();
}

void UIActivityButterfly_Merge::creMergeFly() {
  const int scene = user().butterActicity;
  for (ButterflyFigure* figure : pair) figure->show(scene, fakeButter.kind);
  const std::string& name = butterflies::nameOf(scene, fakeButter.kind);
  // Only the last step can end large. With a final level of 2 and two ids, the first step
  // announces a medium butterfly and the second a large one.
  const bool endsLarge = fakeButter.level == butterflies::largest && mergeTimes.size() == 1;
  mergeText->text = "Two " + name;
  levelInfo->text = (endsLarge ? "large " : "medium ") + name;
  btnMerge->setActive(true);
}

void UIActivityButterfly_Merge::btnMergerClick() {
  playSound(GameMusic::BTN_CLICK);
  btnMerge->setActive(false);
  mergeAni->setTrigger("merge");
}

void UIActivityButterfly_Merge::butterflyIn() {
  if (mergeTimes.empty()) return;
  const int partner = mergeTimes.front();
  mergeTimes.erase(mergeTimes.begin());
  const butter made = mergeTimes.empty() ? fakeButter : butter{butter::placeholder, fakeButter.kind, 1};

  TreeBase& scene = ui().butterflyActivityBase->openScene();
  scene.deleButterfly(butter::placeholder);
  scene.CreateNewButterFly(bornPositon->position(), true, made.id, made.kind, made.level, made.name,
                           {partner});
  afterCloseCallback = [this] { goOn(); };
}

void UIActivityButterfly_Merge::getToTarget() { ui().butterflyActivityBase->openScene().GotoTarget(); }

void UIActivityButterfly_Merge::goOn() {
  afterCloseCallback = nullptr;
  if (mergeTimes.empty()) return ui().uIButterfly->checkNewEvent();
  Show();
  creMergeFly();
}
