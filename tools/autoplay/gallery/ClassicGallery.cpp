/*
 * Photographs the play of a level: swiping, boosters, bees, gift boxes, a new title and the
 * events' days. Each function starts a game at a level and with a record that lead to its scene,
 * and then plays on through Player. The delays given to shoot() pick moments within animations, so
 * a change to an animation's length can call for a change here.
 */
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

void swiping(Gallery& gallery) {
  Driver& game = gallery.start({.level = 90});
  Player player{game};
  player.enterLevel();
  player.swipe(Player::missingWords().front());
  gallery.shoot("letters-flying", 0.4f);

  const std::vector<Vec2> way = Player::wayOf(Player::missingWords().back());
  game.wait(3);
  // The swipe is made by hand so that the finger is still down for the picture. The last move
  // leaves the third letter towards the middle of the wheel, so the line trails behind the finger.
  // The word needs at least three letters.
  game.press(way[0]);
  game.moveTo(way[1]);
  game.moveTo(way[2]);
  game.moveTo(engine::blend(way[2], Player::screen()->wheel->node().toScreen(), 0.7f));
  gallery.shoot("swipe");
  game.release();

  while (Player::missingWords().size() > 1) player.swipe(Player::missingWords().front());
  // One word is left at this point. solve() plays it, and the next two shots follow at 1.1 s and
  // 3.9 s after that.
  gallery.shoot("last-word", 3.9f);
  player.solve();
  gallery.shoot("won", 1.1f);
  gallery.shoot("piggy-coins", 2.8f);
  player.awaitVictory();
  gallery.shoot("victory");
}

void boosters(Gallery& gallery) {
  Driver& game = gallery.start({.level = 400, .edit = [](GameUser& player) {
                                  // The player starts without hammers and rockets but with money,
                                  // and still uses both below.
                                  player.promoteHummer = player.promoteRocket = 0;
                                  player.GameMoney = 1740;
                                }});
  Player player{game};
  player.enterLevel();
  player.tap("game/hint");
  gallery.shoot("hint", 0.5f);
  player.tap("game/hammer");
  gallery.shoot("hammer");
  // The hammer wants a target: a cell not yet revealed, of which there must be at least one.
  game.tap(Player::screen()->board->unrevealedCells().back()->node());
  gallery.shoot("hammer-blow", 0.25f);
  player.tap("game/rocket");
  gallery.shoot("rocket", 0.45f);
  gallery.shoot("rocket-strike", 0.33f);
}

void bees(Gallery& gallery) {
  Driver& game = gallery.start({.level = 9000, .edit = [](GameUser& player) { player.promotebEE = 5; }});
  // Taps the button itself instead of calling enterLevel(), so that the 4.2 s run from the tap and
  // the bees are caught on their way.
  Player{game}.tap("home/play");
  gallery.shoot("bees", 4.2f);
}

// Makes two pictures: "coin-gift" gives "coin-gift-board" on entering the level and "coin-gift"
// after the victory.
void giftBox(Gallery& gallery, const std::string& name, int level) {
  Player player{gallery.start({.level = level})};
  player.enterLevel();
  gallery.shoot(name + "-board");
  player.solve();
  player.awaitVictory();
  gallery.shoot(name);
}

void newTitle(Gallery& gallery) {
  // The brilliance is chosen so that this one win brings the new title; if the titles' limits
  // move, it must move too.
  Driver& game = gallery.start({.level = 22, .edit = [](GameUser& player) { player.Brilliance = 399; }});
  Player player{game};
  player.solve();
  game.waitFor("game/victory");
  // Shot before awaitVictory(), after which the quote entry is on the screen instead.
  gallery.shoot("new-title", 1.6f);
  player.awaitVictory();
  gallery.shoot("quote-entry");
}

// Level and play are the same for each event; the clock alone decides which one is on.
void events(Gallery& gallery, const std::string& name, engine::DateTime day) {
  Player player{gallery.start({.level = 150, .clock = day})};
  player.enterLevel();
  gallery.shoot(name, 1.5f);
  player.solve();
  player.awaitVictory();
  gallery.shoot(name + "-victory");
}

const Gallery::Area classic{"classic", [](Gallery& gallery) {
                              swiping(gallery);
                              boosters(gallery);
                              bees(gallery);
                              giftBox(gallery, "coin-gift", 4);
                              giftBox(gallery, "hint-gift", 10);
                              newTitle(gallery);
                              events(gallery, "butterflies", day::butterflies);
                              events(gallery, "race", day::race);
                            }};

}  // namespace
