/*
 * Runs the field of the race: the simulated opponents and the player's own row. InitRobot lines
 * everyone up, plays the time away, ranks them and lets update run from the end of the frame. From
 * then on a score, by an opponent or the player, ranks the field again and refreshes the
 * standings. CLearLastActivity lines up afresh, plays the race to its end, pays the prize and
 * empties the field. Between runs the opponents are kept as JSON in the record's robotInfo.
 */
#include "online/race/SpellOutRobotManager.h"

#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/Saturating.h"
#include "online/boards/UISideBubbleTip.h"
#include "online/race/RaceReward.h"
#include "online/race/UIPVP_Rank.h"
#include "shell/UIControl.h"

namespace {

constexpr int opponentCount = SpellOutRobotManager::opponentCount;

struct PoolEntry {
  std::string user_name;
  JSON_FIELDS(user_name)
};

std::vector<SpellOutRobot> drawOpponents() {
  const std::string text = world().resources.text("Rank/user_name_pool").value_or("");
  auto pool = engine::json::read<std::vector<PoolEntry>>(text).value_or(std::vector<PoolEntry>{});
  // That is what the player is called, until they choose a name.
  std::erase_if(pool,
                [](const PoolEntry& entry) { return entry.user_name == "You" || entry.user_name == "you"; });
  world().random.shuffle(pool);
  // A pool that is too short, or could not be read, is filled up with nameless entries, so the
  // field still gets its full number.
  pool.resize(opponentCount);

  std::vector<SpellOutRobot> robots;
  for (PoolEntry& entry : pool)
    robots.push_back(SpellOutRobot::draw(static_cast<int>(robots.size()), std::move(entry.user_name)));
  return robots;
}

bool isFullField(const std::vector<SpellOutRobot>& robots) {
  int id = 0;
  // The ids must run 0, 1, 2 and so on in list order; the counter relies on going from front to
  // back and stopping at the first misfit.
  const auto fits = [&id](const SpellOutRobot& robot) {
    return robot.plausible() && robot.robotData.id == id++;
  };
  return robots.size() == opponentCount && std::ranges::all_of(robots, fits);
}

std::vector<SpellOutRobot> storedOrNewOpponents() {
  if (user().robotInfo.empty()) return drawOpponents();
  auto stored = engine::json::read<std::vector<SpellOutRobot>>(user().robotInfo);
  if (!stored || !isFullField(*stored)) {
    engine::log::warn("The stored race opponents cannot be read; new ones take their places");
    return drawOpponents();
  }
  for (SpellOutRobot& robot : *stored) robot.resume();
  return std::move(*stored);
}

}  // namespace

void SpellOutRobotManager::lineUp() {
  isRobotsActive = false;
  RobotsList = storedOrNewOpponents();
  MyData = {user().userName, user().userPicture, user().spellScore, false, opponentCount};
  // The rows are pointers into RobotsList and MyData, so they must be gathered again whenever
  // either is replaced.
  AllSpellPlayersInfo.clear();
  for (SpellOutRobot& robot : RobotsList) AllSpellPlayersInfo.push_back(&robot.robotData);
  AllSpellPlayersInfo.push_back(&*MyData);
}

void SpellOutRobotManager::InitRobot() {
  lineUp();
  // Comes before the ranking, so that the places include the wins of the time away, and before
  // FirstIn shortens any pace.
  AllRobotsSimulate();
  rank();
  for (SpellOutRobot& robot : RobotsList) robot.FirstIn();
  startRoutine(releaseRobots());
}

Routine SpellOutRobotManager::releaseRobots() {
  co_await endOfFrame();
  isRobotsActive = true;
}

void SpellOutRobotManager::CLearLastActivity() {
  lineUp();
  for (SpellOutRobot& robot : RobotsList) robot.ClearLastActivity();
  rank();
  AllSpellPlayersInfo.clear();
  RobotsList.clear();
  MyData.reset();

  GameUser& player = user();
  // The ranking has just set spellIndex to the final place; it moves to lastSpellIndex, by which
  // the prize goes, and -1 is left for no place.
  player.lastSpellIndex = std::exchange(player.spellIndex, -1);
  player.spellScore = 0;
  player.robotInfo.clear();
  TAEvent::SendUserProps(TAEventType::SET, "spell_final_rank", player.lastSpellIndex);
  Driftwick::addPrizeTo(player, RaceReward::forPlace(player.lastSpellIndex));
  player.shouldShowSpellEndPoster = true;
  GameUser::Save();
}

void SpellOutRobotManager::AllRobotsSimulate() {
  for (SpellOutRobot& robot : RobotsList) robot.Simulate();
  // Scores and the time counted are stored together, so a restart does not play the same hours
  // again.
  SaveRobotsInfo();
}

void SpellOutRobotManager::SaveRobotsInfo() const {
  user().robotInfo = engine::json::write(RobotsList);
  GameUser::Save();
}

void SpellOutRobotManager::SortPlayersInfoWithScore() {
  // Equal scores keep their order, and lineUp puts the player last: at 300 each, the opponent
  // stays ahead until the player has more.
  std::ranges::stable_sort(AllSpellPlayersInfo, std::greater{}, &PlayersData::playerScore);
}

void SpellOutRobotManager::SetUserIndex() {
  const auto own = std::ranges::find(AllSpellPlayersInfo, false, &PlayersData::isRobot);
  if (own == AllSpellPlayersInfo.end()) return;
  const auto place = static_cast<int>(own - AllSpellPlayersInfo.begin());
  // Cleared only by the bubble that announces it: a later placement that leaves the place alone must not
  // take the news back.
  if (std::exchange(user().spellIndex, place) != place) playerRankChange = true;
  GameUser::Save();
}

void SpellOutRobotManager::rank() {
  SortPlayersInfoWithScore();
  SetUserIndex();
}

void SpellOutRobotManager::playerScored(int gain) {
  // Without a field lined up there is no row to raise.
  if (!MyData) return;
  addSaturating(MyData->playerScore, gain);
  rank();
  ui().uIPVP_Rank->CheckAllItemsIndexChange(AllSpellPlayersInfo);
}

void SpellOutRobotManager::update() {
  if (!isRobotsActive) return;
  for (SpellOutRobot& robot : RobotsList)
    if (robot.RobotUpdate(world().time.delta)) opponentScored(robot);
}

void SpellOutRobotManager::opponentScored(SpellOutRobot& robot) {
  robot.RoundOver = true;
  SaveRobotsInfo();
  rank();
  // The flag may be left from an earlier change that could not be announced, so an opponent's next
  // win tries again.
  if (playerRankChange) announceNewPlace();
  ui().uIPVP_Rank->CheckAllItemsIndexChange(AllSpellPlayersInfo);
  robot.RoundOver = false;
}

void SpellOutRobotManager::announceNewPlace() {
  const ScreenStack& screens = ui().UIStack;
  UISideBubbleTip& bubble = *ui().uISideBubbleTip;
  const bool playing = screens.contains("UIGame") && ui().uIGame->isGamePlay();
  if (!playing || screens.contains("UIPVP_Rank") || bubble.activeSelf()) return;
  playerRankChange = false;
  bubble.Init(UISideBubbleTip::raceChange);
  bubble.Show();
}
