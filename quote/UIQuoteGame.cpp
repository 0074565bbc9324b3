/*
 * Opens quote levels, restores what was saved in them, and leads out to the home screen, the
 * chapter list or the classic game. `enter` updates the record, then starts the tutorial or
 * `showCurrentLevel`, whose routine waits for the field and ends in `InitGameField`. Two numbers
 * steer it: `quoteLevelProcess`, the newest level, and `curInLevel`, the one in play. Solved
 * blanks and hints are saved in two lists with one entry for each blank, and empty lists mean an
 * untouched level.
 */
#include "quote/UIQuoteGame.h"

#include <algorithm>

#include "classic/game/UIGame.h"
#include "engine/device/Log.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "meta/home/UIHome.h"
#include "quote/Chapters.h"
#include "quote/UIGameQuoteBtn.h"
#include "quote/UILevels_Challenge.h"
#include "quote/UIQuoteTutorial.h"
#include "quote/pieces/QuoteAnswer.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/catalogue/GameMap.h"

namespace {

bool allZero(const std::vector<int>& list) {
  return std::ranges::all_of(list, [](int entry) { return entry == 0; });
}

/// Lists that do not, or that leave nothing to solve, were written for another quotation.
bool savedProgressFits(std::size_t blankCount) {
  // For 3 blanks, {1, 0, 1} with three hint counts fits, while {1, 1, 1} or a list of 2 does not.
  const std::vector<int>& solved = user().quoteLevelState;
  return solved.size() == blankCount && user().quoteLevelTipState.size() == blankCount &&
         std::ranges::count(solved, 1) < std::ssize(solved);
}

}  // namespace

void UIQuoteGame::awake() {
  QuoteScreen::awake();
  exitBtn->onClick.add([this] { ExitClick(); });
  levelBtn->onClick.add([this] { GoLevelClick(); });
  changeLetterBtn->onClick.add([this] { ChangeLetterPosClick(); });
  hintBtn.button->onClick.add([this] { HintClick(); });
}

void UIQuoteGame::SetQuoteUnlockLevelCount() {
  if (chapters::allUnlocked()) return;
  GameUser& player = user();
  ui().uIGame->uIGameQuoteBtn->newUnlcolLevel();
  ++player.quoteUnlockChapterCount;
  // The flag is used up here, so the first unlock adds `openingLevels` and later ones add
  // `quoteLevelsInChapter`.
  player.quoteUnlockLevelCount +=
      std::exchange(player.firstUnlockQuote, false) ? chapters::openingLevels : player.quoteLevelsInChapter;
  ui().uILevels_Challenge->recountRows();
  GameUser::Save();
  TAEvent::SendEvent("unlock_new_quotelevel", progressIds());
}

void UIQuoteGame::enter(std::string_view event) {
  GameUser& player = user();
  if (IsLevelOutBorder() || !findQuoteLevel(player.quoteLevelProcess)) return ui().uILevels_Challenge->Show();
  TAEvent::SendEvent(event, progressIds());
  GameMusic::Instance().PlayMusic(true);
  player.curInLevel = player.quoteLevelProcess;
  // Cleared and saved before the tutorial opens, so leaving it halfway does not make `enter` offer
  // it again.
  const bool firstTime = std::exchange(player.quoteNeedGuide, false);
  GameUser::Save();
  if (firstTime) ShowQuoteGuide();
  else showCurrentLevel();
}

void UIQuoteGame::ShowQuoteGuide() {
  UIQuoteTutorial& tutorial = *ui().uIQuoteTutorial;
  tutorial.Show();
  tutorial.startRoutine(tutorial.DoInitTutorail());
}

// The screen is shown first because the routine waits for its field to become active.
void UIQuoteGame::showCurrentLevel() {
  Show();
  startRoutine(DoInitGame(user().curInLevel));
}

Routine UIQuoteGame::DoInitGame(int process) {
  // Set by an earlier win. Taking the flag down here keeps it to one showing.
  if (std::exchange(user().shouldADsShow, false)) {
    ui().ShowAds();
    GameUser::Save();
  }
  do co_await endOfFrame();
  while (!GameFieldObj->activeSelf());
  GotoLevel(process);
}

void UIQuoteGame::GotoLevel(int levelIndex) {
  ClearGameFiled();
  InitGameField(levelIndex);
}

// The order matters: the report and the choice to resume both need `_isInOldLevel`, and
// `resumeProgress` needs the blanks that `layOut` made. With the record at 7, level 5 is a replay
// and level 7 is new. A level past `lastLevel` is built as `lastLevel`.
void UIQuoteGame::InitGameField(int levelProcess) {
  beginVisit();
  const int level = std::min(levelProcess, chapters::lastLevel);
  const QuoteLevelData* const record = findQuoteLevel(level);
  if (!record) return;
  _isInOldLevel = level < user().quoteLevelProcess;
  reportStart(level);
  layOut(*record, 0.7f);
  if (!_isInOldLevel) resumeProgress();
  SetLevelTxt(level);
  beginPlay();
  UpdatePromote();
  pvpBtn->setActive(user().isInChampionshipSpellOut);
}

