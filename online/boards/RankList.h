#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row of the ranked list.
struct RankData {
  int score = 0;
  std::string name;
  int picture = 0;
  std::string id;
};

/// When the ranked list was drawn up, and from how many players.
struct UpdateTime {
  std::string date;
  int playersNum = 0;
};

/// A fixed list of the best players, highest score first, against which the player is measured.
struct RankList {
  UpdateTime updateTime;
  std::vector<RankData> rankDatas;

  /// Nothing for a list that is malformed or empty, or from which no place could be estimated.
  /// A row without a picture draws one of the `avatarCount`.
  static std::optional<RankList> parse(std::string_view json, int avatarCount);

  /// The index of the first row that does not beat the score; -1 when they all do.
  int indexFor(int score) const;
  /// Puts a player who reaches the list into it, in exchange for their old row or else the last one.
  void place(RankData player);
  /// The place, from 1, of a score below the list.
  int estimatePlace(int score) const;
  /// The gap in score that one place stands for: players lie thinner just below the list than far below it.
  double GetInterval(int lastScore, int playerScore) const;
};
