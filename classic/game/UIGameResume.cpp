#include <algorithm>

#include "butterfly/pupa.h"
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

constexpr int levelWithoutBees = 31;

int pupasFor(int answerCount) { return answerCount < 13 ? 3 : answerCount < 15 ? 4 : 5; }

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
  const GameUser& player = user();
  for (const int index : player.saveTip)
    if (Block* cell = board->cell(index)) cell->UpdateAniState(Block::Type::Revealed);

  std::erase_if(operaAnswer(), [this](const std::string& word) { return board->indexOf(word) < 0; });
  for (const std::string& word : operaAnswer())
    for (Block* cell : board->visibleCells(board->indexOf(word))) cell->UpdateAniState(Block::Type::Solved);
  btnDictionary->setActive(!operaAnswer().empty());

  for (const Vec2 position : player.special)
    if (Block* cell = board->cellAt(position)) cell->UpdateAniState(Block::Type::Coin);
  Extra = player.Extra;
}

void UIGame::setAnswerToDic() {
  for (const std::string& word : operaAnswer()) board->addToDictionary(board->indexOf(word));
}

void UIGame::InitActivityBlock() {
  std::vector<int>& pupaList = user().pupaList;
  pupaNum = pupasFor(returnAnswerCount());
  if (!user().haveData) placeNewPupas();
  std::erase_if(pupaList, [this](int index) { return !board->cell(index); });
  for (const int index : pupaList) board->cell(index)->InitACtivity(pupaType);
}

void UIGame::placeNewPupas() {
  std::vector<std::vector<Block*>> words = board->useBlocks;
  const auto holdsCoin = [](const auto& cells) { return std::ranges::any_of(cells, &Block::specialBlock); };
  const auto lastWithCoin = std::find_if(words.rbegin(), words.rend(), holdsCoin);
  if (lastWithCoin != words.rend()) words.erase(std::next(lastWithCoin).base());

  world().random.shuffle(words);
  if (std::ssize(words) > pupaNum) words.resize(pupaNum);
  for (std::vector<Block*>& cells : words) {
    std::erase_if(cells, [](const Block* cell) { return cell->repeatBlock != nullptr; });
    if (!cells.empty()) user().pupaList.push_back(world().random.pick(cells)->Index);
  }
  pupaNum = static_cast<int>(user().pupaList.size());
}

void UIGame::updateActivity() {
  activityText->text = fmt::format("{}/{}", pupaNum - std::ssize(user().pupaList), pupaNum);
  activityPupa->shakeAni();
}
