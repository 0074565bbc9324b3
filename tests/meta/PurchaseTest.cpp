/*
 * Buys products in a running game and checks that each payment is granted exactly once, whatever
 * interrupts it. A purchase goes from askFor through the store's sheet and pay to a payResult
 * dialog, and collect then grants the goods. Two records matter on the way: the order log in the
 * world's store, and the store's own ledger file, which the tests save, cut or put back to imitate
 * a break at a given point. The piggy bank tests add a clock that is moved forwards and back
 * around its three-day sale. Gains are measured by taking goods() before and gainedSince after.
 */
#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "services/Faults.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Shopping.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Coins, hints, hammers, rockets and bees.
using Goods = std::array<int, 5>;

Goods goods() {
  const GameUser& player = user();
  return {player.GameMoney, player.promoteTip, player.promoteHummer, player.promoteRocket, player.promotebEE};
}

// Compares with the player as it is now, so it also works across a restart, when the record has
// been loaded anew.
Goods gainedSince(const Goods& before) {
  Goods gained = goods();
  for (std::size_t i = 0; i < gained.size(); ++i) gained[i] -= before[i];
  return gained;
}

Start withLog(std::string text) {
  // The text is captured by copy because the edit runs later, when the game sets up its player.
  // The log is thus in place before the first look at it.
  return {.edit = [text](GameUser&) { world().store.setString(DataOrder::SaveName, text); }};
}

Start withFullBank() {
  return {.edit = [](GameUser& player) { player.piggyBankMoney = player.piggyBankMaxValue; }};
}

// Three days, 259,200 seconds.
constexpr int saleSeconds = 72 * 3600;

TEST(Shop, SellsEveryListedProduct) {
  const std::pair<std::string, Goods> products[] = {
      {"vantory_bundle_0001", {1340, 2, 2, 2, 10}},
      {"vantory_bundle_0002", {2940, 5, 5, 5, 25}},
      {"vantory_bundle_0003", {6840, 11, 11, 11, 60}},
      {"vantory_bundle_0004", {15440, 25, 25, 25, 150}},
      {"vantory_remove_ads", {}},
      {"vantory_bees_0001", {0, 0, 0, 0, 32}},
      {"vantory_bees_0002", {0, 0, 0, 0, 200}},
      {"vantory_bees_0003", {0, 0, 0, 0, 960}},
      {"vantory_0001", {240}},
      {"vantory_0002", {1340}},
  };
  auto game = Game::atLevel(42);
  for (const auto& [id, contents] : products) {
    SCOPED_TRACE(id);
    const Goods before = goods();
    askFor(game, id);
    pay(game);
    // Paying alone grants nothing: the goods come with Collect.
    EXPECT_EQ(goods(), before);
    collect(game);
    EXPECT_EQ(gainedSince(before), contents);
  }
  game.wait(1);
  EXPECT_EQ(game.textOf("top/coins"), std::to_string(user().GameMoney));
  EXPECT_FALSE(game.shows("vantory_remove_ads"));
  // Index 1 is the second sale, vantory_bundle_0002. The id in the next check counts levels from
  // zero, so level 42 gives 41.
  const auto sale = game.sent("purchase_success", "product").at(1);
  EXPECT_EQ(sale["game_id"], "n000041");
  EXPECT_EQ(sale["purchase_price"], "12.99");

  game.tap("shopDialog/close");
  game.wait(1);
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome")) << "no video is offered after a purchase";

  const Goods owned = goods();
  // The goods must already be saved at this point, and the order closed, so that no dialog offers
  // them again.
  game.kill();
  EXPECT_EQ(goods(), owned);
  EXPECT_TRUE(user().removeAD);
  EXPECT_FALSE(game.shows("payResult"));
}

TEST(Shop, APurchaseThatFailsGrantsNothingAndSaysSo) {
  auto game = Game::atLevel(12);
  const Goods before = goods();
  // Three ways to fail: the sheet's cancel button, the back key, and a store that fails after Buy
  // was tapped.
  const std::function<void()> failures[] = {[&] { game.tap("sheet/cancel"); }, [&] { game.back(); },
                                            [&] {
                                              faults().set("store.purchase", Faults::Mode::Fail);
                                              game.tap("sheet/buy");
                                            }};
  for (const auto& fail : failures) {
    askFor(game, "vantory_bundle_0001");
    game.waitFor("sheet");
    fail();
    EXPECT_EQ(game.textOf("net/text"), "Cannot Connet to App Store");
    game.tap("net/ok");
    game.waitUntilGone("net");
    EXPECT_TRUE(game.shows("shopDialog"));
  }
  // One report for each of the three failures.
  EXPECT_EQ(game.sent("purchase_fail", "product").size(), 3);
  game.restart();
  EXPECT_FALSE(game.shows("payResult"));
  EXPECT_EQ(goods(), before);
}

