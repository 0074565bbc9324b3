#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "butterfly/pupa.h"
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameLevel.h"

namespace {

constexpr int levelWithoutBees = 31;

int pupasFor(int answerCount) { return answerCount < 13 ? 3 : answerCount < 15 ? 4 : 5; }

/// A cell at a crossing belongs to two words, and carries no pupa.
bool canCarryPupa(const Block* cell) { return cell->repeatBlock == nullptr; }

/// Whether `word` can be drawn on the wheel of `letters`: each of its letters in turn, none twice. A letter
/// taken is left empty while the rest is drawn.
bool drawnFrom(std::string_view word, std::vector<std::string_view>& letters) {
  if (word.empty()) return true;
  for (std::string_view& letter : letters) {
    if (letter.empty() || !word.starts_with(letter)) continue;
    const std::string_view taken = std::exchange(letter, {});
    const bool drawn = drawnFrom(word.substr(taken.size()), letters);
    letter = taken;
    if (drawn) return true;
  }
  return false;
}

}  // namespace

bool UIGame::checkData() {
  GameUser& player = user();
  const bool replay = nowlevel != player.levelProcress;
  const bool resumed = !replay && player.haveData && player.saveDataIndex == nowlevel;
  player.haveData = resumed;
  player.saveDataIndex = nowlevel;
  if (resumed) restoreBoard();
  else player.clearData();
  reportStart(replay ? "restar" : "new_game");
  if (replay) return false;

  updateExtra();
  setAnswerToDic();
  enShowComboo = player.comboTestMode;
  promoteEffectMode = player.promoteEffectMode;
  initComboo();
  if (isActivity) InitActivityBlock();
  updateActivity();
  if (player.promotebEE > 0 && !resumed && nowlevel != levelWithoutBees) startRoutine(starBee());
  ui().uITop->CheckAdsGuideShow();
  return resumed;
}

void UIGame::reportStart(const char* startType) const {
  TAEvent::SendEvent(
      "game_start",
      {{"game_id", levelId(nowlevel)}, {"start_type", startType}, {"now_money", user().GameMoney}});
}

void UIGame::restoreBoard() {
  GameUser& player = user();
  for (const int index : player.saveTip)
    if (Block* cell = board->cell(index)) cell->UpdateAniState(Block::Type::Revealed);

  std::erase_if(operaAnswer(), [this](const std::string& word) { return board->indexOf(word) < 0; });
  for (const std::string& word : operaAnswer())
    for (Block* cell : board->visibleCells(board->indexOf(word))) cell->UpdateAniState(Block::Type::Solved);
  btnDictionary->setActive(!operaAnswer().empty());

  for (const Vec2 position : player.special)
    if (Block* cell = board->cellAt(position)) cell->UpdateAniState(Block::Type::Coin);
  // The win pays a coin for each extra word: an edited or torn record pays for no more than the wheel makes.
  keepExtraWordsOfTheWheel(player.Extra);
  Extra = player.Extra;
}

bool UIGame::canBeExtraWord(const std::string& word) const {
  std::vector<std::string_view> letters(level_->answerString.begin(), level_->answerString.end());
  return !word.empty() && board->indexOf(word) < 0 && drawnFrom(word, letters) && isNewExtraWord(word);
}

void UIGame::keepExtraWordsOfTheWheel(std::vector<std::string>& words) const {
  std::vector<std::string> kept;
  for (std::string& word : words)
    if (!holds(kept, word) && canBeExtraWord(word)) kept.push_back(std::move(word));
  words = std::move(kept);
}

void UIGame::setAnswerToDic() {
  for (const std::string& word : operaAnswer()) board->addToDictionary(board->indexOf(word));
}

void UIGame::InitActivityBlock() {
  GameUser& player = user();
  // A record from before the count was kept still lists the pupas that it placed, and none once all are
  // collected.
  if (player.pupaPlaced == GameUser::noPupasYet && player.pupaList.empty()) placeNewPupas();
  // The stored count is bounded by the board, since the win pays it: an edited record pays no more.
  const int placed = player.pupaPlaced >= 0 ? player.pupaPlaced : pupasFor(returnAnswerCount());
  pupaNum = std::min(placed, pupaCapacity());
  if (player.pupaPlaced > pupaNum) player.pupaPlaced = pupaNum;
  keepPupasOnTheBoard(player.pupaList);
  for (const int index : player.pupaList) board->cell(index)->InitACtivity(pupaType);
}

// The board may be one saved before the run began: its pupas go only on cells still to be found, and not on
// the coins that bees have left, as a bee takes the pupa of a cell that it turns into a coin.
void UIGame::placeNewPupas() {
  std::vector<std::vector<Block*>> words = pupaWords();
  std::erase_if(words, [](const auto& cells) { return std::ranges::all_of(cells, &Block::holdsLetter); });

  GameUser& player = user();
  const int due = pupasFor(returnAnswerCount());
  world().random.shuffle(words);
  if (std::ssize(words) > due) words.resize(due);
  for (std::vector<Block*>& cells : words) {
    std::erase_if(cells, [](const Block* cell) {
      return !canCarryPupa(cell) || cell->holdsLetter() || cell->specialBlock;
    });
    if (!cells.empty()) player.pupaList.push_back(world().random.pick(cells)->Index);
  }
  player.pupaPlaced = static_cast<int>(player.pupaList.size());
  // Kept with the board, so that the pupas are where they were when the level is entered again.
  player.haveData = true;
  GameUser::Save();
}

void UIGame::keepPupasOnTheBoard(std::vector<int>& cells) const {
  std::vector<int> kept;
  for (const int index : cells)
    if (board->cell(index) && !holds(kept, index) && std::ssize(kept) < pupaNum) kept.push_back(index);
  cells = std::move(kept);
}

std::vector<std::vector<Block*>> UIGame::pupaWords() const {
  std::vector<std::vector<Block*>> words = board->useBlocks;
  if (specialInAnserIndex >= 0 && specialInAnserIndex < std::ssize(words))
    words.erase(words.begin() + specialInAnserIndex);
  return words;
}

int UIGame::pupaCapacity() const {
  const auto carriers = std::ranges::count_if(
      pupaWords(), [](const auto& cells) { return std::ranges::any_of(cells, canCarryPupa); });
  return std::min(static_cast<int>(carriers), pupasFor(returnAnswerCount()));
}

void UIGame::updateActivity() {
  activityText->text = fmt::format("{}/{}", pupaNum - std::ssize(user().pupaList), pupaNum);
  activityPupa->shakeAni();
}
