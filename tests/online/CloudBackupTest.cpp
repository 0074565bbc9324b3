#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/device/Files.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "online/FirebaseManager.h"
#include "online/social/FacebookSDKManager.h"
#include "services/Faults.h"
#include "services/SaveFile.h"
#include "services/local/backend/LocalBackend.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"
#include "tools/driver/Shopping.h"
#include "tools/driver/Start.h"

using namespace onlinePlay;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// From home, a restore that takes nothing away: it asks nothing, and the game starts again on what it
/// brought.
void restoreUnasked(Game& game) {
  game.tap("home/settings");
  game.tap("options/download");
  game.waitFor("loading");
  finishBoot(game);
}

/// Fills the piggy bank to its capacity and buys it from home.
void buyAFullBank(Game& game) {
  user().piggyBankMoney = user().piggyBankMaxValue;
  user().StarPigCountTime = static_cast<int>(world().clock.unixTime());
  GameUser::Save();
  game.tap("home/piggy");
  game.tap("piggyBank/buy");
  pay(game);
  collect(game);
}

/// A player who has just logged in, with the settings open.
class CloudBackup : public testing::Test {
 protected:
  CloudBackup() { signIn(game, "Ann"); }

  static SQLite::Database& backend() { return service<LocalBackend>().database(); }
  static std::string inCloud(const char* expression) {
    return backend().execAndGet(fmt::format("SELECT {} FROM objects", expression)).getString();
  }

  void upload() {
    game.tap("options/upload");
    game.wait(1);
    ASSERT_FALSE(game.shows("net"));
    game.tap("options/close");
    game.tap("home/settings");
  }

  /// Taps the button, and reads and dismisses the message that follows.
  std::string messageAfter(const std::string& button) {
    game.tap("options/" + button);
    game.waitUntil([this] { return game.shows("net"); }, "a message", 40 * 60);
    const std::string text = game.textOf("net/text");
    game.tap("net/ok");
    game.waitUntilGone("net");
    return text;
  }

  Game game = Game::atLevel(30);
};

}  // namespace

TEST_F(CloudBackup, EachFailureShowsItsMessageAndLosesNothing) {
  EXPECT_EQ(messageAfter("download"), "No Progress");
  upload();
  const std::string backup = inCloud("content");
  user().addMoney(5);
  const std::string record = GameUser::GetMyDataWithJson();

  struct Case {
    const char* request;
    Faults::Mode mode;
    const char* button;
    const char* message;
  };
  const Case cases[] = {{"cloud.upload", Faults::Mode::Fail, "upload", "Upload Failed"},
                        {"cloud.upload", Faults::Mode::Hang, "upload", "Upload Failed"},
                        {"cloud.metadata", Faults::Mode::Fail, "upload", "Local Save Error"},
                        {"cloud.download", Faults::Mode::Fail, "download", "Download Failed"}};
  for (const auto& [request, mode, button, message] : cases) {
    faults().set(request, mode);
    EXPECT_EQ(messageAfter(button), message) << request;
    faults().set(request, Faults::Mode::Ok);
  }
  faults().offline = true;
  EXPECT_EQ(messageAfter("upload"), "Internet Error");
  EXPECT_EQ(messageAfter("download"), "Internet Error");
  FirebaseManager::Instance().open_firebase_storage = false;
  EXPECT_EQ(messageAfter("upload"), "Not Ready Yet");

  EXPECT_EQ(GameUser::GetMyDataWithJson(), record);
  EXPECT_EQ(inCloud("content"), backup);
}

TEST_F(CloudBackup, AnUploadCarriesThePresentRecordEvenWithoutARatingRecord) {
  world().store.setString("RateCtrlSaveDate", "");
  user().userName = "Newly named";
  upload();
  EXPECT_THAT(inCloud("content"), testing::HasSubstr("Newly named"));
}

TEST_F(CloudBackup, ADownloadThatDoesNotParseChangesNothing) {
  upload();
  const auto saveFile = engine::readFile(SaveFile::ofThisDevice().path());
  const std::string record = GameUser::GetMyDataWithJson();
  for (const char* content :
       {"garbage", R"({"UserInfo": "{}"})", R"({"UserInfo": "{\"GameM", "SdkUserInfo": ""})",
        R"({"UserInfo": "{}", "SdkUserInfo": ""})"}) {
    backend().exec(fmt::format("UPDATE objects SET content = '{}'", content));
    EXPECT_EQ(messageAfter("download"), "Download Failed") << content;
  }
  EXPECT_EQ(GameUser::GetMyDataWithJson(), record);
  EXPECT_EQ(engine::readFile(SaveFile::ofThisDevice().path()), saveFile);
}

