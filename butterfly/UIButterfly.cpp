/*
 * Runs the event screen and paces what the player sees of the record. `visit` lets `Init` choose
 * the scene and draw it, then shows the screen, and `BeforeShow` offers a waiting butterfly. The
 * hatch and merge dialogs come back to `checkNewEvent` after closing, so waiting butterflies are
 * taken one at a time. A closing hatch dialog also calls `refreshTreeBar(true)`, which fills the
 * bar and then has `grwoTreeBar` raise the tree.
 */
#include "butterfly/UIButterfly.h"

#include "butterfly/Butterfly.h"
#include "butterfly/TimeLeft.h"
#include "butterfly/album/UIBurtterflyMap.h"
#include "butterfly/dialogs/UIActivityMapInfo.h"
#include "butterfly/dialogs/UIActivityNewPupa.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/TreeBase.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/profile/UIActivityEntry.h"
#include "shell/UIControl.h"

namespace {

constexpr std::array<Color, butterflies::scenes> titleOutlines{
    {{0.11f, 0.34f, 0.03f}, {0.54f, 0.23f, 0.47f}, {0, 0.39f, 0.39f}}};

// Seconds. The tree bar waits for the newborn to be on its way, and rests full while the tree grows.
constexpr float barDelay = 1;
constexpr float barFillTime = 0.68f;
constexpr float barRestTime = 1;

TreeBase& treeOf(int scene) { return *ui().butterflyActivityBase->GetSceneById(scene); }

/// How far that many hatches have brought a tree from `level` towards the next.
float growthShare(int level, int hatches) {
  // The extra 1 in the divisor means that a stage is full one hatch past its target. With example
  // thresholds of 4 and 9, level 1 and 6 hatches give (6 - 4) / (9 - 4 + 1), a third; from 10
  // hatches on, the share stays at 1. Negative levels and finished trees must be filtered out
  // before the call, because `level` is used as an index.
  const int target = butterflies::treeThresholds[level];
  const int base = level == 0 ? 0 : butterflies::treeThresholds[level - 1];
  return static_cast<float>(std::min(hatches, target + 1) - base) / static_cast<float>(target - base + 1);
}

}  // namespace

void UIButterfly::awake() {
  StackedDialog::awake();
  btnBack->onClick.add([this] { btnBackClick(); });
  btnStar->onClick.add([this] { starNextClick(); });
  btnButterflyMap->onClick.add([this] { btnMapClick(); });
  btnTreeLevel->onClick.add([this] { btnTreeInfoClick(); });
}

void UIButterfly::update() {
  if (countTime) timeText->text = TimeLeft{EndDay}.asClock();
}

void UIButterfly::visit(int scene) {
  ui().openActivityCanvas();
  // `Init` has to come first: `BeforeShow` goes by `activityIndex` when it decides whether to
  // offer a butterfly.
  Init(scene);
  Show();
  ui().butterflyActivityBase->SetCurScene(scene);
  ui().butterflyActivityBase->ShowCurScene();
}

void UIButterfly::Init(int index) {
  activityIndex = index;
  refreshTitleName(index);
  // This is worked out once per `Init`, so the clock, the pupa bar and the star button keep their
  // state until the next one, even if the time runs out meanwhile.
  countTime = user().checkButterflyEvent() && showsOpenScene();
  for (Node* part : {&btnStar->node(), timeTrans, pupaBar}) part->setActive(countTime);
  for (Button* button : {btnButterflyMap, btnTreeLevel}) button->setActive(showsOpenScene());
  setPupaBkg();
  refreshBar();
  setEndDay(user().activityEndTime);

  // The player may have left before the tree had grown.
  treeOf(index).UpLevelTree(Collection::of(index).treeLevel);
  // Taken after the tree has been raised, so bar and tree start from the same stage, without
  // animation.
  takeTreeLevels(true);
}

bool UIButterfly::showsOpenScene() const { return activityIndex == user().butterActicity; }

void UIButterfly::refreshTitleName(int index) {
  titleText->text = butterflies::sceneTitles.at(index);
  titleText->outline.color = titleOutlines.at(index);
  titleBkg->sprite = titleBkbList.at(index);
}

void UIButterfly::setPupaBkg() {
  pupaBkg->sprite = pupas.at(ui().returnPupaType(user().ActivityCollectButterfly));
}

