/*
 * Fills a bubble with the player's new place and times its closing. Init picks the icon, the texts
 * and the callback to run after showing: a race change goes straight to the lingering phase, while
 * a monthly rise first counts from the last place to the target. Both end in RankJumpCB, which
 * starts the closing routine.
 */
#include "online/boards/UISideBubbleTip.h"

#include <cmath>

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "online/FirebaseManager.h"
#include "online/boards/RankNotice.h"

namespace {

constexpr float raceTitleSize = 45;
constexpr float boardTitleSize = 60;
constexpr float countDelay = 0.75f;
constexpr float countDuration = 1.2f;
constexpr float lingerDuration = 2.5f;

constexpr std::pair<BoardScope, const char*> boardTitles[] = {
    {BoardScope::Friend, "Friends"}, {BoardScope::Region, "Regional"}, {BoardScope::World, "World"}};

}  // namespace

void UISideBubbleTip::Init(int state) {
  // A count or closing left from an earlier use would otherwise act on the new contents.
  stopTimers();
  for (int index = 0; Node * icon : activityIcons) icon->setActive(index++ == state);
  if (state == raceChange) fillForRace();
  if (state == monthlyRise) fillForMonthlyRise();
}

void UISideBubbleTip::fillForRace() {
  rankTitleText->text = "Rank Change";
  rankTitleText->fontSize = raceTitleSize;
  // spellIndex counts from 0, so 0 is shown as 1.
  rankText->text = engine::withThousands(user().spellIndex + 1);
  afterShowCallback = [this] { RankJumpCB(); };
}

void UISideBubbleTip::fillForMonthlyRise() {
  rankTitleText->fontSize = boardTitleSize;
  for (const auto& [scope, title] : boardTitles) {
    if (user().noticeTag != static_cast<int>(scope)) continue;
    const RankNotice::Places places = RankNotice::placesOn(scope);
    rankTitleText->text = title;
    rankText->text = engine::withThousands(places.last);
    afterShowCallback = [this, from = places.last, to = places.target] {
      RankJump(from, to, [this] { RankJumpCB(); });
    };
  }
}

void UISideBubbleTip::RankJump(int start, int end, Callback callback) {
  const auto showNumber = [this](float value) {
    rankText->text = engine::withThousands(static_cast<std::int64_t>(std::floor(value)));
    playSound(GameMusic::BILL_WORD_ALREADY);
  };
  counting_ =
      tween::value(*this, static_cast<float>(start), static_cast<float>(end), countDuration, showNumber)
          .delay(countDelay)
          .ease(Ease::InCubic)
          .onStart([this] { SetAnimTrigger("Zoom"); })
          .onComplete(std::move(callback));
}

Routine UISideBubbleTip::DoCloseTip() {
  co_await seconds(lingerDuration);
  Close();
}

void UISideBubbleTip::CheckRankUpShow(int state) {
  if (!FirebaseManager::Instance().show_New_Leadboard || state != user().noticeState) return;
  user().shouldShowLevelUpNotice = false;
  // The notice is cleared and saved before the bubble appears, so it is not announced twice if the
  // game ends meanwhile.
  user().noticeState = RankNotice::none;
  GameUser::Save();
  Init(monthlyRise);
  Show();
}

void UISideBubbleTip::btnCloseClick() { Close(); }

void UISideBubbleTip::EnterSoundEvent() { playSound(GameMusic::POP_UP); }

void UISideBubbleTip::BeforeClose() { stopTimers(); }

void UISideBubbleTip::stopTimers() {
  counting_.kill();
  closing_.stop();
}
