/*
 * Fills the victory panel, reports the win and supplies the steps that the clips call.
 * `enterVictory` ends play, and `GametoVictoryEvent` then clears the board, offers the next level
 * and starts the panel's clip.
 */
#include <cmath>

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "quote/QuoteScreen.h"
#include "quote/pieces/VictoryQuoteContainer.h"

namespace {

float fontSizeFor(std::string_view quote) {
  const std::size_t length = engine::utf8Length(quote);
  // The length is in characters, not bytes: 149 give size 70, 150 to 179 give 60, and 180 or more
  // give 55.
  return length < 150 ? 70 : length < 180 ? 60 : 55;
}

}  // namespace

void QuoteScreen::fillVictoryPanel() {
  VictoryQuoteContainer& page = *victoryQuoteContainer;
  // This is the total as the level is laid out, from which `BrillianceJump` later counts up to the
  // new one.
  brillianceText->text = std::to_string(user().Brilliance);
  page.quote->text = "\u3000\u3000" + quote_.text;
  page.author->text = "--- " + quote_.author;
  page.quote->fontSize = page.author->fontSize = fontSizeFor(quote_.text);
}

void QuoteScreen::reportVictory() {
  TAEvent::SendEvent("quote_game_victory", {{"quote_game_id", levelId(user().curInLevel)},
                                            {"cur_quote_levels_process", quoteGameId()},
                                            {"game_time", quotePlayTime},
                                            {"fail_times", quoteWrong},
                                            {"change_times", quoteChange},
                                            {"hints", quoteTips}});
  user().CleatQuoteGameCatch();
}

void QuoteScreen::enterVictory() {
  gameState = QuoteGameState::VICTORY;
  SetUnderLineShake(-1);
}

void QuoteScreen::GametoVictoryEvent() {
  // The panel has its own copy of the quotation from `layOut`, so clearing the board does not
  // empty it.
  ClearGameFiled();
  nextOffered_ = true;
  SetAnimTrigger("Victory_In");
  startRoutine(DoFitVictoryQuote());
}

// The page is arranged only once the panel is active, which is checked again at the end of each
// frame.
Routine QuoteScreen::DoFitVictoryQuote() {
  while (!VictoryObj->activeSelf()) co_await endOfFrame();
  victoryQuoteContainer->DoArrange();
}

void QuoteScreen::MusicVictoryIn() { playSound(GameMusic::BILL_WELL_PLAYED); }
void QuoteScreen::MusicBrillianceIn() { playSound(GameMusic::BILL_WELL_SUN_IN_BIG); }
void QuoteScreen::MusicNextBtnIn() { playSound(GameMusic::BILL_LEVEL_NUMBER_INCREMENT); }

void QuoteScreen::BrillianceJump() {
  const int goal = user().Brilliance;
  // A text that is not a number counts as the goal, which leaves nothing to count up.
  const int shown = engine::parseInt(brillianceText->text).value_or(goal);
  // What is counted is the rest, since a float cannot hold every large total.
  tween::value(*brillianceText, static_cast<float>(goal - shown), 0, 0.5f, [this, goal](float rest) {
    // Rounding the rest up keeps the goal from showing early. From 100 to 120, a rest of 7.3 shows
    // 120 - 8 = 112.
    brillianceText->text = std::to_string(goal - static_cast<int>(std::ceil(rest)));
    playSound(GameMusic::BILL_WORD_ALREADY);
  }).ease(Ease::InCubic);
}

void QuoteScreen::GoNextLevel() {
  playSound(GameMusic::BTN_STAR);
  SetAnimTrigger("Victory_Out");
}
