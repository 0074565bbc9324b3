#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a leaderboard shows of one player.
struct LeadBoardPlayersInfo {
  std::string name;
  int picture = 0;
  int score = 0;
};

/// One row of an online board.
struct LeadBoardData {
  std::string key;  ///< The device id or, among friends, the social account's id.
  LeadBoardPlayersInfo playersInfo;
};

/// The six online boards. Their numbers index `UIControl::leadBoardDatas_all`.
enum class BoardId { MonthRegion, MonthWorld, MonthFriend, AlltimeRegion, AlltimeWorld, AlltimeFriend };
/// Whom a board compares. The numbers are those of the player record's `checkTag` and `noticeTag`.
enum class BoardScope { Friend = 1, Region = 2, World = 3 };

inline constexpr std::array allBoards{BoardId::MonthRegion,   BoardId::MonthWorld,   BoardId::MonthFriend,
                                      BoardId::AlltimeRegion, BoardId::AlltimeWorld, BoardId::AlltimeFriend};

constexpr std::size_t numberOf(BoardId board) { return static_cast<std::size_t>(board); }
constexpr bool isMonthly(BoardId board) { return board < BoardId::AlltimeRegion; }
constexpr BoardScope scopeOf(BoardId board) {
  constexpr BoardScope inOrder[] = {BoardScope::Region, BoardScope::World, BoardScope::Friend};
  return inOrder[numberOf(board) % std::size(inOrder)];
}

/// "month" or "alltime", and "region", "world" or "friend", as analytics knows them.
std::string_view periodName(BoardId board);
std::string_view scopeName(BoardId board);
/// The rows loaded so far, best first.
std::vector<LeadBoardData>& rowsOf(BoardId board);
/// The player's brilliance in the board's period.
int ownScore(BoardId board);
/// Counts from 1.
std::optional<int> placeAmong(const std::vector<LeadBoardData>& rows, std::string_view key);
