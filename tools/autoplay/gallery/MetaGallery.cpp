/*
 * Photographs what surrounds the levels: home, shop, piggy bank, settings, gifts and the level
 * map. Each function starts one or more games whose `edit` prepares the player's record, taps
 * through to the dialogs and shoots them. Dialogs that taps would not bring up here are opened by
 * calls on the running game's own objects. Since start() ends the game before it, a Driver
 * reference is good only until the next start().
 */
#include "meta/gifts/UIDailyGift.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/UIPiggyBank.h"
#include "online/cloud/Holdings.h"
#include "online/cloud/UIRestoreConfirm.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

// Turns the wheel over the middle of the screen, then waits for the list to come to rest so that
// later taps hit what they aim at.
void scroll(Driver& game, float notches) {
  game.turnWheel(world().screenSize() / 2.f, notches);
  game.wait(1.5f);
}

void home(Gallery& gallery) {
  gallery.start({.level = 2});
  gallery.shoot("home-beginner");
  Driver& game = gallery.start({.level = 74});
  gallery.shoot("home", 1.5f);
  game.tap("home/titles");
  gallery.shoot("titles", 1);

  // The same veteran is shown on two days, so the pictures differ by the event alone.
  for (const auto& [name, clock] :
       {std::pair{"home-butterflies", day::butterflies}, std::pair{"home-race", day::race}}) {
    const auto veteran = [](GameUser& player) {
      player.InActivityCollectPupa = 7;
      player.Brilliance = 128'450;
      player.piggyBankMoney = player.piggyBankMaxValue;
    };
    Player player{gallery.start({.level = 4200, .edit = veteran, .clock = clock})};
    // The event's poster lies over the home screen at first, so the shot waits until home is on
    // top.
    player.waitUntil([] { return ui().UIStack.isTop("UIHome"); }, "the posters to go");
    gallery.shoot(name);
  }
}

void shop(Gallery& gallery) {
  Driver& game = gallery.start({.level = 74});
  // Buys from the open shop: the product's button, the purchase sheet, the result. The sheet is
  // shot for the bundle alone. Waiting for the result to go leaves the shop free for the next
  // purchase.
  const auto buy = [&](const std::string& product, std::string_view name) {
    game.tap(product + "/buy");
    if (name == "bundle") gallery.shoot("purchase-sheet");
    game.tap("sheet/buy");
    gallery.shoot(fmt::format("paid-{}", name), 1.2f);
    game.tap("payResult/collect");
    game.waitUntilGone("payResult");
  };
  game.tap("top/shop");
  gallery.shoot("shop");
  buy("vantory_bundle_0002", "bundle");
  scroll(game, -60);
  gallery.shoot("shop-end");
  buy("vantory_0002", "coins");
  buy("vantory_bees_0002", "bees");
  buy("vantory_remove_ads", "no-ads");
  // A purchase broken off at the sheet, for the message that follows.
  game.tap("vantory_0001/buy");
  game.tap("sheet/cancel");
  gallery.shoot("store-message", 1);
}

void unknownProduct(Gallery& gallery) {
  // The order is saved while the data is being prepared, as if it had been paid in an earlier run,
  // so the dialog comes up without a tap.
  gallery.start({.level = 74, .edit = [](GameUser&) {
                   DataOrder::Instance().CreateOrder("receipt", "unheard_of");
                   DataOrder::Instance().Save();
                 }});
  gallery.shoot("paid-unknown", 3);
}

void piggyBank(Gallery& gallery) {
  Driver& game = gallery.start({.level = 74, .edit = [](GameUser& player) { player.piggyBankMoney = 700; }});
  game.tap("home/piggy");
  gallery.shoot("piggy-filling");
  // The introduction is called up directly on the piggy bank that is already open.
  ui().uIPiggyBank->Init(true);
  gallery.shoot("piggy-introduction");

  const auto fill = [](GameUser& player) { player.piggyBankMoney = player.piggyBankMaxValue; };
  gallery.start({.level = 74, .edit = fill}).tap("home/piggy");
  gallery.shoot("piggy-full", 2);
}

