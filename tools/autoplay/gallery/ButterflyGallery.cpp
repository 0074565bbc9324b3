/*
 * Photographs the butterfly event from two sides: a player with well-filled scenes who looks
 * around, and one who meets the event for the first time and goes from poster to pupa, hatching
 * and merging. Both set the player's counters while the game runs, to reach in one level what
 * would otherwise take many.
 */
#include "butterfly/Collection.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

/// Fills a scene as about that many hatches would.
void stock(int scene, int hatches) {
  // The object is const and still written through, as its members refer to the lists themselves;
  // what is added here stays after it is gone.
  const Collection owned = Collection::of(scene);
  owned.nextId = hatches;
  // 50 hatches leave 20 butterflies with ids 0 to 19, well below nextId. Steps of 3 share no
  // factor with 7 or 8, so the kinds run 0, 3, 6, 1 and so on through all of them before
  // repeating. The level changes after every five and starts again after fifteen.
  for (int i = 0; i < hatches * 2 / 5; ++i) {
    owned.ids.push_back(i);
    owned.kinds.push_back(i * 3 % (scene == 1 ? 7 : 8));
    owned.levels.push_back(i / 5 % 3);
  }
}

void firstRun(Gallery& gallery) {
  const auto edit = [](GameUser& player) { player.firstGuideToButterUI = true; };
  Driver& game = gallery.start({.level = 74, .edit = edit, .clock = day::butterflies});
  Player player{game};
  gallery.shoot("poster", 1);

  game.tap("butterflyPoster/play");
  player.enterLevel();
  gallery.shoot("level", 1.5f);
  // Leaves just the pupas of this level missing: if a butterfly took 10 and the level held 3, this
  // would be 7. It has to come after the level is entered and before it is solved.
  user().InActivityCollectPupa = butterflies::pupasPerButterfly - static_cast<int>(user().pupaList.size());
  player.solve();
  game.waitFor("victoryPupa");
  gallery.shoot("victory", 2.2f);
  game.waitFor("tips/butterflies");
  gallery.shoot("tip");
  // Two to hatch, since the second hatching below is what leads on to merging.
  user().ActivityCollectButterfly = 2;
  game.tap("tips/butterflies/ok");
  gallery.shoot("pupa");
  game.tap("hatching/hatch");
  // The three shots follow one tap, at 0.7, 1.9 and 3.0 s.
  gallery.shoot("cracking", 0.7f);
  gallery.shoot("hatched", 1.2f);
  gallery.shoot("released", 1.1f);
  game.tap("hatching/hatch");
  game.waitFor("merging/merge");
  gallery.shoot("merge");
  game.tap("merging/merge");
  gallery.shoot("merged", 1.7f);
  gallery.shoot("sapling", 9);
}

void collector(Gallery& gallery) {
  const auto edit = [](GameUser& player) {
    stock(0, 50);
    stock(1, 36);
    stock(2, 46);
    player.pupaCount = 2653;
  };
  Driver& game = gallery.start({.level = 874, .edit = edit, .clock = day::butterflies});
  game.tap("butterflyPoster/close");
  user().InActivityCollectPupa = 13;
  game.tap("home/eventButton/butterflyButton");
  gallery.shoot("forest", 2);
  game.tap("butterflies/openAlbum");
  gallery.shoot("album");
  game.turnWheel(world().screenSize() / 2.f, -60);
  gallery.shoot("album-kinds", 1.5f);
  game.tap("album/back");
  game.tap("butterflies/openTreeInfo");
  gallery.shoot("tree-info");
  game.tap("treeInfo/ok");
  game.tap("butterflies/back");
  gallery.shoot("home");

  game.tap("home/profile");
  gallery.shoot("profile");
  game.tap("profile/scenesTab");
  gallery.shoot("profile-scenes");
  game.tap("profile/visit0");
  gallery.shoot("shangrila", 2);
  // The finger stays down until the picture is taken, so the scattering is caught under way.
  game.press(world().screenSize() * Vec2{0.5f, 0.2f});
  gallery.shoot("scatter", 1.8f);
  game.release();
  game.tap("butterflies/back");
  game.tap("profile/visit2");
  gallery.shoot("runeland", 2);
}

const Gallery::Area area{"butterfly", [](Gallery& gallery) {
                           collector(gallery);
                           firstRun(gallery);
                         }};

}  // namespace
