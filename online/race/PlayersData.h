#pragma once

#include <string>

#include "engine/device/Json.h"

/// One row of the race's standings.
struct PlayersData {
  std::string playerName;
  int playerPicture = 0;
  int playerScore = 0;
  bool isRobot = true;
  int id = -1;  ///< 0 to 18 for the opponents, 19 for the player.

  JSON_FIELDS(playerName, playerPicture, playerScore, isRobot, id)
};
