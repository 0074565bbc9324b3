#include <algorithm>

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "online/FirebaseManager.h"
#include "online/boards/BoardTexts.h"
#include "online/boards/FirebaseDatabaseManager.h"
#include "online/boards/RankNotice.h"
#include "online/boards/UIRank.h"
#include "shell/UIControl.h"

namespace {

struct Country {
  float number;
  std::string_view code;
  std::string_view name;
};
constexpr Country countries[] = {
    {40, "ZA", "South Africa"},       {50, "IN", "India"},  {60, "PH", "Philippines"},
    {70, "AU", "Australia"},          {80, "CA", "Canada"}, {90, "GB", "England"},
    {100, "US", "The United States"},
};

struct LoginMilestone {
  int days;
  bool GameUser::*sent;
  const char* event;
};
/// Latest first: only the latest one reached can be sent.
constexpr LoginMilestone loginMilestones[] = {
    {30, &GameUser::send30DayEvent, "start_game_30_day"},
    {7, &GameUser::send7DayEvent, "start_game_7_day"},
    {3, &GameUser::send3DayEvent, "start_game_3_day"},
    {1, &GameUser::send1DayEvent, "start_game_1_day"},
};

constexpr int podiumSize = 3;

void beginMonth(GameUser& player, std::string month) {
  player.lastLoginMonth = std::move(month);
  player.lastMonthAccum = std::exchange(player.accumPerMonth, 0);
  player.levelProcessPerMonth = player.quoteLevelPerMonth = 0;
  player.boundWordPerMonth = player.answerWordPerMonth = 0;
  player.BrillianceStandardPerMonth = player.Brilliance;
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance_accum_perMonth, player.accumPerMonth);
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance_start_perMonth, player.Brilliance);
  if (player.latestMonthRank < podiumSize) {
    ++player.monthRankTopNum;
    player.latestMonthRank = UIRank::DATA_COUNT;
  }
  RankNotice::resetForNewMonth();
  player.needUpdateUserInfo = true;
  GameUser::Save();
}

/// Whether the month or day `stamp` of `now` begins anew after the one stored: it comes later, or the stored
/// one was written by a clock far ahead. A stored text that names none is any other.
bool beginsAnew(const std::string& stamp, const std::string& stored, const engine::DateTime& now,
                RecordDates::Span span) {
  const auto seen = readStamp(stored);
  if (!seen) return stamp != stored;
  return readStamp(stamp) > seen || RecordDates::isClockMistake(*seen, now, span);
}

/// The login days seen, kept beside the record, so that a clock put back into one does not count it again.
constexpr std::string_view loginDaysName = "latestLoginDate";

void countLoginDay(GameUser& player) {
  ++player.loginDaysAccum;
  for (const LoginMilestone& milestone : loginMilestones) {
    if (player.loginDaysAccum < milestone.days) continue;
    if (!std::exchange(player.*milestone.sent, true)) sendMilestone(milestone.event);
    return;
  }
}

}  // namespace

void UIControl::GetMyLocation() {
  const auto* country =
      std::ranges::find(countries, FirebaseManager::Instance().get_country, &Country::number);
  user().myLocation = GetCountryNameWithISOCode(country == std::end(countries) ? "" : country->code);
  FirebaseDatabaseManager::Instance().SetRegion(user().myLocation);
}

std::string UIControl::GetCountryNameWithISOCode(std::string_view code) {
  const auto* country = std::ranges::find(countries, code, &Country::code);
  return country == std::end(countries) ? user().defaultLocation : std::string{country->name};
}

void UIControl::MonthAccumCheck() {
  GameUser& player = user();
  const engine::DateTime now = world().clock.now();
  // A clock that was put back within a month begins no month and no login day: they begin once it has passed
  // the last one seen. One that was far ahead at the last start was the clock's mistake. A login day counts
  // once, whatever the clock did in between.
  constexpr auto span = RecordDates::Span::month;
  if (beginsAnew(monthStamp(now), player.lastLoginMonth, now, span)) beginMonth(player, monthStamp(now));
  if (!beginsAnew(dayStamp(now), player.latestLoginDate, now, span)) return;
  if (holds(RecordDates::markedDays(loginDaysName), now.date())) return;
  player.latestLoginDate = dayStamp(now);
  RecordDates::keepMarked(loginDaysName, now.date());
  if (player.newerThan146) countLoginDay(player);
  GameUser::Save();
}
