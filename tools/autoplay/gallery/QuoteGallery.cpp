/*
 * Photographs the quote game from its unlocking through its tutorial, a level in play and the list
 * of chapters. The level in play is not fixed: longestQuote looks through the loaded levels in a
 * game of its own, and play then starts another game at the level it found, where the text is
 * tightest.
 */
#include "quote/Chapters.h"
#include "quote/QuoteLevelData.h"
#include "quote/UIQuoteGame.h"
#include "quote/pieces/LetterPlate.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/QuotePlayer.h"

namespace {

/// The level whose quotation takes the most room, as the game reads them. The content tools may change it.
int longestQuote(Gallery& gallery) {
  Driver& game = gallery.start({});
  // The levels are not there at once. The loop below dereferences each result, so it must not
  // begin before the last level can be found.
  game.waitUntil([] { return findQuoteLevel(chapters::lastLevel); }, "the quote levels");
  int longest = 0;
  std::size_t most = 0;
  for (int level = 0; level <= chapters::lastLevel; ++level) {
    const std::size_t length = engine::utf8Length(TextAnalysis(*findQuoteLevel(level)).text);
    // Level and length change together, and only for a strictly longer text, so the first of
    // equals wins: lengths 40, 55, 55 give level 1.
    if (length > most) std::tie(longest, most) = std::pair{level, length};
  }
  return longest;
}

void unlockAndTutorial(Gallery& gallery) {
  Driver& game = gallery.start({.level = 22});
  Player classic{game};
  classic.solve();
  classic.awaitVictory();
  gallery.shoot("unlock");
  classic.tap("game/quotes");

  QuotePlayer player{game};
  player.awaitPlay();
  gallery.shoot("tutorial", 2);
  player.solve();
  player.awaitVictory();
  gallery.shoot("tutorial-victory");
}

void play(Gallery& gallery) {
  const int level = longestQuote(gallery);
  Driver& game = gallery.start(afterQuotes(level, level + 1, {.clock = day::race}));
  QuotePlayer player{game};
  player.enter();
  player.swipe(player.answer());
  gallery.shoot("letters-flying", 0.2f);
  for (int hint = 0; hint < 2; ++hint) {
    // The second hint can be tapped only when play has resumed after the first.
    player.awaitPlay();
    game.tap("quote/hint");
  }
  gallery.shoot("hint", 0.3f);
  player.awaitPlay();
  // All but the last letter, so that the word stays in the box.
  const std::string answer = player.answer();
  // HOUSE would be swiped as HOUS. The answer needs at least two letters, or there is no first
  // point to press.
  const auto way = QuotePlayer::wayOf(answer.substr(0, answer.size() - 1));
  game.press(way.front());
  for (const Vec2 point : way) game.moveTo(point);
  gallery.shoot("swipe");
  game.release();
  player.solve();
  gallery.shoot("coins", 0.7f);
  player.awaitVictory();
  gallery.shoot("victory", 1.5f);
}

// The name is shared with the namespace that longestQuote uses. Before a :: the compiler skips
// functions, so both can be used.
void chapters(Gallery& gallery) {
  Driver& game = gallery.start(afterQuotes(9, 36));
  gallery.shoot("home");
  QuotePlayer{game}.enter();
  gallery.shoot("level");
  game.tap("quote/chapters");
  gallery.shoot("chapters");
  game.tap("quoteChapters/toBottom");
  gallery.shoot("chapters-locked");
}

const Gallery::Area quotes{"quote", [](Gallery& gallery) {
                             unlockAndTutorial(gallery);
                             play(gallery);
                             chapters(gallery);
                           }};

}  // namespace