TEST(Shop, APurchaseInterruptedAtAnyStageIsGrantedExactlyOnce) {
  const auto tapBuy = [](Game& game) {
    game.tap("sheet/buy");
    const auto ledger = world().options.dataDir / "store_ledger.json";
    // The ledger's file appears when the store has charged, so the game stops here with the
    // payment made and not yet in its own log.
    game.waitUntil([&] { return std::filesystem::exists(ledger); }, "the charge");
  };
  const auto stages = std::to_array<std::pair<const char*, std::function<void(Game&)>>>({
      {"charged, and not yet reported",
       [&](Game& game) {
         tapBuy(game);
         ASSERT_EQ(DataOrder::Instance().uncollected("vantory_bundle_0001"), nullptr);
       }},
      {"in the log, and not yet confirmed",
       [&](Game& game) {
         tapBuy(game);
         const auto ledger = world().options.dataDir / "store_ledger.json";
         // The ledger as it was before the game confirmed the payment. Putting it back after the
         // order is logged makes the store report the same payment again at the next start.
         const std::string unconfirmed = *engine::readFile(ledger);
         game.waitFor("payResult");
         engine::writeFileAtomically(ledger, unconfirmed);
       }},
      {"waiting for Collect", pay},
      {"just collected",
       [](Game& game) {
         pay(game);
         game.tap("payResult/collect");
       }},
      {"collected, and reported again",
       [&](Game& game) {
         // As above, but the ledger is put back after Collect, so the report that comes again is
         // for an order already granted.
         tapBuy(game);
         const auto ledger = world().options.dataDir / "store_ledger.json";
         const std::string unconfirmed = *engine::readFile(ledger);
         collect(game);
         engine::writeFileAtomically(ledger, unconfirmed);
       }},
  });
  for (const auto& [stage, reach] : stages) {
    SCOPED_TRACE(stage);
    auto game = Game::atLevel(12);
    const Goods before = goods();
    askFor(game, "vantory_bundle_0001");
    reach(game);
    // The first start may still have the dialog to collect. The second must find nothing more to
    // grant, so the total stays that of one bundle both times.
    for (int start = 0; start < 2; ++start) {
      game.kill();
      if (game.shows("payResult")) collect(game);
      EXPECT_EQ(gainedSince(before), (Goods{1340, 2, 2, 2, 10}));
      EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome"));
    }
  }
}

TEST(Shop, AReceiptThatTheStoreReportsAgainIsCountedOnce) {
  auto game = Game::atLevel(12);
  askFor(game, "vantory_bundle_0002");
  game.tap("sheet/buy");
  const auto ledger = world().options.dataDir / "store_ledger.json";
  game.waitUntil([&] { return std::filesystem::exists(ledger); }, "the charge");
  const std::string unconfirmed = *engine::readFile(ledger);
  game.waitFor("payResult");
  // Brings the unconfirmed payment back, so that the store reports it again after the kill below.
  engine::writeFileAtomically(ledger, unconfirmed);
  const std::pair<const char*, const char*> reports[] = {
      {"af_purchase", "attribution"}, {"fa_purchase", "app"}, {"purchase_success", "product"},
      {"purchase_count", "product"},  {"purchase", "app"},    {"Flow_Shop:PurchaseSuccess", "design"}};
  for (const auto& [name, service] : reports) EXPECT_EQ(game.sent(name, service).size(), 1U) << name;

  game.kill();
  game.waitFor("payResult");
  // What was sent is counted from the latest start, so zero means that the repeated receipt was
  // not reported again. The order itself still waits for Collect.
  for (const auto& [name, service] : reports) EXPECT_EQ(game.sent(name, service).size(), 0U) << name;
  collect(game);
}

TEST(Shop, APaymentThatCannotBeLoggedIsNotConfirmed) {
  auto game = Game::atLevel(12);
  const AppStore::Purchase payment{"vantory_0001", "receipt"};
  expectLoggedError("Cannot write the store");
  {
    const FullDisk full;
    // Pending leaves the payment unconfirmed with the store, so it is not lost when the log cannot
    // be written. With the disk free again, the same receipt is logged and answered with Complete.
    EXPECT_EQ(IAPManager::Instance().ProcessPurchase(payment), AppStore::Processing::Pending);
  }
  EXPECT_EQ(IAPManager::Instance().ProcessPurchase(payment), AppStore::Processing::Complete);
  const Goods before = goods();
  game.kill();
  collect(game);
  // The receipt was processed twice, but its 240 coins are granted once.
  EXPECT_EQ(gainedSince(before), Goods{240});
}