void settings(Gallery& gallery) {
  Driver& game =
      gallery.start({.level = 74, .edit = [](GameUser& player) { player.facebookUserID = "100427"; }});
  game.tap("home/settings");
  gallery.shoot("settings");
  game.tap("options/music/switch");
  game.tap("options/notifications/switch");
  // Switched on by hand for the picture; it does not start an upload.
  ui().uIOptions->SwitchUploadingAnim(true);
  gallery.shoot("settings-off");
  // The backup starts as a copy of the present record and is then made poorer in three things, so
  // these are what sets the two apart.
  GameUser backup = user();
  backup.levelProcress -= 25;
  backup.Brilliance -= 400;
  backup.quoteTips = 0;
  // The time given is nine days ago, at 86,400,000 ms a day. Both answers do nothing, so the
  // question can be shown without touching the record.
  ui().uIRestoreConfirm->Ask(
      backup, takenBetween(backup, user()), world().clock.unixMillis() - 9 * 86'400'000LL, [] {}, [] {});
  gallery.shoot("restore-confirm");
  game.tap("restoreConfirm/keep");
  game.waitUntilGone("restoreConfirm");
  // A backup that would take nearly every kind, for the longest question.
  const GameUser present = user();
  // Here the live record is raised and the backup stays as it was, so restoring would take all of
  // these away. No time is given for this backup.
  user().removeAD = true;
  user().piggyBankMoney = 1450;
  user().ActivityCollectButterfly = 2;
  user().InActivityCollectPupa = 14;
  user().quoteLevelProcess = 38;
  std::tie(user().coinGiftNum, user().hintGiftNum, user().hammerGiftNum, user().rocketGiftNum,
           user().beeGiftNum) = std::tuple(500, 5, 3, 2, 10);
  ui().uIRestoreConfirm->Ask(
      backup, takenBetween(backup, user()), std::nullopt, [] {}, [] {});
  gallery.shoot("restore-confirm-many");
  game.tap("restoreConfirm/keep");
  game.waitUntilGone("restoreConfirm");
  user() = present;
  // The longest figures: a device far behind, and very rich.
  GameUser further = user();
  // Here the backup is ahead in levels and brilliance while the device is richer. The copy is made
  // before the device's figures are raised, or it would be just as rich.
  further.levelProcress = 9998;
  further.Brilliance = 1'234'567;
  std::tie(user().GameMoney, user().promoteTip, user().promotebEE) =
      std::tuple(2'000'000'000, 88'888, 99'999);
  // 400 days in milliseconds are 34,560,000,000, more than 32 bits hold, hence the LL.
  ui().uIRestoreConfirm->Ask(
      further, takenBetween(further, user()), world().clock.unixMillis() - 400 * 86'400'000LL, [] {}, [] {});
  gallery.shoot("restore-confirm-long");
  game.tap("restoreConfirm/keep");
  game.waitUntilGone("restoreConfirm");
  user() = present;
  // Each tap opens the dialog in which the next button lies, so the order is fixed. The settings
  // must still be open, and each name tells what appears after the tap.
  for (const auto& [button, name] :
       {std::pair{"options/delete", "delete"}, std::pair{"deleteConfirm/yes", "delete-notice"},
        std::pair{"deleteNotice/ok", "delete-countdown"}}) {
    game.tap(button);
    gallery.shoot(name);
  }
}

void dailyGifts(Gallery& gallery) {
  Driver& game = gallery.start({.level = 12});
  game.tap("home/dailyGift");
  gallery.shoot("daily");
  game.tap("dailyRewards/box1");
  gallery.shoot("daily-open", 1.8f);
  game.tap("dailyRewards/collect");
  // The rewards must be gone before the calendar is shown, or they would lie in the same picture.
  game.waitUntilGone("dailyRewards");
  // Found by its name under the root and shown directly, without a tap.
  world().root().find("giftCalendar")->get<UIDailyGift>()->Show();
  gallery.shoot("calendar");
}

void levelGifts(Gallery& gallery) {
  // These gifts come up between tapping play and the level, so it waits for the dialog by name and
  // does not enter the level. The start state has to bring the dialog about; otherwise the wait is
  // in vain.
  const auto shoot = [&gallery](const char* dialog, std::string_view name, Start start) {
    Driver& game = gallery.start(std::move(start));
    game.tap("home/play");
    game.waitFor(dialog);
    gallery.shoot(name);
  };
  shoot("newPlayerGift", "gift-new-player",
        {.level = 21, .edit = [](GameUser& player) { player.firShowNewGiftHandBool = true; }});
  shoot("lowCoinGift", "gift-low-coins", {.level = 3, .edit = [](GameUser& player) {
                                            player.GameMoney = 20;
                                            player.protectMode = true;
                                          }});
}

void levelMap(Gallery& gallery) {
  gallery.start({.level = 3}).tap("home/map");
  gallery.shoot("map-beginner", 1);
  gallery.start({.level = 174}).tap("home/map");
  gallery.shoot("map", 1);
  // Far enough on for the lock to come into reach, which the scroll then brings into the picture.
  Driver& game = gallery.start({.level = 5400});
  game.tap("home/map");
  game.wait(1);
  scroll(game, -60);
  gallery.shoot("map-master-lock");
}

const Gallery::Area meta{"meta", [](Gallery& gallery) {
                           // Each entry starts with save data of its own, so the purchases and the
                           // deletion shown in one do not carry over to the next.
                           for (const auto tour : {home, shop, unknownProduct, piggyBank, settings,
                                                   dailyGifts, levelMap, levelGifts})
                             tour(gallery);
                         }};

}  // namespace