/// A level won and a bundle bought after the backup, and the settings open again.
class OlderBackup : public CloudBackup {
 protected:
  OlderBackup() {
    upload();
    backedUp = {user().levelProcress, user().GameMoney, user().promoteTip};
    game.tap("options/close");
    askFor(game, "vantory_bundle_0001");
    pay(game);
    collect(game);
    game.tap("shopDialog/close");
    winALevelAndOpenTheSettings();
  }

  void winALevelAndOpenTheSettings() {
    Player player{game};
    player.playLevels();
    player.tap("game/back");
    player.tap("home/settings");
  }

  static std::tuple<int, int, int> progress() {
    return {user().levelProcress, user().GameMoney, user().promoteTip};
  }
  /// The backup's level, with the bundle: 1340 coins and 2 hints.
  std::tuple<int, int, int> restored() const {
    return {std::get<0>(backedUp), std::get<1>(backedUp) + 1340, std::get<2>(backedUp) + 2};
  }

  void confirmRestore() {
    game.tap("options/download");
    game.tap("restoreConfirm/restore");
    game.waitUntil([this] { return !game.sent("download_storage_successed").empty(); }, "the restore");
  }

  std::tuple<int, int, int> backedUp;
};

TEST_F(OlderBackup, AsksBeforeGoingBackAndKeepsThePresentProgressOnRequest) {
  const std::string record = GameUser::GetMyDataWithJson();
  game.tap("options/download");
  // A backup made minutes ago is dated as the device is.
  EXPECT_THAT(game.textOf("restoreConfirm/backup/progress"), testing::HasSubstr("LEVEL 30"));
  EXPECT_THAT(game.textOf("restoreConfirm/backup/progress"), testing::EndsWith("\nToday"));
  EXPECT_THAT(game.textOf("restoreConfirm/device/progress"), testing::HasSubstr("LEVEL 31"));
  EXPECT_THAT(game.textOf("restoreConfirm/device/progress"), testing::EndsWith("\nToday"));
  game.tap("restoreConfirm/keep");
  game.waitUntilGone("restoreConfirm");
  game.wait(1);
  EXPECT_EQ(GameUser::GetMyDataWithJson(), record);
  EXPECT_FALSE(game.shows("loading"));

  const engine::DateTime madeOn = world().clock.now();
  world().clock.jump(2 * engine::DateTime::secondsPerDay);
  game.tap("options/download");
  EXPECT_THAT(game.textOf("restoreConfirm/backup/progress"),
              testing::EndsWith(fmt::format("\n{} {}, {}", madeOn.format("%b"), madeOn.day, madeOn.year)));
  EXPECT_THAT(game.textOf("restoreConfirm/device/progress"), testing::EndsWith("\nToday"));
  game.tap("restoreConfirm/keep");
  game.waitUntilGone("restoreConfirm");
}

TEST_F(OlderBackup, WhatWasBoughtSinceComesBackOnceAcrossTheRestart) {
  ASSERT_FALSE(GameUser::fromJson(inCloud("CAST(content AS TEXT) ->> '$.UserInfo'")).value().firstShowRocket);
  confirmRestore();
  game.waitFor("loading");
  finishBoot(game);
  EXPECT_EQ(progress(), restored());
  EXPECT_TRUE(user().firstShowRocket) << "the bundle brings every booster";
  game.restart();
  EXPECT_EQ(progress(), restored());
  restoreUnasked(game);
  EXPECT_EQ(progress(), restored());
}

TEST_F(OlderBackup, WhatWasBoughtSinceComesBackOnceWhenTheGameIsKilledBeforeItsRestart) {
  confirmRestore();
  game.kill();
  EXPECT_EQ(progress(), restored());
  game.restart();
  EXPECT_EQ(progress(), restored());
}

TEST_F(OlderBackup, ABackupOfAnEarlierReleaseHoldsTheOrdersCollectedBeforeItWasTaken) {
  // Its record does not list its orders, and the earliest backups do not note their moment either.
  backend().exec(
      "UPDATE objects SET content = json_set(CAST(content AS TEXT), '$.UserInfo',"
      " json_remove(CAST(content AS TEXT) ->> '$.UserInfo', '$.grantedOrders') || '')");
  for (const bool noted : {true, false}) {
    SCOPED_TRACE(noted);
    if (!noted)
      backend().exec("UPDATE objects SET content = json_remove(CAST(content AS TEXT), '$.SavedAt')");
    game.tap("options/download");
    EXPECT_EQ(game.textOf("restoreConfirm/backup/progress").ends_with("Date unknown"), !noted);
    game.tap("restoreConfirm/restore");
    game.waitFor("loading");
    finishBoot(game);
    EXPECT_EQ(progress(), restored());
    // The restored record lists what it holds now, and a second restore grants nothing more.
    restoreUnasked(game);
    EXPECT_EQ(progress(), restored());
    winALevelAndOpenTheSettings();
  }
}

