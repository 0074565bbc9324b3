/*
 * Keeps the player's months and login days, and turns a remote number into the player's country.
 * MonthAccumCheck hands RecordDates a keeper, a set of callbacks that set aside, pay, resume or
 * begin a month, and RecordDates decides which of them to call. The tallies live in the GameUser
 * record, and Tallies is the form in which a month set aside is written and read back. The month
 * is reviewed before the login day, whose check can end the function early.
 */
#include <algorithm>

#include "engine/device/Json.h"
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
  // Compared for equality with the float get_country, which works because whole numbers this small
  // are exact in a float.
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
  // The record's own flag for this event, set when it is sent so that it goes out once.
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

// Ranks 0, 1 and 2 are on the podium.
constexpr int podiumSize = 3;

/// A month's end counts its podium once, however often a clock's mistake ends it.
void payPodium(GameUser& player) {
  if (player.latestMonthRank >= podiumSize) return;
  ++player.monthRankTopNum;
  // Marks the podium as paid: a second call finds a rank outside it and returns at once.
  player.latestMonthRank = UIRank::DATA_COUNT;
  GameUser::Save();
}

void beginMonth(GameUser& player, std::string month) {
  player.lastLoginMonth = std::move(month);
  // Moves the tally and clears it in one step: 120 becomes lastMonthAccum and leaves 0 for the new
  // month.
  player.lastMonthAccum = std::exchange(player.accumPerMonth, 0);
  player.levelProcessPerMonth = player.quoteLevelPerMonth = 0;
  player.boundWordPerMonth = player.answerWordPerMonth = 0;
  // The new month is measured from the brilliance the player has now.
  player.BrillianceStandardPerMonth = player.Brilliance;
  // A place on the podium now is that of a month whose end has paid it.
  if (player.latestMonthRank < podiumSize) player.latestMonthRank = UIRank::DATA_COUNT;
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance_accum_perMonth, player.accumPerMonth);
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance_start_perMonth, player.Brilliance);
  RankNotice::resetForNewMonth();
  player.needUpdateUserInfo = true;
  GameUser::Save();
}

using RecordDates::Period;
using RecordDates::PeriodId;

/// What a month has gathered: its tallies, and the brilliance of the month before.
struct Tallies {
  int accumPerMonth = 0;
  int lastMonthAccum = 0;
  int BrillianceStandardPerMonth = 0;
  int levelProcessPerMonth = 0;
  int quoteLevelPerMonth = 0;
  int boundWordPerMonth = 0;
  int answerWordPerMonth = 0;
  JSON_FIELDS(accumPerMonth, lastMonthAccum, BrillianceStandardPerMonth, levelProcessPerMonth,
              quoteLevelPerMonth, boundWordPerMonth, answerWordPerMonth)

  static Tallies of(const GameUser& player) {
    // The values go in by position, so their order must be that of the fields. All are int, and a
    // swapped pair would compile unnoticed.
    return {player.accumPerMonth,        player.lastMonthAccum,     player.BrillianceStandardPerMonth,
            player.levelProcessPerMonth, player.quoteLevelPerMonth, player.boundWordPerMonth,
            player.answerWordPerMonth};
  }
  /// Within what the record's own totals allow: no month wins more brilliance or new levels than the player
  /// ever won.
  void applyTo(GameUser& player) const {
    using RecordDates::givenBack;
    constexpr int mostCounted = 2'100'000'000;  // As the record bounds its own numbers.
    player.accumPerMonth = givenBack(accumPerMonth, player.Brilliance);
    player.lastMonthAccum = givenBack(lastMonthAccum, player.Brilliance);
    player.BrillianceStandardPerMonth = givenBack(BrillianceStandardPerMonth, player.Brilliance);
    player.levelProcessPerMonth = givenBack(levelProcessPerMonth, player.levelProcress);
    player.quoteLevelPerMonth = givenBack(quoteLevelPerMonth, player.quoteLevelProcess);
    // The two word tallies have a fixed bound, where the others are held against a total of the
    // player's.
    player.boundWordPerMonth = givenBack(boundWordPerMonth, mostCounted);
    player.answerWordPerMonth = givenBack(answerWordPerMonth, mostCounted);
  }
};

