#pragma once

#include <string>
#include <vector>

#include "online/boards/LeadBoardData.h"
#include "online/cloud/UserMetaData.h"

/// The player and their friends, best first. The monthly board leaves out friends who have not played in the
/// player's month.
std::vector<LeadBoardData> friendBoard(BoardId board, const FriendSummaries& friends);

/// The name of the player's social account if that is known, and otherwise their name in the game.
const std::string& nameAmongFriends(const GameUser& player);
