#pragma once

#include "online/race/PlayersData.h"

/// A simulated opponent: it wakes and dozes by chance, and wins levels at its own pace while awake.
class SpellOutRobot {
 public:
  /// A newcomer, some way behind the player in levels.
  static SpellOutRobot draw(int id, std::string name);
  /// Seconds for one level.
  static float GetPassSpeedByLevel(int level);

  PlayersData robotData;
  int robotLevelProcess = 0;
  float passLevelSpeed = 0;
  float activiteRate = 0;  ///< The chance of being awake.
  float sleepCheckTimeInterval = 0;
  float activiteCheckTimeInterval = 0;
  double alreadySpentTime = 0;  ///< The weekend second up to which its play has been counted.
  bool RoundOver = false;       ///< True while a win is being passed on.

  JSON_FIELDS(robotData, robotLevelProcess, passLevelSpeed, activiteRate, sleepCheckTimeInterval,
              activiteCheckTimeInterval, alreadySpentTime, RoundOver)

  /// False for a stored one that the simulation could not have made.
  bool plausible() const;
  /// Makes a stored one ready to go on.
  void resume();

  /// Catches up on the time for which the game was closed.
  void Simulate();
  /// Plays out the rest of the race.
  void ClearLastActivity();
  void UpdateRobotScoreInSimulate(double activeSeconds);
  void FirstIn();
  /// True when it has just won a level.
  bool RobotUpdate(float frameSeconds);

 private:
  void winLevel();
  void rollActivity();

  bool awake_ = false;
  float activeJudgeTime = 0;     ///< Since the last roll.
  float passLevelJudgeTime = 0;  ///< Spent on the current level.
};
