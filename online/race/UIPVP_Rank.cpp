/*
 * Fills the rows from the sorted standings before the dialog shows, then moves them as
 * CheckAllItemsIndexChange brings new orders. Init binds rows to racers by place; afterwards a row
 * is matched by its racer's id. Gift boxes are opened through touchbase, by the distance of the
 * touch from each box.
 */
#include "online/race/UIPVP_Rank.h"

#include "online/race/RaceCalendar.h"
#include "online/race/RaceReward.h"
#include "online/race/SpellOutRobotManager.h"
#include "online/race/UIPVP_RankItem.h"
#include "shell/UIControl.h"

namespace {

constexpr float maxFingerDis = 0.15f;

}  // namespace

void UIPVP_Rank::awake() {
  StackedDialog::awake();
  touchbase->onTouched = [this](int, TouchBase::TouchBaseType type, Vec3 point) { OnTouch(type, point); };
  Exit_Btn->onClick.add([this] { ExitClick(); });
}

void UIPVP_Rank::update() {
  Time_CountDown_Text->text = race::countdown(world().clock.now());
  touchbase->InvokeUpdate(world().time.delta);
}

void UIPVP_Rank::BeforeShow() {
  StackedDialog::BeforeShow();
  SpellOutRobotManager& race = SpellOutRobotManager::Instance();
  race.SortPlayersInfoWithScore();
  Init(race.AllSpellPlayersInfo);
}

void UIPVP_Rank::BeforeClose() {
  for (UIPVP_RankItem* item : rankItems) item->CleanSelf();
}

void UIPVP_Rank::AfterClose() {
  StackedDialog::AfterClose();
  scrollRect->setEnabled(false);
}

void UIPVP_Rank::ExitClick() { dismiss(); }

void UIPVP_Rank::Init(const std::vector<PlayersData*>& rows) {
  for (std::size_t place = 0; place < rows.size(); ++place)
    rankItems.at(place)->Init(*rows[place], static_cast<int>(place));
}

void UIPVP_Rank::CheckAllItemsIndexChange(const std::vector<PlayersData*>& rows) {
  if (!activeSelf()) return;
  for (UIPVP_RankItem* item : rankItems) {
    // The offset in the list is the racer's new place; an item whose racer is not in the list
    // stays as it is.
    const auto row = std::ranges::find(rows, item->id, &PlayersData::id);
    if (row != rows.end()) item->CheckIndexChange(static_cast<int>(row - rows.begin()), (*row)->playerScore);
  }
}

void UIPVP_Rank::OnTouch(TouchBase::TouchBaseType type, Vec2 pixel) {
  // While another dialog lies on top, touches must not reach the boxes below it.
  if (!ui().UIStack.isTop("UIPVP_Rank")) return;
  const Node& viewPort = scrollRect->node();
  // Outside the list a touch of any phase hides the tooltip; inside, only its beginning counts, so
  // the rest of a drag changes nothing.
  if (!viewPort.rect().contains(viewPort.fromScreen(pixel))) HideGiftForm();
  else if (type == TouchBase::TouchBegan) StartTouch(ui().uiCanvas->screenToWorld(pixel));
}

void UIPVP_Rank::StartTouch(Vec2 inWorld) {
  HideGiftForm();
  const auto touched = std::ranges::find_if(rankItems, [inWorld](const UIPVP_RankItem* item) {
    return item->giftBtn->activeSelf() &&
           glm::distance(Vec2{item->giftBtn->position()}, inWorld) <= maxFingerDis;
  });
  if (touched != rankItems.end()) (*touched)->GiftBoxClick();
}

void UIPVP_Rank::ShowGiftForm(int place, Vec3 position) {
  const auto box = RaceReward::boxFor(place);
  // An open tooltip is neither moved nor refilled, which is why StartTouch hides it before it
  // looks for a box.
  if (!box || Gift_Form_Obj->activeSelf()) return;
  for (Node* form : giftForms) form->setActive(form == giftForms.at(*box));
  Gift_Form_Obj->setPosition(position);
  Gift_Form_Obj->setActive(true);
}
