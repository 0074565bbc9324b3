/*
 * Photographs the loading screen, the top bar's effects, the bees, and the tips and cards that
 * open by themselves. Most of these appear once in a player's life, so the scenes edit the
 * player's flags until one is due, start a suitable level and wait for the panel to come. Where
 * the game would take too long to get there, the panel's own methods are called through ui().
 */
#include "shell/UICoinEff.h"
#include "shell/UITips.h"
#include "shell/UITop.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

void loadingAndTopBar(Gallery& gallery) {
  // With boot off, start returns while the game is still loading, which leaves time for the
  // picture. finishBoot must follow before the player and the panels are used.
  Driver& game = gallery.start({.level = 12, .boot = false});
  gallery.shoot("loading", 1.1f);
  finishBoot(game);

  user().addMoney(1040);
  ui().uICoinEff->CreVideoFlty({0, -0.5f, 90});
  gallery.shoot("coin-burst", 0.95f);
  game.wait(1);

  game.tap("home/play");
  game.wait(2);
  // The flag is raised by hand just before the check, so the guide does not depend on what the
  // player has done.
  ui().uITop->isAdsGuideShow = true;
  ui().uITop->CheckAdsGuideShow();
  gallery.shoot("ads-guide");
  game.tap("adsGuide/close");
}

void bees(Gallery& gallery) {
  gallery.start({.level = 45, .edit = [](GameUser& player) { player.promotebEE = 12; }}).tap("home/play");
  gallery.shoot("bees", 3.2f);
}

/// These open by themselves as their level begins.
void levelTips(Gallery& gallery) {
  // One name serves the node and the picture: hint waits for tips/hint and saves tip-hint. The
  // level must be the one at which the tip is due, and makeDue resets the flag that marks it as
  // already seen. The tip is closed at the end, and its going is waited for, before the next game
  // starts.
  const auto shoot = [&gallery](const std::string& name, int level, std::function<void(GameUser&)> makeDue) {
    Driver& game = gallery.start({.level = level, .edit = std::move(makeDue)});
    game.tap("home/play");
    game.waitFor("tips/" + name);
    gallery.shoot("tip-" + name, 1.4f);
    game.tap("tips/ok");
    game.waitUntilGone("tips");
  };
  shoot("hint", 2, [](GameUser& player) { player.firstShowTip = false; });
  shoot("coinCells", 9, [](GameUser& player) { player.firstShowExtraCoin = false; });
  // The index is compared with the player's progress, so it is copied from there. This relies on
  // levelProcress being set by the time the edit runs.
  shoot("hammer", 65, [](GameUser& player) { player.firstShowHummerIndex = player.levelProcress; });
  shoot("rocket", 81, [](GameUser& player) { player.firstShowRocketIndex = player.levelProcress; });
  shoot("bundle", 14, [](GameUser& player) {
    player.firstShowAllPromote = true;
    player.firstShowAllPromoteIndex = player.levelProcress;
  });
}

void quoteTip(Gallery& gallery) {
  // Mode B offers the quotes on the home screen, so no level is played. Mode A, in the next scene,
  // offers them after a win, in a different tip.
  const auto makeDue = [](GameUser& player) {
    player.showQuoteTip = true;
    player.quoteGuideMode = "B";
  };
  gallery.start({.level = 23, .edit = makeDue}).waitFor("tips/quoteOnHome");
  gallery.shoot("tip-quotes");
}

void quoteTipAfterAWin(Gallery& gallery) {
  Driver& game = gallery.start({.level = 22, .edit = [](GameUser& player) {
                                  player.firstShowQuote = true;
                                  player.quoteGuideMode = "A";
                                }});
  Player player{game};
  player.enterLevel();
  player.solve();
  game.waitFor("tips/quote");
  gallery.shoot("tip-quotes-victory");
}

void chapterCard(Gallery& gallery) {
  Driver& game = gallery.start({.level = 20});
  Player player{game};
  player.enterLevel();
  player.solve();
  player.awaitVictory();
  player.tap("game/next");
  // The card comes and goes by itself, so the wait ends as soon as it shows. The three pictures
  // then follow it in turn: the card, the card a little later, and the level that begins after it.
  player.waitUntil([&game] { return game.shows("chapterCard"); }, "the chapter card");
  gallery.shoot("chapter-card");
  gallery.shoot("chapter-card-late", 1.2f);
  gallery.shoot("chapter-begun", 3);
}

void rankTip(Gallery& gallery) {
  Driver& game = gallery.start({.level = 24});
  Player player{game};
  player.enterLevel();
  player.solve();
  game.waitFor("tips/rank");
  gallery.shoot("tip-rank");
}

const Gallery::Area shell{"shell", [](Gallery& gallery) {
                            loadingAndTopBar(gallery);
                            bees(gallery);
                            levelTips(gallery);
                            quoteTip(gallery);
                            quoteTipAfterAWin(gallery);
                            rankTip(gallery);
                            chapterCard(gallery);
                          }};

}  // namespace
