/*
 * Prepares the dialog before it shows from the place stored in the player record: a podium place
 * lights its own art and tints, a lower one is written as a number. Closing it opens the rewards
 * dialog before the pop-up slot is freed.
 */
#include "online/race/UIPVP_PostEnd.h"

#include "online/race/RaceEvents.h"
#include "online/race/RaceReward.h"
#include "online/race/UIPVP_Reawards.h"
#include "shell/UIControl.h"

namespace {

struct Metal {
  std::string_view light;
  std::string_view title;
};
constexpr std::array<Metal, 3> metals{
    {{"#F8E986", "#FFC651"}, {"#D5FCFB", "#B9F6FF"}, {"#FCD9D5", "#FFB16C"}}};

}  // namespace

void UIPVP_PostEnd::awake() {
  StackedDialog::awake();
  Continue_Btn->onClick.add([this] { ContinueClick(); });
}

void UIPVP_PostEnd::BeforeShow() {
  StackedDialog::BeforeShow();
  Init();
}

void UIPVP_PostEnd::Init() {
  const int place = user().lastSpellIndex;
  const bool onPodium = RaceReward::onPodium(place);
  Top3_Obj->setActive(onPodium);
  Light_Img->setActive(onPodium);
  Last_Rank_Text->setActive(!onPodium);
  // Places count from 0, so 4 reads "5", and a negative one shows as a dash. The sum is taken in
  // 64 bits so that the largest int cannot overflow.
  Last_Rank_Text->text = place < 0 ? "-" : std::to_string(std::int64_t{place} + 1);
  if (!onPodium) return;

  for (Node* art : top3Objs) art->setActive(art == top3Objs.at(place));
  Light_Img->color = UIControl::returnColor(metals.at(place).light);
  Title_Text->color = UIControl::returnColor(metals.at(place).title);
}

void UIPVP_PostEnd::AfterShow() { sendRaceEvent("show_spell_end_poster"); }

void UIPVP_PostEnd::ContinueClick() { dismiss(); }

void UIPVP_PostEnd::AfterClose() {
  StackedDialog::AfterClose();
  ui().uIPVP_Reawards->Show();
  ui().freePopUpSlot();
}