/// A device far behind its account's backup, but richer: the question says what the restore takes and
/// what it brings, where "more" would read as further along.
TEST(CloudRestore, TheQuestionNamesWhatTheRestoreTakesAwayAndWhatItBrings) {
  const TempDir services;
  int coins = 0;
  int hints = 0;
  int brilliance = 0;
  int inBank = 0;
  {
    auto phone = Game::atLevel(72, {.servicesDir = services.path()});
    std::tie(coins, hints, brilliance, inBank) =
        std::tuple(user().GameMoney, user().promoteTip, user().Brilliance, user().piggyBankMoney);
    signIn(phone, "Ann");
    phone.tap("options/upload");
    phone.wait(1);
    ASSERT_FALSE(phone.shows("net"));
  }
  const auto richer = [&](GameUser& player) {
    player.GameMoney = coins + 295;
    player.promoteTip = hints + 6;
  };
  auto tablet = Game::atLevel(16, {.edit = richer, .servicesDir = services.path()});
  const int behind = brilliance - user().Brilliance;
  const int banked = inBank - user().piggyBankMoney;
  signIn(tablet, "Ann");
  tablet.tap("options/download");
  EXPECT_EQ(
      tablet.textOf("restoreConfirm/text"),
      fmt::format("Restoring takes away 295 coins and 6 hints, and brings 56 levels, {} brilliance and {} "
                  "piggy bank coins.",
                  behind, banked));
  tablet.tap("restoreConfirm/restore");
  tablet.waitFor("loading");
  finishBoot(tablet);
  EXPECT_EQ(tablet.textOf("home/play"), "LEVEL 72");
  EXPECT_EQ(user().promoteTip, hints);
}

/// Coins, hints, hammers, rockets and bees.
std::array<int, 5> goods() {
  const GameUser& player = user();
  return {player.GameMoney, player.promoteTip, player.promoteHummer, player.promoteRocket, player.promotebEE};
}

TEST(CloudRestore, AnOrderIsGrantedOnceWhateverTheClockSaidWhenItWasCollected) {
  for (const double clockPutBack : {0.0, -double{engine::DateTime::secondsPerDay}}) {
    SCOPED_TRACE(clockPutBack);
    auto game = Game::atLevel(30, {.clock = {2025, 3, 14, 12}});
    askFor(game, "vantory_bundle_0001");
    pay(game);
    collect(game);
    game.tap("shopDialog/close");
    game.restart(clockPutBack);
    signIn(game, "Ann");
    const auto owned = goods();
    for (int round = 0; round < 3; ++round) {
      game.tap("options/upload");
      game.wait(1);
      game.tap("options/download");
      game.waitFor("loading");
      finishBoot(game);
      EXPECT_EQ(goods(), owned) << "round " << round;
      game.tap("home/settings");
    }
  }
}

/// A restored record of an earlier release lists, from then on, the orders that it was taken to hold, so that
/// a backup made of it later holds them too.
TEST(CloudRestore, ABackupMadeAfterRestoringOneOfAnEarlierReleaseHoldsItsOrders) {
  auto game = Game::atLevel(30);
  askFor(game, "vantory_0002");
  pay(game);
  collect(game);
  game.tap("shopDialog/close");
  game.wait(1);
  signIn(game, "Ann");
  const auto owned = goods();
  for (const bool earlierRelease : {true, false}) {
    SCOPED_TRACE(earlierRelease);
    game.tap("options/upload");
    game.wait(1);
    if (earlierRelease)
      service<LocalBackend>().database().exec(
          "UPDATE objects SET content = json_set(CAST(content AS TEXT), '$.UserInfo',"
          " json_remove(CAST(content AS TEXT) ->> '$.UserInfo', '$.grantedOrders') || '')");
    game.tap("options/download");
    game.waitFor("loading");
    finishBoot(game);
    EXPECT_EQ(goods(), owned);
    game.tap("home/settings");
  }
}

TEST(CloudRestore, ARecordOfAnEarlierReleaseHoldsWhatThisDeviceCollected) {
  // Collected by an earlier release, which noted neither the moment nor the goods.
  const auto earlierRelease = [](GameUser&) {
    world().store.setString(DataOrder::SaveName, R"({"orderList":[
        {"orderId":"a","produceName":"vantory_0002","status":3},
        {"orderId":"b","produceName":"vantory_piggy","status":3,"collectedAt":1741867200000}]})");
  };
  auto game = Game::atLevel(30, {.edit = earlierRelease});
  EXPECT_EQ(user().grantedOrders, (std::vector<std::string>{"a", "b"}));
  signIn(game, "Ann");
  const auto owned = goods();
  game.tap("options/upload");
  game.wait(1);
  game.tap("options/download");
  game.waitFor("loading");
  finishBoot(game);
  EXPECT_EQ(goods(), owned);

  // A backup without the bank's order gets what a full bank held then, the first one 1450.
  service<LocalBackend>().database().exec(
      "UPDATE objects SET content = json_set(CAST(content AS TEXT), '$.UserInfo',"
      " json_set(CAST(content AS TEXT) ->> '$.UserInfo', '$.grantedOrders', json('[\"a\"]')) || '')");
  restoreUnasked(game);
  EXPECT_EQ(user().GameMoney, owned[0] + 1450);
  EXPECT_EQ(user().piggyBankMaxValue, 2000);
}

