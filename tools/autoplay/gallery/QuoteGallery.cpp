#include "quote/UIQuoteGame.h"
#include "quote/pieces/LetterPlate.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/QuotePlayer.h"

namespace {

constexpr int longestQuote = 474;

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
  Driver& game = gallery.start(afterQuotes(longestQuote, longestQuote + 1, {.clock = day::race}));
  QuotePlayer player{game};
  player.enter();
  player.swipe(player.answer());
  gallery.shoot("letters-flying", 0.2f);
  for (int hint = 0; hint < 2; ++hint) {
    player.awaitPlay();
    game.tap("quote/hint");
  }
  gallery.shoot("hint", 0.3f);
  player.awaitPlay();
  const auto way = Player::wayOf("LEAR", player.screen()->currentPlate()->gameLetters);
  game.press(way.front());
  for (const Vec2 point : way) game.moveTo(point);
  gallery.shoot("swipe");
  game.release();
  player.solve();
  gallery.shoot("coins", 0.7f);
  player.awaitVictory();
  gallery.shoot("victory", 1.5f);
}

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
