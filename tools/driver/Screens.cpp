/*
 * Holds the table of long-lived screens, each with a starting state and a function that leads a
 * running game there, and counts how many frames are drawn while a game waits. The reach functions
 * leave the game where it arrived, ready for such a count.
 */
#include "tools/driver/Screens.h"

#include "butterfly/Collection.h"
#include "engine/host/Offscreen.h"
#include "shell/UIControl.h"
#include "tools/driver/Player.h"
#include "tools/driver/QuotePlayer.h"

namespace {

/// Half of the words found, and a swipe under way.
void swipeHalfway(Driver& game) {
  Player player{game};
  player.enterLevel();
  // The number of swipes is fixed beforehand, while the list is read anew because found words drop
  // out of it: 7 missing words give 3 swipes.
  for (auto left = Player::missingWords().size() / 2; left > 0; --left)
    player.swipe(Player::missingWords()[0]);
  game.wait(4);
  const std::vector<Vec2> way = Player::wayOf(Player::missingWords()[0]);
  // No release follows, so the swipe is still open when this returns.
  game.press(way.front());
  for (const Vec2 letter : way) game.moveTo(letter);
}

void openShopOverALevel(Driver& game) {
  Player{game}.enterLevel();
  game.tap("top/shop");
}

// Level 0 without an edit makes prepare leave the data folder as it is, and with
// dismissesInterruptions off the driver lets the consent form stand.
const LongScreen screens[] = {
    {"home",
     {.level = 74},
     [](Driver& game) { game.waitUntil([] { return ui().UIStack.isTop("UIHome"); }, "home"); }},
    {"level mid-swipe", {.level = 9000}, swipeHalfway},
    {"quote", afterQuotes(9, 36), [](Driver& game) { QuotePlayer{game}.enter(); }},
    {"shop", {.level = 74}, [](Driver& game) { game.tap("top/shop"); }, true},
    {"butterfly tree",
     {.level = 874, .edit = fillTree, .clock = day::butterflies},
     [](Driver& game) {
       Player{game}.tap("home/butterflyButton");
       game.waitFor("butterflies");
     }},
    {"dialog over a level",
     {.level = 0, .dismissesInterruptions = false},
     [](Driver& game) { game.waitFor("sheet/allow"); },
     true},
    // The pupa counter and the timed gift move on their own beneath.
    {"shop over an event level", {.level = 874, .clock = day::butterflies}, openShopOverALevel, true},
    {"dialog over a level with the timed gift", {.level = 25}, openShopOverALevel, true},
};

}  // namespace

std::string shapeName(glm::ivec2 shape) { return fmt::format("{}x{}", shape.x, shape.y); }

std::span<const LongScreen> longScreens() { return screens; }

void fillTree(GameUser&) {
  const Collection owned = Collection::of(0);
  for (; owned.nextId < butterflies::hatchesPerTree - 1; ++owned.nextId) {
    owned.ids.push_back(owned.nextId);
    owned.kinds.push_back(owned.nextId % butterflies::kinds);
    owned.levels.push_back(butterflies::largest);
  }
}

int framesDrawnIn(Driver& game, float seconds) {
  int drawn = 0;
  game.afterFrame = [&] { drawn += game.offscreen().drawChanges() ? 1 : 0; };
  game.wait(seconds);
  // The callback refers to a local variable, so it has to be taken off before the return.
  game.afterFrame = {};
  return drawn;
}