void UIButterfly::refreshBar() {
  constexpr int needed = butterflies::pupasPerButterfly;
  // Scenes other than the open one show an empty bar. The clamp keeps a surplus inside the frame:
  // half of `needed` gives a width of 425, and anything above `needed` still gives 850.
  const int collected = showsOpenScene() ? std::clamp(user().InActivityCollectPupa, 0, needed) : 0;
  barRect->sizeDelta = {barSize * static_cast<float>(collected) / needed, barHeight};
  barText->text = fmt::format("{}/{}", collected, needed);
}

void UIButterfly::BeforeShow() {
  TAEvent::SendEvent(TAEvent::INSIDE_ACTIVITY, {{"game_id", gameId()}});
  StackedDialog::BeforeShow();
  if (showsOpenScene()) checkNewEvent();
  GameMusic::Instance().playButterflyBGM();
}

void UIButterfly::AfterClose() {
  treeOf(activityIndex).HideTree();
  ui().openUICanves();
  ui().uIHome->butterflyIcon->homeRefresh();
  ui().uIGame->victoryButterfly->refresh();
  StackedDialog::AfterClose();
}

void UIButterfly::checkNewEvent() {
  if (user().ActivityCollectButterfly <= 0) return;
  // This draw only picks the pupa's picture; the hatch draws again, within the same group.
  user().getAvataNewButter();
  ui().UIActivityNewPupa->Init(user().waitforUnlockButterId);
  ui().UIActivityNewPupa->Show();
}

void UIButterfly::updateTreeData(int a1, int f1, int g1, bool isFirst) {
  // The arguments stand in scene order, since `activityIndex` picks from this array.
  drawnTreeLevels = {a1, f1, g1};
  if (isFirst) refreshTreeBar(false);
}

void UIButterfly::takeTreeLevels(bool redraw) {
  updateTreeData(user().TreeLevel, user().forestTreelevel, user().gardenTreeLevel, redraw);
}

void UIButterfly::refreshTreeBar(bool ani) {
  const int level = drawnTreeLevels.at(activityIndex);
  const bool complete = level < 0 || level >= butterflies::fullTree;
  // The share is measured from the drawn level, not the record's. Hatches that have passed its
  // target therefore give 1, and the bar runs full before the tree grows.
  const float share = complete ? 0 : growthShare(level, Collection::of(activityIndex).nextId);
  if (ani && !complete)
    tween::fill(*treeImg, share, barFillTime).ease(Ease::InCubic).delay(barDelay).onComplete([this] {
      grwoTreeBar();
    });
  else treeImg->fillAmount = share;
}

void UIButterfly::grwoTreeBar() {
  const int earned = Collection::of(activityIndex).treeLevel;
  if (drawnTreeLevels.at(activityIndex) >= earned) return;
  treeOf(activityIndex).UpLevelTree(earned);
  tween::after(*treeImg, barRestTime, [this] { treeImg->fillAmount = 0; });
  // Taking the levels without a redraw leaves the bar full until the tween above empties it, one
  // second later.
  takeTreeLevels(false);
}

void UIButterfly::btnBackClick() {
  playSound(GameMusic::BTN_CLICK);
  GameMusic::Instance().PlayMusic(ui().uIGame->activeSelf());
  Close();
  ui().uIGame->ButterflyBackToContiue();
}

void UIButterfly::starNextClick() {
  playSound(GameMusic::BTN_CLICK);
  GameMusic::Instance().PlayMusic(true);
  const bool overLevel = ui().uIGame->activeSelf();
  if (!overLevel && ui().uIActivityEntry->activeSelf()) ui().uIActivityEntry->Close();
  // `overLevel` is read at the click and carried along by value. The callback serves one closing;
  // left in place, it would start a level again when the back button closes the screen later.
  beforeCloseCallback = [this, overLevel] {
    beforeCloseCallback = nullptr;
    if (overLevel) ui().uIGame->btnNextClick();
    else ui().uIHome->activityToStar();
  };
  Close();
}

void UIButterfly::btnMapClick() {
  playSound(GameMusic::BTN_CLICK);
  const Collection owned = Collection::of(activityIndex);
  ui().uIBurtterflyMap->Show();
  ui().uIBurtterflyMap->InitList(owned.size(), owned.ids, owned.kinds, owned.levels, owned.names);
}

void UIButterfly::btnTreeInfoClick() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIActivityMapInfo->Show();
}