TEST(CloudRestore, APiggyBankBoughtSinceTheBackupComesBackWithWhatItPaid) {
  for (const int inBank : {350, 0}) {
    SCOPED_TRACE(inBank);
    auto game = Game::atLevel(42, {.edit = [inBank](GameUser& player) { player.piggyBankMoney = inBank; }});
    signIn(game, "Ann");
    game.tap("options/upload");
    game.wait(1);
    game.tap("options/close");
    game.waitUntilGone("options");
    const int backedUp = user().GameMoney;
    buyAFullBank(game);
    ASSERT_EQ(user().GameMoney, backedUp + 1450);
    restoreUnasked(game);
    EXPECT_EQ(user().GameMoney, backedUp + 1450);
    EXPECT_EQ(user().piggyBankMoney, inBank) << "the bank is as it was backed up";
    EXPECT_EQ(user().piggyBankMaxValue, 2000);
  }
}

/// Restores from the settings, answering yes when asked; returns the backup's side of the question, or
/// nothing when none was asked.
std::string restoreAnsweringYes(Game& game) {
  game.tap("options/download");
  game.waitUntil([&] { return game.shows("restoreConfirm") || game.shows("loading"); }, "the restore");
  std::string asked;
  if (game.shows("restoreConfirm")) {
    asked = game.textOf("restoreConfirm/backup/progress");
    game.tap("restoreConfirm/restore");
    game.waitFor("loading");
  }
  finishBoot(game);
  return asked;
}

/// Signs in, lets the day's first start take the backup, and buys the product since. Returns the goods as
/// backed up.
std::array<int, 5> buySinceTheDaysBackup(Game& game, const std::string& product) {
  signIn(game, "Ann");
  game.tap("options/close");
  game.restart();
  game.wait(2);
  const auto backedUp = goods();
  askFor(game, product);
  pay(game);
  collect(game);
  game.tap("shopDialog/close");
  return backedUp;
}

