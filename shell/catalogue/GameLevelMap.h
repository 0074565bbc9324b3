#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

/// The theme of one chapter. Each list has an entry for each section.
struct GameLevelMap {
  std::string BitTitle;
  std::vector<std::string> titleaName;
  std::vector<std::string> particaleName;
  std::vector<std::string> cloorName;
  std::vector<std::string> BgPathName;  ///< Shorter in a chapter without a fourth or a fifth section.
  std::vector<Color> GreetingLeft;
  std::vector<Color> GreetingRight;
  std::vector<Color> circleColor;
  std::vector<Color> textColor;
  std::vector<Color> TipsColor;
};
