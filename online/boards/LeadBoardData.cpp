/*
 * Gives each board its analytics names, its rows in `UIControl` and the player's own score for its
 * period, and finds the place of a key among rows.
 */
#include "online/boards/LeadBoardData.h"

#include <algorithm>

#include "foundation/GameUser.h"
#include "shell/UIControl.h"

std::string_view periodName(BoardId board) { return isMonthly(board) ? "month" : "alltime"; }

std::string_view scopeName(BoardId board) {
  if (scopeOf(board) == BoardScope::Friend) return "friend";
  return scopeOf(board) == BoardScope::Region ? "region" : "world";
}

std::vector<LeadBoardData>& rowsOf(BoardId board) { return ui().leadBoardDatas_all.at(numberOf(board)); }

int ownScore(BoardId board) { return isMonthly(board) ? user().accumPerMonth : user().Brilliance; }

// The rows must be in board order: the first gives 1, an absent key gives nothing, and of
// duplicates the upper one counts.
std::optional<int> placeAmong(const std::vector<LeadBoardData>& rows, std::string_view key) {
  const auto found = std::ranges::find(rows, key, &LeadBoardData::key);
  if (found == rows.end()) return std::nullopt;
  return static_cast<int>(found - rows.begin()) + 1;
}