/// The log has no check value, so any figure may be written into an order. A restore pays no more of a
/// kind than the product holds and never less than nothing, and its question shows what it then grants.
TEST(CloudRestore, AnOrderPaysAtMostWhatItsProductHoldsAndTheQuestionShowsWhatItGrants) {
  // In the order of `goods`, and what the bundle holds of each.
  const std::array<std::string_view, 5> kinds{"coins", "hints", "hammers", "rockets", "bees"};
  const std::array<int, 5> bundle{1340, 2, 2, 2, 10};
  struct Case {
    std::string_view kind;
    std::int64_t stored;
    int paid;
    bool asks;  ///< The restore then takes something away.
  };
  const Case cases[] = {{"coins", 2'000'000'000, 1340, false},
                        {"coins", -5000, 0, true},
                        {"bees", 1'000'000, 10, false},
                        {"hints", -7, 0, true},
                        {"rockets", 1, 1, true}};
  for (const auto& [kind, stored, paid, asks] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", kind, stored));
    auto game = Game::atLevel(30);
    auto expected = buySinceTheDaysBackup(game, "vantory_bundle_0001");
    auto log = nlohmann::json::parse(world().store.getString(DataOrder::SaveName));
    log["orderList"][0]["granted"][std::string(kind)] = stored;
    world().store.setString(DataOrder::SaveName, log.dump());
    game.restart();

    game.tap("home/settings");
    const std::string asked = restoreAnsweringYes(game);

    const auto changed = static_cast<std::size_t>(std::ranges::find(kinds, kind) - kinds.begin());
    for (std::size_t i = 0; i < kinds.size(); ++i) expected[i] += i == changed ? paid : bundle[i];
    EXPECT_EQ(goods(), expected);
    EXPECT_EQ(!asked.empty(), asks);
    if (asks) {
      // On a line of its own, or first on a line that it shares.
      const std::string figure = fmt::format("\n{} {}", engine::withThousands(expected[changed]), kind);
      EXPECT_THAT(asked, testing::HasSubstr(figure));
    }
  }
}

/// Orders copied or made up in the log: a receipt pays once however often the log lists it, and an order of a
/// product that is not on sale, or one that this device never collected, pays nothing.
TEST(CloudRestore, AnOrderListedTwiceInTheLogPaysOnce) {
  const std::array<int, 5> bundle{1340, 2, 2, 2, 10};
  const std::function<void(nlohmann::json & orders)> edits[] = {
      [](nlohmann::json& orders) { orders.push_back(orders[0]); },
      [](nlohmann::json& orders) {
        orders.push_back(orders[0]);
        orders.back()["orderId"] = "made up";
        orders.back()["produceName"] = "vantory_bundle_0099";
      },
      [](nlohmann::json& orders) {
        orders.push_back(orders[0]);
        orders.back()["orderId"] = "made up";
      },
  };
  for (std::size_t edit = 0; edit < std::size(edits); ++edit) {
    SCOPED_TRACE(edit);
    auto game = Game::atLevel(30);
    auto expected = buySinceTheDaysBackup(game, "vantory_bundle_0001");
    auto log = nlohmann::json::parse(world().store.getString(DataOrder::SaveName));
    edits[edit](log["orderList"]);
    world().store.setString(DataOrder::SaveName, log.dump());
    game.restart();
    game.tap("home/settings");
    EXPECT_EQ(restoreAnsweringYes(game), "");
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += bundle[i];
    EXPECT_EQ(goods(), expected);
  }
}

/// The goods that the game noted under their check value prove an order collected here, where the device's
/// record no longer lists it, as one refused and begun again.
TEST(CloudRestore, AnOrderThatTheGameNotedPaysAgainWhereTheDevicesRecordDoesNotListIt) {
  auto game = Game::atLevel(30);
  auto expected = buySinceTheDaysBackup(game, "vantory_bundle_0001");
  user().grantedOrders->clear();
  GameUser::Save();
  game.tap("home/settings");
  restoreAnsweringYes(game);
  const std::array<int, 5> bundle{1340, 2, 2, 2, 10};
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += bundle[i];
  EXPECT_EQ(goods(), expected);
}

/// A later release may give a product more. An order collected before keeps what it paid then, which no
/// product held more of.
TEST(CloudRestore, AnOrderKeepsWhatItPaidWhenItsProductHoldsMoreByTheRestore) {
  struct Case {
    const char* product;
    void (*release)(StoreItem& item);
    std::array<int, 5> paid;  ///< Coins, hints, hammers, rockets and bees.
  };
  const Case cases[] = {
      {IAPManager::M_Coin_Pack, [](StoreItem& item) { item.coinValue = 1500; }, {1340, 0, 0, 0, 0}},
      {IAPManager::Big_Bundle,
       [](StoreItem& item) {
         item.items = {3, 3, 4, 12};
       },
       {1340, 2, 2, 2, 10}},
  };
  for (const auto& [product, release, paid] : cases) {
    SCOPED_TRACE(product);
    auto game = Game::atLevel(30);
    auto expected = buySinceTheDaysBackup(game, product);
    auto& catalogue = world().state<VelmoraGame::Catalogue>().items;
    release(*std::ranges::find(catalogue, product, &StoreItem::storeId));
    game.tap("home/settings");
    EXPECT_EQ(restoreAnsweringYes(game), "");
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += paid[i];
    EXPECT_EQ(goods(), expected);
  }
}

/// What a bank's order pays again is what that bank held when it was bought: a first bank 1450, whatever the
/// log is edited to say, and a bank bought upgraded 2000, even as the first in the log (as on a device that
/// restored an upgraded record). An order without its check, as the release before noted it, or with one that
/// fails, pays what the log itself shows: the first capacity for its first bank.
TEST(CloudRestore, APiggyBankPaysAgainWhatItHeldWhenBoughtWhateverTheLogIsEditedToSay) {
  const auto coinsTo = [](int coins) {
    return [coins](nlohmann::json& order) { order["granted"]["coins"] = coins; };
  };
  const auto noCheck = [](nlohmann::json& order) { order.erase("grantedCheck"); };
  const struct {
    const char* edit;
    int capacity;
    std::function<void(nlohmann::json& order)> change;
    int paid;
  } cases[] = {{"1450 edited to 2000", 1450, coinsTo(2000), 1450},
               {"1450 edited to a million", 1450, coinsTo(1'000'000), 1450},
               {"1450 without its check", 1450, noCheck, 1450},
               {"2000 as it was", 2000, nullptr, 2000},
               {"2000 edited to a million", 2000, coinsTo(1'000'000), 1450}};
  for (const auto& [edit, capacity, change, paid] : cases) {
    SCOPED_TRACE(edit);
    auto game = Game::atLevel(42, {.edit = [capacity](GameUser& player) {
                                player.piggyBankLevel = capacity > 1450 ? 2 : 1;
                                player.piggyBankMaxValue = capacity;
                              }});
    // The day's first start takes the backup, and the start after the edit takes none.
    signIn(game, "Ann");
    game.tap("options/close");
    game.restart();
    game.wait(2);
    const int backedUp = user().GameMoney;
    buyAFullBank(game);
    ASSERT_EQ(user().GameMoney, backedUp + capacity);
    if (change) {
      auto log = nlohmann::json::parse(world().store.getString(DataOrder::SaveName));
      change(log["orderList"][0]);
      world().store.setString(DataOrder::SaveName, log.dump());
      game.restart();
    }
    game.tap("home/settings");
    restoreAnsweringYes(game);
    EXPECT_EQ(user().GameMoney, backedUp + paid);
  }
}

TEST(CloudRestore, AReceiptThatTheStoreReportsAgainAfterARestorePaysNothingMore) {
  auto game = Game::atLevel(30);
  signIn(game, "Ann");
  game.tap("options/upload");
  game.wait(1);
  game.tap("options/close");
  // The store reports the purchase again at each start, as if the game had not confirmed it.
  askFor(game, "vantory_0002");
  game.tap("sheet/buy");
  const auto ledger = world().options.dataDir / "store_ledger.json";
  game.waitUntil([&] { return std::filesystem::exists(ledger); }, "the charge");
  const std::string unconfirmed = *engine::readFile(ledger);
  collect(game);
  game.tap("shopDialog/close");
  const auto owned = goods();
  for (int restore = 0; restore < 2; ++restore) {
    engine::writeFileAtomically(ledger, unconfirmed);
    restoreUnasked(game);
    game.wait(1);
    EXPECT_FALSE(game.shows("payResult"));
    EXPECT_EQ(goods(), owned) << "restore " << restore;
  }
  engine::writeFileAtomically(ledger, unconfirmed);
  game.restart();
  EXPECT_FALSE(game.shows("payResult"));
  EXPECT_EQ(goods(), owned);
}

TEST_F(OlderBackup, APurchaseThatArrivesWhileTheQuestionIsOpenIsGrantedOnce) {
  game.tap("options/download");
  game.waitFor("restoreConfirm");
  // The store reports a purchase made a moment ago; its result opens beneath the question.
  IAPManager::Instance().ProcessPurchase({"vantory_0001", "late"});
  game.waitFor("payResult");
  game.tap("restoreConfirm/restore");
  game.waitFor("loading");
  finishBoot(game);
  collect(game);
  const auto [level, coins, hints] = restored();
  EXPECT_EQ(progress(), std::tuple(level, coins + 240, hints));
  game.restart();
  EXPECT_FALSE(game.shows("payResult"));
  EXPECT_EQ(progress(), std::tuple(level, coins + 240, hints));
}

TEST_F(CloudBackup, ARestoreThatCannotBeSavedSaysSoAndChangesNothing) {
  upload();
  user().levelProcress += 3;
  user().addMoney(500);
  GameUser::Save();
  world().store.flush();
  const std::string record = GameUser::GetMyDataWithJson();
  const auto saveFile = engine::readFile(SaveFile::ofThisDevice().path());
  game.tap("options/download");
  game.waitFor("restoreConfirm");
  expectLoggedError("Cannot write the store");
  {
    const FullDisk full;
    game.tap("restoreConfirm/restore");
    game.waitFor("net");
  }
  EXPECT_EQ(game.textOf("net/text"), "Local Save Error");
  game.tap("net/ok");
  game.wait(1);
  EXPECT_FALSE(game.shows("loading"));
  EXPECT_EQ(GameUser::GetMyDataWithJson(), record);
  EXPECT_EQ(engine::readFile(SaveFile::ofThisDevice().path()), saveFile);
  const auto progress = std::tuple(user().levelProcress, user().GameMoney);
  game.kill();
  EXPECT_EQ(std::tuple(user().levelProcress, user().GameMoney), progress);
  game.wait(2);
  EXPECT_FALSE(game.sent("upload_storage_successed").empty())
      << "the device's copy is not ahead of its record";
}

TEST_F(CloudBackup, AfterARestoreTheDeviceBacksUpWhatItRestoredEvenWhenKilledBeforeItsCopyWasWritten) {
  // The account's backup goes back behind this device's last upload, as another device of it can make it.
  upload();
  backend().exec("CREATE TABLE earlier AS SELECT * FROM objects");
  const std::filesystem::path saveFile = SaveFile::ofThisDevice().path();
  for (const bool killedFirst : {false, true}) {
    SCOPED_TRACE(killedFirst ? "killed before the device's copy was written" : "left alone");
    game.tap("options/close");
    Player{game}.playLevels();
    game.tap("game/back");
    game.tap("home/settings");
    upload();
    backend().exec("DELETE FROM objects; INSERT INTO objects SELECT * FROM earlier");
    const std::string ahead = engine::readFile(saveFile).value();
    // A folder in the way keeps the restore from writing the device's copy, as a kill just after its
    // store write would.
    if (killedFirst) {
      std::filesystem::remove(saveFile);
      std::filesystem::create_directories(saveFile / "in the way");
    }
    game.tap("options/download");
    game.tap("restoreConfirm/restore");
    game.waitUntil([this] { return !game.sent("download_storage_successed").empty(); }, "the restore");
    EXPECT_NE(std::filesystem::exists(SaveFile::ofThisDevice().backup().path()), !killedFirst);
    const int restored = user().levelProcress;
    game.kill();
    if (killedFirst) {
      std::filesystem::remove_all(saveFile);
      ASSERT_TRUE(engine::writeFileAtomically(saveFile, ahead));
    }
    ASSERT_EQ(user().levelProcress, restored);
    game.tap("home/settings");
    upload();
    EXPECT_EQ(inCloud("metadata ->> 'classicLevel'"), std::to_string(restored));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::ofThisDevice().backup().path()));
  }
}