std::optional<PeriodId> monthOf(const std::string& stamp) {
  const auto month = readStamp(stamp);
  // Accepts a stamp only if writing it again gives the same text. A stamp that also has a day, or
  // one with month 5 written as 05, counts as no open month.
  if (!month || stamp != monthStamp(*month)) return std::nullopt;
  return RecordDates::periodOf(Period::month, *month);
}

// The callbacks hold the player by reference, so the keeper must not outlive the record.
RecordDates::Keeper monthKeeper(GameUser& player) {
  return {
      .open = monthOf(player.lastLoginMonth),
      .setAside =
          [&player] {
            // Without a stamp the record has no open month. The tallies stay in it until resume or
            // begin overwrites all seven.
            player.lastLoginMonth.clear();
            return engine::json::write(Tallies::of(player));
          },
      .payEnd = [&player] { payPodium(player); },
      .resume =
          [&player](PeriodId month, const std::string& state) {
            // State that cannot be read counts as tallies of zero, and the month still resumes
            // under its stamp.
            engine::json::read<Tallies>(state).value_or(Tallies{}).applyTo(player);
            player.lastLoginMonth = monthStamp(RecordDates::beginOf(Period::month, month));
            GameUser::Save();
          },
      .begin = [&player](PeriodId) { beginMonth(player, monthStamp(world().clock.now())); },
  };
}

/// What a release before the periods knew of the login days: the last of them.
void readLoginDays(const GameUser& player) {
  // The old date serves only until RecordDates has a login day of its own; after that it is
  // ignored.
  if (RecordDates::isKnown(Period::loginDay)) return;
  if (const auto day = readStamp(player.latestLoginDate); day && player.latestLoginDate == dayStamp(*day)) {
    RecordDates::settle(Period::loginDay, RecordDates::periodOf(Period::loginDay, *day));
    RecordDates::reach(Period::loginDay, RecordDates::periodOf(Period::loginDay, *day));
  }
}

void countLoginDay(GameUser& player) {
  ++player.loginDaysAccum;
  for (const LoginMilestone& milestone : loginMilestones) {
    // On day 8 the 30 is passed over and the 7 is reached. The loop ends there whether or not its
    // event was already sent, so a missed 3-day event is not made up later.
    if (player.loginDaysAccum < milestone.days) continue;
    if (!std::exchange(player.*milestone.sent, true)) sendMilestone(milestone.event);
    return;
  }
}

}  // namespace

void UIControl::GetMyLocation() {
  const auto* country =
      std::ranges::find(countries, FirebaseManager::Instance().get_country, &Country::number);
  // The number 80 gives "CA" and then "Canada". Until the remote values are read get_country is 0,
  // which no row has.
  user().myLocation = GetCountryNameWithISOCode(country == std::end(countries) ? "" : country->code);
  FirebaseDatabaseManager::Instance().SetRegion(user().myLocation);
}

std::string UIControl::GetCountryNameWithISOCode(std::string_view code) {
  const auto* country = std::ranges::find(countries, code, &Country::code);
  return country == std::end(countries) ? user().defaultLocation : std::string{country->name};
}

void UIControl::MonthAccumCheck() {
  GameUser& player = user();
  // One reading of the clock serves the review, the login day and its stamp, so midnight cannot
  // fall between them.
  const engine::DateTime now = world().clock.now();
  RecordDates::review(Period::month, now, monthKeeper(player));
  // Comes before beginOnce, so that the last day of an old record is known when today is checked.
  readLoginDays(player);
  if (!RecordDates::beginOnce(Period::loginDay, now)) return;
  player.latestLoginDate = dayStamp(now);
  // Other players get the new date stored, but their days are not counted and no milestone is
  // sent.
  if (player.newerThan146) countLoginDay(player);
  GameUser::Save();
}