TEST(Shop, ADamagedLedgerOfTheStoreIsSetAside) {
  auto game = Game::atLevel(12);
  const auto ledger = world().options.dataDir / "store_ledger.json";
  // JSON that breaks off in the middle of a string.
  const std::string cut = R"({"unconfirmed": {"TEST-1": "vantory_00)";
  engine::writeFileAtomically(ledger, cut);
  game.restart();
  askFor(game, "vantory_0001");
  pay(game);
  collect(game);
  // The cut text must survive byte for byte beside the new ledger, which the purchase above has
  // written.
  EXPECT_EQ(engine::readFile(ledger.native() + ".unreadable-1"), cut);
  EXPECT_NE(engine::readFile(ledger), cut);
}

TEST(Shop, StaysShutWhileTheTopBarLiesOverAGift) {
  // The top bar's shop button stays in reach over these dialogs, so the tap does land and the
  // refusal has to come from the game.
  const auto shopStaysShut = [](Game& game, const char* dialog) {
    game.waitFor(dialog);
    game.tap("top/shop");
    game.wait(1);
    EXPECT_FALSE(ui().UIStack.contains("UIShop")) << dialog;
  };
  {
    // An order of status 2 is paid and not collected, so its dialog opens at the start.
    auto game = Game::atLevel(12, withLog(R"({"orderList":[
        {"orderId":"a","produceName":"vantory_0001","status":2}]})"));
    shopStaysShut(game, "payResult");
  }
  {
    auto game = Game::atLevel(21, {.edit = [](GameUser& player) { player.firShowNewGiftHandBool = true; }});
    game.tap("home/play");
    shopStaysShut(game, "newPlayerGift");
  }
  // Its coins fly for a moment after the login.
  auto game = Game::atLevel(74);
  game.tap("home/signIn");
  game.tap("login/signIn");
  onlinePlay::answerLoginSheet(game, "Me");
  shopStaysShut(game, "login");
}

TEST(OrderLog, AnnouncesOneWaitingOrderAtEachStart) {
  auto game = Game::atLevel(12, withLog(R"({"orderList":[
      {"orderId":"a","produceName":"word_quillora_bundle_0002","status":2},
      {"orderId":"b","produceName":"vantory_bees_0001","status":2},
      {"orderId":"c","produceName":"vantory_0001","status":2}]})"));
  // The first order is settled without a dialog: its effects are there at once, while the dialog
  // names the second. The third waits for the next start, even after the second is collected.
  EXPECT_EQ(user().inkUnlockIndex, 4);
  EXPECT_FLOAT_EQ(DataOrder::Instance().calculatePhurchase(), 12.99f);
  EXPECT_EQ(game.textOf("payResult/product"), "Small Pack of Bees");
  collect(game);
  game.restart();
  EXPECT_EQ(game.textOf("payResult/product"), "XS Coin Pack");
}

TEST(OrderLog, TheDialogOfAnUnknownProductCloses) {
  auto game = Game::atLevel(12, withLog(R"({"orderList":[{"orderId":"a","produceName":"odd","status":2}]})"));
  const Goods before = goods();
  // Grants nothing, but must still close the dialog and take the order out of the waiting ones, or
  // it would come back at each start.
  collect(game);
  EXPECT_EQ(goods(), before);
  EXPECT_THAT(DataOrder::Instance().GetUserProducts(), IsEmpty());
}

TEST(OrderLog, EveryDamagedLogIsSetAside) {
  // The first is cut short. The second is valid JSON, but holds a number where an order belongs.
  const std::string damaged[] = {R"({"orderList":[{"orderId":"a")", R"({"orderList":[7]})"};
  auto game = Game::atLevel(12, withLog(damaged[0]));
  EXPECT_EQ(world().store.getString(DataOrder::SaveName), R"({"orderList":[]})");
  world().store.setString(DataOrder::SaveName, damaged[1]);
  game.restart();
  EXPECT_EQ(world().store.getString(DataOrder::UnreadableName), damaged[0]);
  // The second damaged log gets a name of its own, so it does not overwrite the first.
  EXPECT_EQ(world().store.getString(std::string{DataOrder::UnreadableName} + "_2"), damaged[1]);
  EXPECT_EQ(world().store.getString(DataOrder::SaveName), R"({"orderList":[]})");
}

