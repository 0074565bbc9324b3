/*
 * Photographs the consent sheet, the ads, the video gifts, the rating prompt and some dialogs that
 * are opened by direct calls. Each tour starts its own games through the gallery, with save data
 * of their own, so the tours do not build on each other's progress. Most then tap their way to a
 * dialog and shoot it.
 */
#include "sdk/SDKControl.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/consent/UIGDPRConfirmDialog.h"
#include "services/Faults.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Interruptions.h"
#include "tools/driver/Player.h"

namespace {

// Interruptions are left standing, since here they are the very things to photograph or wait for.
Start attentive(int level) { return {.level = level, .dismissesInterruptions = false}; }

void consent(Gallery& gallery) {
  gallery.start(attentive(0)).waitFor("sheet/allow");
  gallery.shoot("consent");
}

/// Plays up to the first ad break. Failing services leave the choice of ad to the others.
Driver& reachAdBreak(Gallery& gallery, std::initializer_list<const char*> failing) {
  Start start = attentive(25);
  // The game is created but not yet booted, so that the faults are in place before the services
  // begin to load. That leaves finishBoot to be called here and not by the gallery.
  start.boot = false;
  Driver& game = gallery.start(start);
  for (const char* name : failing) faults().set(name, Faults::Mode::Fail);
  finishBoot(game);
  Player player{game};
  player.playLevels(2);
  player.solve();
  player.awaitVictory();
  game.tap("next");
  game.waitFor("adLoading");
  return game;
}

void interstitials(Gallery& gallery) {
  Driver& game = reachAdBreak(gallery, {"content"});
  gallery.shoot("loading");
  game.waitFor("testAd");
  gallery.shoot("interstitial");

  // Starting anew destroys the game above, so `game` must not be used from here on.
  reachAdBreak(gallery, {"ads.primary.load", "ads.secondary.load"}).waitFor("promotion");
  gallery.shoot("promotion");
}

void videoGifts(Gallery& gallery) {
  Driver& game = gallery.start({.level = 25});
  Player{game}.enterLevel();
  gallery.shoot("banner-and-gift", 1.5f);
  game.tap("timedGift/claim");
  // Each shot waits first, so the delays add up: this one falls 1.4 s after the tap and the next
  // 2.2 s later, at 3.6 s.
  gallery.shoot("video", 1.4f);
  gallery.shoot("video-ended", 2.2f);
  watchVideo(game);
  gallery.shoot("video-reward", 0.9f);
  game.tap("videoReward/collect");
  game.waitUntilGone("videoReward");
  gallery.shoot("gift-waiting");

  // Leaving the shop without buying is what brings up the offer of free coins.
  game.tap("top/shop");
  game.tap("shopDialog/close");
  game.waitFor("freeCoins");
  gallery.shoot("free-coins");
  game.tap("freeCoins/watch");
  watchVideo(game);
  gallery.shoot("free-coins-earned");
}

void rating(Gallery& gallery) {
  Start start = attentive(25);
  // What the prompt remembers is kept in the store under a key of its own, not in the player's
  // record, so the argument goes unused.
  start.edit = [](GameUser&) { world().store.setString("RateCtrlSaveDate", R"({"askedRateTime":7})"); };
  Driver& game = gallery.start(start);
  Player player{game};
  player.enterLevel();
  player.solve();
  player.waitUntil([&game] { return game.shows("rate"); }, "the rating prompt");
  gallery.shoot("rating");
  game.tap("rate/star4");
  // No time to settle: the stars are shot as the tap leaves them, before the dialog can move on.
  gallery.shoot("rating-lit", 0);
}

/// No flow of the game opens these.
void unopened(Gallery& gallery) {
  Driver& game = gallery.start({.level = 12, .developer = true});
  game.tap("adTools");
  game.tap("adToolkit/testAds");
  gallery.shoot("toolkit");
  game.tap("adToolkit/save");

  VelmoraSDK::AdSdk::Instance().ShowQuit();
  gallery.shoot("quit-promotion");
  game.tap("quit/stay");
  // The same ShowQuit call is shot before and after this flag is set, for the two forms of the
  // dialog.
  VelmoraSDK::WatchDog::Instance().isDog = true;
  VelmoraSDK::AdSdk::Instance().ShowQuit();
  gallery.shoot("quit");
  game.tap("quit/stay");

  DialogBase::Create<VelmoraSDK::UIGDPRConfirmDialog>(*SDKControl::instance()->uiRoot)->Show();
  gallery.shoot("older-consent");
}

const Gallery::Area ads{"ads", [](Gallery& gallery) {
                          for (auto* tour : {consent, unopened, videoGifts, rating, interstitials})
                            tour(gallery);
                        }};

}  // namespace