void UIQuoteGame::reportStart(int level) const {
  if (user().quoteLevelProcess == 1) {
    sendAttribution("quote_1st", {{"af_quote_game", "start"}});
    FirebaseEvent::Instance().OnEvent("fa_quote_1st", {{"quote_game", "start"}});
  }
  TAEvent::SendEvent("quote_game_star", {{"quote_game_id", levelId(level)},
                                         {"cur_quote_levels_process", quoteGameId()},
                                         {"start_type", _isInOldLevel ? "restar" : "new_game"},
                                         {"now_money", user().GameMoney}});
}

void UIQuoteGame::resumeProgress() {
  std::vector<int>& solved = user().quoteLevelState;
  std::vector<int>& hints = user().quoteLevelTipState;
  engine::log::debug("Saved quote: solved [{}], hints [{}]", fmt::join(solved, ","), fmt::join(hints, ","));
  // Unfitting lists become zeros, one for each blank, so that `saveBlank` finds an entry to write.
  if (!savedProgressFits(blanks().size())) {
    solved = hints = std::vector<int>(blanks().size());
    GameUser::Save();
  }
  for (std::size_t index = 0; QuoteAnswer * blank : blanks()) {
    // At least one letter stays hidden: a 4-letter answer with 5 saved hints shows 3.
    const int revealed = std::min(hints[index], blank->answerLength() - 1);
    while (blank->hintCount() < revealed) blank->addHintLetter(*tipTextFather);
    // After the hint letters, since covering a blank takes them away.
    if (solved[index++] == 1) blank->CoverSelf();
  }
}

void UIQuoteGame::SetLevelTxt(int levelProcess) {
  // Levels count from 0 and titles from 1, so `number` is also the index of the next level. Level
  // 4 reads QUOTE 5, and offers QUOTE 6 if more than 5 levels are unlocked.
  const int number = levelProcess + 1;
  levelText->text = fmt::format("QUOTE {}", number);
  victoryLevelText->text = fmt::format("QUOTE {} COMPLETE", number);
  nextLevelText->text =
      user().quoteUnlockLevelCount <= number ? "Unlock More" : fmt::format("QUOTE {}", number + 1);
}

// Beyond the field, this drops saved lists that hold neither a solved blank nor a hint. Lists with
// progress stay, so the level can be resumed.
void UIQuoteGame::ClearGameFiled() {
  QuoteScreen::ClearGameFiled();
  GameUser& player = user();
  if (player.quoteLevelState.empty() || !allZero(player.quoteLevelState) ||
      !allZero(player.quoteLevelTipState))
    return;
  player.quoteLevelState.clear();
  player.quoteLevelTipState.clear();
  GameUser::Save();
}

void UIQuoteGame::storeStatistics() {
  user().SetGamePlayCatch("QuotePlay", quotePlayTime);
  user().SetGamePlayCatch("QuoteTip", quoteTips);
  user().SetGamePlayCatch("QuoteWrong", quoteWrong);
}

// Like the classic screen, so that a game closed in mid-level still counts what was played.
void UIQuoteGame::onPause(bool paused) {
  if (!paused || gameState != QuoteGameState::PLAY) return;
  storeStatistics();
  GameUser::Save();
}

void UIQuoteGame::ExitClick() {
  if (gameState != QuoteGameState::PLAY) return;
  // Leaving PLAY first makes a second click do nothing while the screen closes.
  gameState = QuoteGameState::PAUSE;
  storeStatistics();
  GameUser::Save();
  playSound(GameMusic::BTN_CLICK);
  // The field is emptied only once the screen has closed, and the callback removes itself so that
  // later closes do not lead home.
  afterCloseCallback = [this] {
    ClearGameFiled();
    ui().openUICanves();
    ui().uITheme->Close();
    ui().uIHome->Show();
    afterCloseCallback = {};
  };
  Close();
}

void UIQuoteGame::GoLevelClick() {
  if (gameState != QuoteGameState::PLAY) return;
  playSound(GameMusic::BTN_CLICK);
  ui().uILevels_Challenge->Show();
}

void UIQuoteGame::startClassicGame(std::string_view startType) {
  UIControl& root = ui();
  root.openUICanves();
  root.gameMap->returnLevlInfo(user().levelProcress);
  root.uITheme->Show();
  root.uITheme->Init(root.useImagePath, root.useImageNextPath, root.useParticcaleName);
  root.uIGame->Show();
  root.uIGame->startRoutine(root.uIGame->InitNewGame());
  TAEvent::SendEvent("quote_to_classic", {{"quote_game_id", levelId(user().curInLevel)},
                                          {"cur_quote_levels_process", quoteGameId()},
                                          {"start_type", std::string{startType}}});
}

Routine UIQuoteGame::DoChecklevel() {
  constexpr int lastCount = 1203;
  for (int count = 0; count <= lastCount; ++count) {
    engine::log::info("第{}关", count);
    co_await seconds(0.1f);
  }
}

// Starts at `openingLevels` and stops at the first level without data. Case and order of the
// letters do not matter, but their number does: T, A, C fits "Cat", and C, A, A, T does not. One
// level is checked each frame, which spreads the work.
Routine UIQuoteGame::CheckData() {
  for (int level = chapters::openingLevels; findQuoteLevel(level); ++level) {
    for (const auto& [letters, answer] : TextAnalysis(*findQuoteLevel(level)).blanks)
      if (!std::ranges::is_permutation(engine::toLower(engine::join(letters, "")), engine::toLower(answer)))
        engine::log::debug("The plate of \"{}\" in quote level {} has other letters", answer, level);
    co_await nextFrame();
  }
}