TEST_F(CloudBackup, ABackupAsFarOnAsksBeforeItTakesWhatWasEarnedSince) {
  upload();
  struct Case {
    const char* shown;  ///< On this device's side of the question.
    void (*earn)(GameUser&);
  };
  const Case cases[] = {
      {"1,777 coins", [](GameUser& player) { player.GameMoney = 1777; }},
      {"9 hints", [](GameUser& player) { player.promoteTip = 9; }},
      {"9 hammers", [](GameUser& player) { player.promoteHummer = 9; }},
      {"9 rockets", [](GameUser& player) { player.promoteRocket = 9; }},
      {"9 bees", [](GameUser& player) { player.promotebEE = 9; }},
      {"Quote hints: 9", [](GameUser& player) { player.quoteTips = 9; }},
      {"Quotes solved: 9", [](GameUser& player) { player.quoteLevelProcess = 9; }},
      {"No ads", [](GameUser& player) { player.removeAD = true; }},
      {"Piggy bank: 900 coins", [](GameUser& player) { player.piggyBankMoney = 900; }},
      {"Pupas: 12", [](GameUser& player) { player.InActivityCollectPupa = 12; }},
      {"Butterflies: 1", [](GameUser& player) { ++player.ActivityCollectButterfly; }},
      {"Butterflies: 1", [](GameUser& player) { player.forestButterflyId.push_back(4); }},
      // Settled and not yet collected: the device keeps its race, which pays no more.
      {"Race prize: 50 coins", [](GameUser& player) { player.coinGiftNum = 50; }},
      {"Race prize: 2 rockets", [](GameUser& player) { player.rocketGiftNum = 2; }},
      {"Race prize: 5 hints, 3 hammers, 10 bees",
       [](GameUser& player) {
         player.hintGiftNum = 5;
         player.hammerGiftNum = 3;
         player.beeGiftNum = 10;
       }},
  };
  for (const auto& [shown, earn] : cases) {
    SCOPED_TRACE(shown);
    const GameUser before = user();
    earn(user());
    GameUser::Save();
    const std::string record = GameUser::GetMyDataWithJson();
    game.tap("options/download");
    game.waitFor("restoreConfirm");
    EXPECT_THAT(game.textOf("restoreConfirm/device/progress"), testing::HasSubstr(shown));
    EXPECT_NE(game.textOf("restoreConfirm/backup/progress"), game.textOf("restoreConfirm/device/progress"));
    game.tap("restoreConfirm/keep");
    game.waitUntilGone("restoreConfirm");
    EXPECT_EQ(GameUser::GetMyDataWithJson(), record);
    user() = before;
    GameUser::Save();
  }
}

