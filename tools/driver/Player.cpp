/*
 * Plays by polling: conditions on the live screen objects go through Player::waitUntil, which runs
 * frames and closes dialogs until they hold. The queries read the board and the wheel afresh at
 * each call; missingWords, extraWords and the wayOf with one argument need a screen that shows. A
 * level goes from enterLevel through the swipes of solve to goOn, which ends with the next level
 * ready, so playLevels can simply repeat the pair.
 */
#include "tools/driver/Player.h"

#include <algorithm>
#include <set>

#include "classic/board/Board.h"
#include "classic/dictionary/ExistingDBScript.h"
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "classic/wheel/GameLetter.h"
#include "shell/UIControl.h"

namespace {

/// Looking for dialogs is far dearer than a frame.
constexpr int framesBetweenLooks = 8;
/// Another tap before this is over would start a closing anew.
constexpr float timeToLeave = 0.5f;

bool levelIsWon() {
  return Player::screen() && Player::screen()->gameState == PuzzleScreen::GameState::victory;
}

}  // namespace

PuzzleScreen* Player::screen() {
  if (ui().uIGame->activeSelf()) return ui().uIGame;
  return ui().uIGameGuide->activeSelf() ? ui().uIGameGuide : nullptr;
}

// The centre of the wheel stands for the whole of it: whatever covers that point counts as
// blocking the swipe.
bool Player::wheelIsFree() {
  const PuzzleScreen* const shown = screen();
  return shown && shown->takesSwipes() && !shown->coveredAt(shown->wheel->node().toScreen());
}

std::vector<std::string> Player::missingWords() {
  const Board& board = *screen()->board;
  std::vector<std::string> missing;
  for (int answer = 0; answer < std::ssize(board.useBlocks); ++answer)
    if (!board.holdsAllLetters(answer)) missing.push_back(board.cheatAnswer[answer]);
  return missing;
}

// Tries the prefixes, from four letters up, of each arrangement of the wheel. next_permutation
// only moves towards the last ordering, so the letters have to start sorted; the set drops repeats
// and keeps the result alphabetical. Five different letters give 120 arrangements with two
// prefixes each, and the cost grows factorially with the wheel.
std::vector<std::string> Player::extraWords() {
  std::string letters;
  for (const GameLetter* letter : screen()->wheel->gameLetters) letters += letter->TipLetter->text;
  std::ranges::sort(letters);
  std::set<std::string> spelled;
  do {
    for (std::size_t length = 4; length <= letters.size(); ++length)
      spelled.insert(letters.substr(0, length));
  } while (std::ranges::next_permutation(letters).found);

  std::vector<std::string> extras;
  std::ranges::copy_if(spelled, std::back_inserter(extras), [](const std::string& word) {
    return screen()->board->indexOf(word) < 0 && ui().existingDBScript->isWord(word);
  });
  return extras;
}

std::vector<Vec2> Player::wayOf(std::string_view word) { return wayOf(word, screen()->wheel->gameLetters); }

// Takes the letters by value, because each one used is struck off the list: a word with a double
// letter needs two such letters on the wheel.
std::vector<Vec2> Player::wayOf(std::string_view word, std::vector<GameLetter*> unused) {
  std::vector<Vec2> way;
  for (const char wanted : word) {
    const auto found = std::ranges::find(
        unused, wanted, [](const GameLetter* letter) { return letter->TipLetter->text.front(); });
    if (found == unused.end()) throw Stalled{fmt::format("The wheel cannot spell {}", word)};
    way.push_back((*found)->node().toScreen());
    unused.erase(found);
  }
  return way;
}

bool Player::dismissDialog() {
  for (const std::string_view path : dismissals()) {
    if (!driver_.canTap(path)) continue;
    // Another tap on a dialog that is closing would start the closing anew.
    const auto* const dialog = driver_.find(path)->getAbove<UIDialog>();
    if (dialog && dialog->state() >= UIDialog::ReadyState::WILL_CLOSE) continue;
    // The dialog may go by itself meanwhile, so this is one tap and no wait for it.
    driver_.tapAt(Driver::centreOf(*driver_.find(path)));
    driver_.wait(timeToLeave);
    return true;
  }
  return false;
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what) {
  // Counted in frames, 4 * 1800 = 7200, so taps and waits inside the condition use it up too.
  const std::int64_t deadline = driver_.frames() + 4 * Driver::patience;
  for (int frame = 1; !condition(); ++frame) {
    if (driver_.frames() > deadline)
      throw Stalled{fmt::format("Waited in vain for {}. {}", what, driver_.describeScreen())};
    // A dismissal has already run frames of its own, so a step is needed only when none took
    // place.
    if (frame % framesBetweenLooks != 0 || !dismissDialog()) driver_.step();
  }
}

void Player::tap(std::string_view path) {
  waitUntil([&] { return driver_.canTap(path); }, path);
  driver_.tap(path);
}

void Player::enterLevel() {
  waitUntil(
      [this] {
        // The check itself presses the button, and does so again as long as no level screen shows.
        if (!screen() && driver_.canTap("home/play"))
          driver_.tapAt(Driver::centreOf(*driver_.find("home/play")));
        return wheelIsFree() && screen()->state() == UIDialog::ReadyState::IDLE;
      },
      "a level to begin");
}

void Player::takeDailyGift(int box) {
  tap("home/dailyGift");
  driver_.tap(fmt::format("dailyRewards/box{}", box));
  driver_.tap("dailyRewards/collect");
  driver_.waitUntilGone("dailyRewards");
}

void Player::swipe(std::string_view word) {
  waitUntil(wheelIsFree, "the wheel to take a swipe");
  driver_.swipe(wayOf(word), 2);
}

void Player::solve() {
  // Comes first, because the number of answers is read from the screen it brings up.
  enterLevel();
  // A swipe is lost when a dialog comes up in the middle of it, so each word may need another try.
  for (int tries = 2 * screen()->returnAnswerCount(); tries > 0 && !levelIsWon(); --tries) {
    waitUntil([] { return wheelIsFree() || levelIsWon(); }, "the wheel to take a swipe");
    // The wait ends on a win as well, and with no word missing at(0) would throw.
    if (!levelIsWon()) swipe(missingWords().at(0));
  }
  if (!levelIsWon()) throw Stalled{"The answers did not win the level. " + driver_.describeScreen()};
}

void Player::awaitVictory() {
  waitUntil([this] { return levelIsWon() && driver_.canTap(screen()->btnNext->node()); }, "the next button");
}

void Player::goOn() {
  awaitVictory();
  const PuzzleScreen* const won = screen();
  waitUntil(
      [&] {
        // levelIsWon is asked first, so the tap is repeated only while the win still stands.
        if (levelIsWon() && driver_.canTap(won->btnNext->node()))
          driver_.tapAt(Driver::centreOf(won->btnNext->node()));
        return !levelIsWon();
      },
      "the victory panel to leave");
  enterLevel();
}

void Player::playLevels(int count) {
  for (int played = 0; played < count; ++played) {
    solve();
    goOn();
  }
}
