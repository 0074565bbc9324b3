#pragma once

#include "online/boards/LeadBoardData.h"
#include "online/boards/RankingItem.h"

/// The player's own row, below a leaderboard.
class SelfRankItem : public RankingItem {
 public:
  /// For the ranked list; state 0 is all time, and any other the month.
  void InitSelf(int state);
  /// For an online board, with no place until `SetSelfIndex` gives one.
  void InitSelfNew(int score, BoardId board);
  void SetSelfIndex(std::int64_t place);
};
