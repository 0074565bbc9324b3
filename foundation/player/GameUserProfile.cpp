/*
 * Fills the player record's day marks, retention dates, play counters and name fields. The
 * retention dates are written once, and later calls compare today with them by position, each
 * match raising its event a single time. The counters are reached by text key through one table,
 * which the setter, the getter and both clearing methods share. Those counter methods change
 * memory alone; the other setters end in Save, which writes the whole record.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"

namespace {

// Formats and parses the stored dates alike, so another pattern would make those already saved
// unreadable.
constexpr const char* loginDatePattern = "%y-%m-%d";
constexpr int longStandingProgress = 1000;

struct Retention {
  int days;
  bool GameUser::*sent;
  const char* event;
};

/// In the order of `loginDates`.
constexpr std::array retentions{
    Retention{1, &GameUser::send1DayEventRetention, "start_game_1_day_retention"},
    Retention{3, &GameUser::send3DayEventRetention, "start_game_3_day_retention"},
    Retention{7, &GameUser::send7DayEventRetention, "start_game_7_day_retention"},
    Retention{30, &GameUser::send30DayEventRetention, "start_game_30_day_retention"}};

struct Statistic {
  std::string_view key;
  int GameUser::*field;

  // The prefix decides which of the two clearing methods resets a counter.
  bool ofQuotes() const { return key.starts_with("Quote"); }
};

constexpr Statistic statistics[]{{"Play", &GameUser::GamePlayTimeCatch},
                                 {"Bound", &GameUser::GamePlayBoundNum},
                                 {"Wrong", &GameUser::GamePlayWrongCatch},
                                 {"Change", &GameUser::GamePlayChangeNum},
                                 {"Tip", &GameUser::GamePlayTipsNum},
                                 {"Rocket", &GameUser::GamePlayRocketNum},
                                 {"Hummer", &GameUser::GamePlayHummerNum},
                                 {"Dic", &GameUser::GamePlayDicNum},
                                 {"WordDic", &GameUser::GamePlayWordDicNum},
                                 {"QuotePlay", &GameUser::QuotePlayTimeCatch},
                                 {"QuoteWrong", &GameUser::QuotePlayWrongCatch},
                                 {"QuoteTip", &GameUser::QuotePlayTipsNum}};

}  // namespace

void GameUser::saveGAday() {
  engine::DateTime date = world().clock.now();
  // Days of the month alone, so they wrap: on the 30th of a 31-day month saveGaDay is 30, D0 31
  // and D1 1.
  for (int* mark : {&saveGaDay, &D0, &D1, &D2, &D3, &D4, &D5, &D6, &D7}) {
    *mark = date.day;
    date = date.addDays(1);
  }
  Save();
}

void GameUser::saveDailyDay() {
  // markDay may save the record before it sets the day, so the new day is stored by the Save
  // below.
  RecordDates::markDay(RecordDates::Period::dailyGift, dailyGiftSaveDay, world().clock.now());
  Save();
}

void GameUser::SetLoginDatas() {
  if (!loginDates.empty()) return;
  // A first call on 1 March stores 2, 4, 8 and 31 March.
  for (const Retention& retention : retentions)
    loginDates.push_back(world().clock.now().addDays(retention.days).format(loginDatePattern));
  Save();
}

std::optional<engine::DateTime> GameUser::ConvertString2DateTime(std::string_view str) {
  return engine::DateTime::parse(str, loginDatePattern);
}

void GameUser::SendAFFALoginDateEvent() {
  if (loginDates.empty()) return;
  for (std::size_t i = 0; i < std::min(loginDates.size(), retentions.size()); ++i) {
    const auto date = ConvertString2DateTime(loginDates[i]);
    if (!date) engine::log::warn("The stored login date '{}' is unreadable and is ignored", loginDates[i]);
    // The flag is set just when the date matches, as && stops before the exchange otherwise. An
    // unreadable date matches no day, and a day without a call is not made up later.
    if (date == world().clock.now().date() && !std::exchange(this->*retentions[i].sent, true)) {
      sendMilestone(retentions[i].event);
      break;
    }
  }
  Save();
}

void GameUser::SendOldUserAFFALoginEvent() {
  if (levelProcress < longStandingProgress || sendOldUserEventDone || newerThan146) return;
  sendOldUserEventDone = true;
  FirebaseEvent::Instance().logDirect("start_game_1_day");
  for (const char* event : {"start_game_3_day", "start_game_7_day", "start_game_30_day"})
    sendMilestone(event);
  Save();
}

void GameUser::SetGamePlayCatch(std::string_view type, int times) {
  // Keys match whole, so "Dic" leaves "WordDic" alone; an unknown key changes nothing, and reads
  // as 0 below.
  for (const auto& [key, field] : statistics)
    if (key == type) this->*field = times;
}

int GameUser::GetGameDataCatch(std::string_view type) const {
  for (const auto& [key, field] : statistics)
    if (key == type) return this->*field;
  return 0;
}

void GameUser::ClearGamePlayCatch() {
  for (const Statistic& statistic : statistics)
    if (!statistic.ofQuotes()) this->*statistic.field = 0;
}

void GameUser::CleatQuoteGameCatch() {
  for (const Statistic& statistic : statistics)
    if (statistic.ofQuotes()) this->*statistic.field = 0;
}

void GameUser::setUserName(std::string name) {
  userName = std::move(name);
  Save();
}

void GameUser::setUserPictire(int index) {
  userPicture = index;
  Save();
}