TEST_F(CloudBackup, AdRemovalBoughtSinceTheBackupStaysWithoutAQuestion) {
  upload();
  game.tap("options/close");
  askFor(game, "vantory_remove_ads");
  pay(game);
  collect(game);
  game.tap("shopDialog/close");
  ASSERT_TRUE(user().removeAD);
  restoreUnasked(game);
  EXPECT_TRUE(user().removeAD);
  game.restart();
  EXPECT_TRUE(user().removeAD);
}

TEST_F(CloudBackup, ADeviceThatHasUploadedBeforeStillRespectsABetterBackup) {
  upload();
  backend().exec("UPDATE objects SET metadata = json_set(metadata, '$.quoteLevel', '3')");
  EXPECT_EQ(messageAfter("upload"), "Local Save Error");
}

TEST_F(CloudBackup, TheFirstStartOfADayUploadsSilentlyAndIsNotRetried) {
  game.restart();
  game.wait(2);
  ASSERT_THAT(game.sent("upload_storage_successed"), SizeIs(1));
  EXPECT_EQ(game.sent("upload_storage_successed")[0]["upload_type"], "daily");

  engine::writeFileAtomically(game.options().servicesDir / "faults.json", R"({"cloud.upload": "fail"})");
  game.restart(engine::DateTime::secondsPerDay);
  game.wait(2);
  EXPECT_THAT(game.sent("upload_storage_failed"), SizeIs(1));
  EXPECT_FALSE(game.shows("net"));
  game.restart();
  game.wait(2);
  EXPECT_THAT(game.sent("upload_storage_failed"), IsEmpty());
}

TEST_F(CloudBackup, DeletingTheLocalDataDeletesTheUploadedCopyToo) {
  upload();
  for (const char* button :
       {"options/delete", "deleteConfirm/yes", "deleteNotice/ok", "deleteCountdown/exit"})
    game.tap(button);
  EXPECT_FALSE(SaveFile::ofThisDevice().load("UserInfo"));
}

