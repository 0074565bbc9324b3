/*
 * Turns a player's record into a summary, and the summary into texts and back. One table pairs
 * each number's text key with its member in the summary and in the record, and of, toTexts and
 * fromTexts loop over it, so a new number needs one row there. The name and the month are strings
 * and are handled apart.
 */
#include "online/cloud/UserMetaData.h"

#include "foundation/GameUser.h"
#include "online/social/FriendBoard.h"

namespace {

constexpr const char* USER_NAME = "userName";
constexpr const char* LAST_LOGIN_MONTH = "lastloginmonth";

struct Figure {
  const char* key;
  int UserMetaData::*inSummary;
  int GameUser::*inRecord;
};
// The keys are part of the written form: once one is changed or a row added, fromTexts refuses
// texts written before.
constexpr Figure figures[] = {
    {"classicLevel", &UserMetaData::classicLevel, &GameUser::levelProcress},
    {"quoteLevel", &UserMetaData::quoteLevel, &GameUser::quoteLevelProcess},
    {"brilliance", &UserMetaData::brilliance, &GameUser::Brilliance},
    {"userPicture", &UserMetaData::userPicture, &GameUser::userPicture},
    {"accumPerMonth", &UserMetaData::accumPerMonth, &GameUser::accumPerMonth},
    {"classiclevelpermonth", &UserMetaData::classiclevelpermonth, &GameUser::levelProcessPerMonth},
    {"quotelevelpermonth", &UserMetaData::quotelevelpermonth, &GameUser::quoteLevelPerMonth},
    {"boundword", &UserMetaData::boundword, &GameUser::boundWord},
    {"boundwordpermonth", &UserMetaData::boundwordpermonth, &GameUser::boundWordPerMonth},
    {"answerword", &UserMetaData::answerword, &GameUser::answerWord},
    {"answerwordpermonth", &UserMetaData::answerwordpermonth, &GameUser::answerWordPerMonth},
};

}  // namespace

UserMetaData UserMetaData::of(const GameUser& player) {
  UserMetaData summary;
  summary.userName = nameAmongFriends(player);
  summary.lastloginmonth = player.lastLoginMonth;
  for (const Figure& figure : figures) summary.*figure.inSummary = player.*figure.inRecord;
  return summary;
}

std::optional<UserMetaData> UserMetaData::fromTexts(const Texts& texts) {
  if (!texts.contains(USER_NAME) || !texts.contains(LAST_LOGIN_MONTH)) return std::nullopt;
  UserMetaData summary;
  summary.userName = texts.at(USER_NAME);
  summary.lastloginmonth = texts.at(LAST_LOGIN_MONTH);
  for (const Figure& figure : figures) {
    // A missing key and a text that is no number both end as an empty value, so one check refuses
    // the whole summary instead of leaving a 0 in it.
    const auto number = texts.contains(figure.key) ? engine::parseInt(texts.at(figure.key)) : std::nullopt;
    if (!number) return std::nullopt;
    summary.*figure.inSummary = *number;
  }
  return summary;
}

UserMetaData::Texts UserMetaData::toTexts() const {
  Texts texts{{USER_NAME, userName}, {LAST_LOGIN_MONTH, lastloginmonth}};
  for (const Figure& figure : figures) texts[figure.key] = std::to_string(this->*figure.inSummary);
  return texts;
}

// One lower figure is enough, so two summaries can each be behind the other: classic 10 and quote
// 5 against classic 9 and quote 6.
bool UserMetaData::isBehind(const UserMetaData& other) const {
  return classicLevel < other.classicLevel || quoteLevel < other.quoteLevel || brilliance < other.brilliance;
}
