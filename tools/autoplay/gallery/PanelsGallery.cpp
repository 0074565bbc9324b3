/*
 * Photographs the tutorial, the panels for extra words and definitions, and the developer tools.
 * The scenes swipe real words, which Player reads from the running level, so most steps depend on
 * what the earlier swipes have found.
 */
#include <algorithm>

#include "classic/dictionary/UIDictionary.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

void tutorial(Gallery& gallery) {
  Driver& game = gallery.start({});
  Player player{game};
  gallery.shoot("tutorial-entry", 0);
  game.waitFor("firstGuide");
  gallery.shoot("tutorial-first", 1.75f);
  // One point for each letter: W, H and O. The pointer stops halfway between H and O and stays
  // down for the picture, so the unfinished swipe is visible. Driver::step dismisses nothing while
  // the pointer is pressed.
  const std::vector<Vec2> way = Player::wayOf("WHO");
  game.press(way[0]);
  game.moveTo(way[1]);
  game.moveTo((way[1] + way[2]) / 2.f);
  gallery.shoot("tutorial-swiping", 0.3f);
  game.moveTo(way[2]);
  game.release();
  gallery.shoot("tutorial-flight", 0.12f);
  gallery.shoot("tutorial-second", 2.6f);
  player.swipe("HOW");
  player.awaitVictory();
  gallery.shoot("tutorial-victory");

  // A second game, because the first has gone past its opening. HOW is swiped here while the guide
  // still asks for WHO.
  Driver& other = gallery.start({});
  other.waitFor("firstGuide");
  Player{other}.swipe("HOW");
  gallery.shoot("tutorial-out-of-turn", 1.2f);
}

void wordPanels(Gallery& gallery) {
  Driver& game = gallery.start({.level = 214});
  Player player{game};
  player.enterLevel();
  // Opened before any word has been swiped, so that the panel is still empty.
  player.tap("game/extraWords");
  gallery.shoot("extra-words-empty");
  game.tap("extraWordsPanel/close");

  const std::vector<std::string> answers = Player::missingWords();
  // The longest missing word, or the first of several equally long ones. The list must not be
  // empty, as the result is dereferenced at once.
  player.swipe(*std::ranges::max_element(answers, {}, &std::string::size));
  game.waitFor("combo/praise");
  gallery.shoot("praise", 0.5f);
  // The missing words are read again for each swipe, since the last swipe changes them. at(0)
  // throws if none is left.
  for (int found = 0; found < 3; ++found) player.swipe(Player::missingWords().at(0));

  // This copy is made before the swipes, so extras.at(0) still names a word once it has been
  // found. Swiping it twice more brings up the banner for a repeated word.
  const std::vector<std::string> extras = Player::extraWords();
  for (const std::string& word : extras) player.swipe(word);
  game.wait(2);
  for (int again = 0; again < 2; ++again) player.swipe(extras.at(0));
  gallery.shoot("tip-banner");
  game.wait(2);

  player.tap("game/extraWords");
  gallery.shoot("extra-words");
  game.tap("extraWordsPanel/word");
  gallery.shoot("dictionary-one-word");
  player.tap("game/dictionary");
  game.tap("dictionaryPanel/next");
  gallery.shoot("dictionary");
  game.tap("dictionaryPanel/close");

  // Among the longest entries that a board may ask for.
  game.wait(1);
  ui().uIDictionary->Show();
  ui().uIDictionary->Init({"CLOCKS", "FLAG"});
  gallery.shoot("dictionary-long");
}

void developerTools(Gallery& gallery) {
  Driver& game = gallery.start({.level = 5, .developer = true});
  game.tap("developer/dev");
  game.tap("developer/sample");
  gallery.shoot("developer");
}

const Gallery::Area panels{"panels", [](Gallery& gallery) {
                             tutorial(gallery);
                             wordPanels(gallery);
                             developerTools(gallery);
                           }};

}  // namespace
