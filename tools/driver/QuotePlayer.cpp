/*
 * Plays quote levels on top of a Player, whose waitUntil deals with dialogs while a condition is
 * pending. solve takes the answer from the quotation, turns it into points on the current plate
 * and swipes them, blank after blank; goOn then sees the victory panel off. afterQuotes stands
 * apart and describes a state to start from.
 */
#include "tools/driver/QuotePlayer.h"

#include "quote/Chapters.h"
#include "quote/UIQuoteGame.h"
#include "quote/UIQuoteTutorial.h"
#include "quote/pieces/LetterPlate.h"
#include "shell/UIControl.h"

namespace {

bool levelIsWon() {
  return QuotePlayer::screen() && QuotePlayer::screen()->gameState == QuoteGameState::VICTORY;
}

}  // namespace

QuoteScreen* QuotePlayer::screen() {
  if (ui().uiQuoteGame->activeSelf()) return ui().uiQuoteGame;
  return ui().uIQuoteTutorial->activeSelf() ? ui().uIQuoteTutorial : nullptr;
}

bool QuotePlayer::plateIsFree() {
  const QuoteScreen* const shown = screen();
  return shown && shown->takesSwipes() && shown->state() == UIDialog::ReadyState::IDLE &&
         !shown->touchBase->coveredAt(shown->plateCircle->node().toScreen());
}

std::string QuotePlayer::answer() { return screen()->quotation().blanks.at(screen()->blankIndex()).answer; }

// Letters are compared by exact character, so the word is put in upper case first.
std::vector<Vec2> QuotePlayer::wayOf(std::string_view word) {
  return Player::wayOf(engine::toUpper(word), screen()->currentPlate()->gameLetters);
}

void QuotePlayer::enter() {
  player_.tap("home/quotes");
  awaitPlay();
}

void QuotePlayer::awaitPlay() { player_.waitUntil(plateIsFree, "the plate to take a swipe"); }

void QuotePlayer::swipe(std::string_view word) {
  awaitPlay();
  driver_.swipe(wayOf(word), 2);
}

void QuotePlayer::solve() {
  awaitPlay();
  // A swipe is lost when a dialog comes up in the middle of it, so each blank may need another try.
  for (std::size_t tries = 2 * screen()->blanks().size(); tries > 0; --tries) {
    // The answer is read anew each time, so the loop follows whichever blank is current.
    swipe(answer());
    player_.waitUntil([] { return plateIsFree() || levelIsWon(); }, "the letters to land");
    if (levelIsWon()) return;
  }
  throw Stalled{"The answers did not win the quote. " + driver_.describeScreen()};
}

void QuotePlayer::awaitVictory() {
  player_.waitUntil([this] { return driver_.canTap(screen()->nextBtn->node()); }, "the next button");
}

void QuotePlayer::goOn() {
  awaitVictory();
  // Holds on to the screen that won, so the wait watches that one's panel whatever screen()
  // returns later.
  const QuoteScreen& won = *screen();
  driver_.tap(won.nextBtn->node());
  player_.waitUntil([&won] { return !won.VictoryObj->activeInScene(); }, "the victory panel to leave");
}

Start afterQuotes(int solved, int unlocked, Start start) {
  const GameUser rules;
  const int laterChapters = (unlocked + chapters::openingLevels - 1) / rules.quoteLevelsInChapter;
  // The final 1 is there because a start at level n means n - 1 levels won.
  start.level = rules.quoteUnlockLevel + laterChapters * rules.quotoSpaceLevel + 1;
  // The caller's edit is moved into this one and runs last, so it can override these values.
  start.edit = [solved, further = std::move(start.edit)](GameUser& player) {
    player.quoteLevelProcess = player.curInLevel = solved;
    player.quoteNeedGuide = solved == 0;
    notify(further, player);
  };
  return start;
}
