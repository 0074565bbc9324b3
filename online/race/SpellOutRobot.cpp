/*
 * Plays one simulated opponent in two ways. Longer stretches are settled in bulk by Simulate and
 * ClearLastActivity, which turn waking seconds into a number of wins; while the game runs,
 * RobotUpdate adds up frame times, rolls for waking or dozing and wins level by level. Simulate
 * and RobotUpdate both move alreadySpentTime on, so that the next catch-up starts where play
 * stopped.
 */
#include "online/race/SpellOutRobot.h"

#include "foundation/GameUser.h"
#include "foundation/Saturating.h"
#include "online/race/RaceCalendar.h"
#include "shell/Avatars.h"

SpellOutRobot SpellOutRobot::draw(int id, std::string name) {
  constexpr int levelsBehind = 500;
  engine::Random& random = world().random;
  const int playerLevel = user().levelProcress;

  SpellOutRobot robot;
  // At level 800 opponents are drawn between 300 and 800; up to level 500 the range is 1 to 500,
  // so a beginner may meet some who are ahead.
  robot.robotLevelProcess = playerLevel <= levelsBehind
                                ? random.range(1, levelsBehind)
                                : random.range(playerLevel - levelsBehind, playerLevel);
  const bool keen = random.range(0, 100) >= 50;
  robot.activiteRate = keen ? random.range(0.5f, 0.8f) : random.range(0.2f, 0.6f);
  robot.sleepCheckTimeInterval = static_cast<float>(random.range(100, 300));
  robot.activiteCheckTimeInterval = static_cast<float>(random.range(400, 600));
  robot.robotData = {
      .playerName = std::move(name), .playerPicture = random.range(1, avatarCount()), .id = id};
  robot.resume();
  return robot;
}

float SpellOutRobot::GetPassSpeedByLevel(int level) {
  if (level <= 0) return 0;
  const auto thousands = static_cast<float>(std::min((level - 1) / 1000, 5));
  // Level 2500 gives two full thousands: 240 seconds on top of 430 to 530. From level 5001 the
  // addition stays at 600.
  return 120 * thousands + world().random.range(430.f, 530.f);
}

bool SpellOutRobot::plausible() const {
  return robotData.isRobot && robotLevelProcess > 0 && activiteRate >= 0 && activiteRate <= 1 &&
         alreadySpentTime >= 0;
}

void SpellOutRobot::resume() {
  passLevelSpeed = GetPassSpeedByLevel(robotLevelProcess);
  RoundOver = false;
}

void SpellOutRobot::Simulate() {
  const engine::DateTime now = world().clock.now();
  if (!race::isWeekend(now)) return;
  UpdateRobotScoreInSimulate(race::wakingSecondsSince(alreadySpentTime, now));
  // After the clock was put back, the hours up to the one accounted for are not played a second time.
  alreadySpentTime = std::max(alreadySpentTime, race::weekendSecond(now));
}

void SpellOutRobot::ClearLastActivity() {
  UpdateRobotScoreInSimulate(race::wakingSecondsLeft(alreadySpentTime));
}

void SpellOutRobot::UpdateRobotScoreInSimulate(double activeSeconds) {
  if (activeSeconds <= 0 || passLevelSpeed <= 0) return;
  // A rate of 0.5 over 3600 seconds at 500 a level gives 3.6, so 3 wins; the rest is dropped.
  for (int wins = static_cast<int>(activiteRate * activeSeconds / passLevelSpeed); wins > 0; --wins)
    winLevel();
}

// Belongs after Simulate, whose wins a shortened pace would multiply. The shortening lasts until
// the next win in RobotUpdate, which draws a new pace.
void SpellOutRobot::FirstIn() {
  awake_ = world().random.chance(activiteRate);
  if (awake_) passLevelSpeed *= world().random.range(0.2f, 0.4f);
}

bool SpellOutRobot::RobotUpdate(float frameSeconds) {
  if (!user().isInChampionshipSpellOut) return false;
  alreadySpentTime += frameSeconds;
  activeJudgeTime += frameSeconds;
  if (activeJudgeTime >= (awake_ ? activiteCheckTimeInterval : sleepCheckTimeInterval)) rollActivity();
  if (!awake_) return false;

  passLevelJudgeTime += frameSeconds;
  if (passLevelJudgeTime < passLevelSpeed || RoundOver) return false;
  passLevelJudgeTime = 0;
  winLevel();
  passLevelSpeed = GetPassSpeedByLevel(robotLevelProcess);
  return true;
}

void SpellOutRobot::rollActivity() {
  activeJudgeTime = 0;
  awake_ = activiteRate * 100 >= static_cast<float>(world().random.range(0, 100));
  // Dozing off loses the progress on the current level; a roll that keeps it awake does not.
  if (!awake_) passLevelJudgeTime = 0;
}

void SpellOutRobot::winLevel() {
  addSaturating(robotLevelProcess, 1);
  // The gain goes by the level just reached, so the level is raised first.
  addSaturating(robotData.playerScore, user().GetBrilliancePoolByLevel(robotLevelProcess));
}
