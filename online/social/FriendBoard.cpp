/*
 * Builds a friends' board from the player's own row and the friends' summaries, highest score
 * first.
 */
#include "online/social/FriendBoard.h"

#include <algorithm>
#include <functional>

#include "foundation/GameUser.h"

std::vector<LeadBoardData> friendBoard(BoardId board, const FriendSummaries& friends) {
  const GameUser& player = user();
  std::vector<LeadBoardData> rows{
      {player.facebookUserID, {nameAmongFriends(player), player.userPicture, ownScore(board)}}};
  for (const auto& [id, other] : friends) {
    // A monthly board compares scores of one month, so friends whose last login fell in another
    // are left out.
    if (isMonthly(board) && other.lastloginmonth != player.lastLoginMonth) continue;
    rows.push_back(
        {id, {other.userName, other.userPicture, isMonthly(board) ? other.accumPerMonth : other.brilliance}});
  }
  // The sort is stable, so on equal scores the player, who was added first, stays above the
  // friends.
  std::ranges::stable_sort(rows, std::greater{},
                           [](const LeadBoardData& row) { return row.playersInfo.score; });
  return rows;
}

const std::string& nameAmongFriends(const GameUser& player) {
  return player.facebookUserName.empty() ? player.userName : player.facebookUserName;
}
