#pragma once

#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "online/race/SpellOutRobot.h"

/// The weekend race while the game runs: its opponents and its standings. The player record holds all that
/// outlasts a run.
class SpellOutRobotManager : public Singleton<SpellOutRobotManager> {
 public:
  static constexpr int opponentCount = 19;

  std::vector<SpellOutRobot> RobotsList;
  /// The rows of `RobotsList` and `MyData`, in the order of the standings.
  std::vector<PlayersData*> AllSpellPlayersInfo;
  std::optional<PlayersData> MyData;
  bool isRobotsActive = false;
  bool playerRankChange = false;  ///< The player has a new place that has not been announced.

  /// Makes or restores the opponents, catches them up, and lets them play on.
  void InitRobot();
  /// Settles the stored race: the final place and its rewards.
  void CLearLastActivity();
  /// Follows an addition to the record's race score.
  void playerScored(int gain);

  void SortPlayersInfoWithScore();
  void SetUserIndex();
  void SaveRobotsInfo() const;
  void AllRobotsSimulate();

 protected:
  void update() override;

 private:
  void lineUp();
  void rank();
  void opponentScored(SpellOutRobot& robot);
  void announceNewPlace();
  Routine releaseRobots();
};