TEST(PiggyBank, IsSoldOnlyWhenFullAndThenGrows) {
  // One coin short of the 1450 that fill the bank, so Buy must not open the store's sheet.
  auto game = Game::atLevel(42, {.edit = [](GameUser& player) { player.piggyBankMoney = 1449; }});
  game.tap("home/piggy");
  game.tap("piggyBank/buy");
  game.wait(1);
  EXPECT_TRUE(game.showsText("1449/1450"));
  EXPECT_FALSE(game.shows("sheet"));

  user().piggyBankMoney = 1450;
  // The coins were set directly in the record, so they are saved before the restart loads it
  // again.
  GameUser::Save();
  game.restart();
  EXPECT_EQ(game.textOf("home/piggy/price"), "FULL");
  const Goods before = goods();
  game.tap("home/piggy");
  game.tap("piggyBank/buy");
  pay(game);
  collect(game);
  EXPECT_EQ(gainedSince(before), Goods{1450});
  // The sale empties the bank and raises its limit from 1450 to 2000.
  EXPECT_EQ(user().piggyBankMaxValue, 2000);
  EXPECT_EQ(game.textOf("home/piggy/price"), "   0");
}

TEST(PiggyBank, IsEmptiedWhenItsSaleEnds) {
  auto game = Game::atLevel(42, withFullBank());
  // Jumps by the difference between the wanted time and now, to three seconds before the 72 hours
  // since StarPigCountTime are over.
  world().clock.jump(user().StarPigCountTime + saleSeconds - 3 - world().clock.unixTime());
  game.tap("home/piggy");
  game.waitUntil([&] { return game.showsText("00:00:01"); }, "the last second");
  game.waitUntilGone("piggyBank");
  EXPECT_EQ(user().piggyBankMoney, 0);
  // An unsold bank loses its coins but keeps its limit: only a sale makes it grow.
  EXPECT_EQ(user().piggyBankMaxValue, 1450);
}

TEST(PiggyBank, ASaleThatSeemsToBeginLaterCountsDownFromItsThreeDays) {
  auto game = Game::atLevel(42, withFullBank());
  // Puts the clock back a day, so the sale seems to begin tomorrow. Plain subtraction would show
  // about 96 hours, but the count must start again from 72.
  game.restart(-86'400);
  game.tap("home/piggy");
  game.wait(3);
  EXPECT_THAT(game.textOf("piggyBank/time"), StartsWith("71:59:5"));
  // The same correction has to work while the dialog is open, here for an hour.
  world().clock.jump(-3600);
  game.wait(1.5f);
  const std::string putBackWhileShown = game.textOf("piggyBank/time");
  game.wait(1);
  EXPECT_THAT(putBackWhileShown, StartsWith("71:59:5"));
  EXPECT_NE(game.textOf("piggyBank/time"), putBackWhileShown) << "it counts on";
  // Ten seconds before the end, less those already counted, so a single digit of seconds is left
  // and the bank is still full.
  game.restart(saleSeconds - 10);
  game.tap("home/piggy");
  game.wait(1.5f);
  EXPECT_THAT(game.textOf("piggyBank/time"), StartsWith("00:00:0"));
  EXPECT_EQ(user().piggyBankMoney, 1450);
}

TEST(PiggyBank, IsNotSoldAgainWhileItsOrderWaitsBehindAnother) {
  Start start = withFullBank();
  // The old edit is copied into the capture before the member is overwritten. Reached by
  // reference, it would be this lambda, calling itself without end.
  start.edit = [fill = start.edit](GameUser& player) {
    fill(player);
    world().store.setString(DataOrder::SaveName, R"({"orderList":[
        {"orderId":"a","produceName":"vantory_bees_0001","status":2},
        {"orderId":"b","produceName":"vantory_piggy","status":2}]})");
  };
  auto game = Game::atLevel(42, start);
  collect(game);
  const Goods before = goods();
  game.tap("home/piggy");
  game.tap("piggyBank/buy");
  // Buy must bring up the order already paid, the second in the log, and not ask the store for
  // another, as the empty list of requests confirms.
  collect(game);
  EXPECT_EQ(gainedSince(before), Goods{1450});
  EXPECT_THAT(game.sent("purchase_request"), IsEmpty());
}

TEST(PiggyBank, KeepsItsCoinsForAPlayerWhoIsPayingOrHasPaid) {
  auto game = Game::atLevel(42, withFullBank());
  const Goods before = goods();
  game.tap("home/piggy");
  game.tap("piggyBank/buy");
  game.waitFor("sheet");
  // The sale runs out twice: here while the sheet is open, and again at the restart below, when
  // the order is paid and not collected. The 1450 coins must outlast both.
  world().clock.jump(saleSeconds);
  game.wait(2);
  pay(game);
  game.restart(saleSeconds);
  collect(game);
  EXPECT_EQ(gainedSince(before), Goods{1450});
}

}  // namespace