TEST_F(CloudBackup, EveryTwelfthWinRefreshesTheSummary) {
  upload();
  user().uploadMetaDataLevelProgress = 11;
  user().passLevel(user().levelProcress);
  game.wait(1);
  EXPECT_EQ(inCloud("metadata ->> 'classicLevel'"), "30");
}

TEST(SocialLogin, PaysOnceAndOutlastsARestartButNotALogout) {
  auto game = Game::atLevel(30);
  const int coins = user().GameMoney;
  game.tap("home/signIn");
  game.tap("login/signIn");
  game.tap("sheet/cancel");
  EXPECT_EQ(game.textOf("net/text"), "Login Failed");
  game.tap("net/ok");
  game.tap("login/close");
  EXPECT_EQ(user().GameMoney, coins);

  signIn(game, "Ann");
  const std::string id = user().facebookUserID;
  game.restart();
  EXPECT_EQ(game.textOf("home/signIn"), "SIGN OUT");
  game.tap("home/signIn");
  game.restart();
  EXPECT_EQ(game.textOf("home/signIn"), "SIGN IN");
  EXPECT_EQ(user().facebookUserID, id);

  game.tap("home/signIn");
  game.tap("sheet/ann");
  game.wait(2);
  EXPECT_TRUE(FacebookSDKManager::Instance().isLogin);
  EXPECT_EQ(user().facebookUserID, id);
  EXPECT_EQ(user().GameMoney, coins + 300);
}

TEST(SocialLogin, ASessionThatCannotBeReadIsKeptAsideWhenTheNextLoginIsSaved) {
  auto game = Game::atLevel(30);
  const auto session = world().options.dataDir / "social_session.json";
  const std::string damaged = R"({"userId": "1004)";
  engine::writeFileAtomically(session, damaged);
  game.restart();
  signIn(game, "Ann");
  EXPECT_EQ(engine::readFile(session.native() + ".unreadable-1"), damaged);
  EXPECT_TRUE(engine::readFile(session).value_or("").starts_with(R"({"userId")"));
}

TEST(SocialLogin, TheAccountsNameIsStoredCutToSixteenCharacters) {
  auto game = Game::atLevel(30);
  signIn(game, "Annabella Montgomery");
  FacebookSDKManager& social = FacebookSDKManager::Instance();
  social.GetMyInfo([&social](const std::string& json) { social.GetMyInfoCallBack(json); });
  game.wait(1);
  EXPECT_EQ(user().facebookUserName, "Annabella Montg*");
}

TEST(SocialLogin, ThePromptLeadsToTheLoginAndFreesThePopUpSlot) {
  auto game = Game::atLevel(41, {.edit = [](GameUser& player) { player.isShouldShowFBLoginGuide = true; }});
  game.tap("loginPrompt/getIt");
  game.tap("login/close");
  game.waitUntilGone("login");
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::Free);
  EXPECT_EQ(ui().UIStack.top(), "UIHome");
}

/// A restore takes the backup's record, whose days say less than this device knows: what this device settled
/// since the backup was taken is not paid again.
TEST(CloudRestore, WhatThisDeviceSettledSinceTheBackupIsNotPaidAgain) {
  const engine::DateTime saturday{2025, 3, 15, 13};
  auto game = Game::atLevel(70, {.clock = saturday});
  ASSERT_TRUE(user().isInChampionshipSpellOut);
  game.tap("racePoster/close");
  Player{game}.takeDailyGift();
  signIn(game, "Ann");
  game.tap("options/upload");
  game.wait(1);
  game.tap("options/close");
  // Monday: the race ends and pays, and the day's gift and login day are taken. The day's own backup fails,
  // so that Saturday's is the one restored.
  engine::writeFileAtomically(game.options().servicesDir / "faults.json", R"({"cloud.upload": "fail"})");
  game.restart(static_cast<double>(engine::DateTime{2025, 3, 17, 12}.secondsSince(world().clock.now())));
  ASSERT_TRUE(game.shows("raceResult"));
  game.tap("raceResult/continue");
  game.tap("raceRewards/collect");
  game.waitUntilGone("raceRewards");
  Player{game}.takeDailyGift();
  const int coins = user().GameMoney;
  const int loginDays = user().loginDaysAccum;
  game.tap("home/settings");
  restoreAnsweringYes(game);
  EXPECT_FALSE(game.shows("home/dailyGift")) << "today's gift was taken";
  EXPECT_FALSE(game.shows("raceResult")) << "the race of the weekend was paid";
  EXPECT_EQ(user().coinGiftNum, 0);
  EXPECT_EQ(user().loginDaysAccum, loginDays - 1) << "the backup's, this device's Monday not counted again";
  EXPECT_LE(user().GameMoney, coins);
}
