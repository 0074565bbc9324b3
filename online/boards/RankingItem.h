#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"

/// One row of a leaderboard.
class RankingItem : public Component {
 public:
  static constexpr const char* templateName = "Ranking_1";

  Image* titleImg = nullptr;  ///< The medal.
  Text* medalTxt = nullptr;   ///< The numeral on it.
  Image* headIconImg = nullptr;
  Text* rankTxt = nullptr;
  Text* nameTxt = nullptr;
  Text* scoreTxt = nullptr;

  /// Takes a row of the list and fills it.
  static Node* fillRow(ListView& list, int rank, int headIconIndex, std::string name, int score);

  void RefreshData(int rank, int headIconIndex, std::string name, std::string score);

 protected:
  /// A medal for the first three places, `text` for any further one, and nothing for a place below 1.
  void showPlace(std::int64_t place, std::string text);
  void showPlayer(int headIconIndex, std::string name, std::string score);
};
