#pragma once

#include <map>
#include <optional>
#include <string>

class GameUser;

/// The summary of a player's progress that is attached to their cloud backup.
struct UserMetaData {
  using Texts = std::map<std::string, std::string>;

  int classicLevel = 0;
  int quoteLevel = 0;
  int brilliance = 0;
  int accumPerMonth = 0;
  int userPicture = 0;
  std::string userName;
  int classiclevelpermonth = 0;
  int quotelevelpermonth = 0;
  int boundword = 0;
  int boundwordpermonth = 0;
  int answerword = 0;
  int answerwordpermonth = 0;
  std::string lastloginmonth;

  static UserMetaData of(const GameUser& player);
  /// Nothing when a key is missing, or a number is none.
  static std::optional<UserMetaData> fromTexts(const Texts& texts);
  Texts toTexts() const;

  /// In classic levels, in quote levels or in brilliance.
  bool isBehind(const UserMetaData& other) const;
};

/// By the ids of their social accounts.
using FriendSummaries = std::map<std::string, UserMetaData>;
