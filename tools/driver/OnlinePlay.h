#pragma once

#include <string>

#include "online/cloud/UserMetaData.h"
#include "tools/driver/Driver.h"

/// Ways into the online features, and other players to meet there.
namespace onlinePlay {

inline constexpr const char* worldBoard = "LEADERBOARD/ALLTIMELIST/World";
/// Of the country that the shipped configuration names.
inline constexpr const char* monthlyRegionBoard = "LEADERBOARD/MONTHLIST/The United States";

/// Types the account's name on the login sheet, and waits until the login is through.
void answerLoginSheet(Driver& game, const std::string& account);
/// A first login from the home screen, which ends in the settings.
void signIn(Driver& game, const std::string& account);
/// From the home screen, through the ranked list.
void openOnlineBoards(Driver& game);

/// Puts players straight into the backend, scoring `step`, twice that, and so on.
void addRivals(const std::string& board, int count, int step);
/// Opens a social account that has a backup with that summary.
void addFriend(Driver& game, const UserMetaData& summary);

}  // namespace onlinePlay
