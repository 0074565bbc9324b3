/*
 * Runs several devices against one services folder and checks what passes between them: progress,
 * names on the boards, purchases and settled periods. A device usually lives in its own block, so
 * its game ends before the next one starts and user() then means the next device's player. The
 * usual path is to sign in and upload on the first device, then sign in, download and finish the
 * boot on the second. The last test keeps the data folders as well, so that the same devices can
 * come back.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "online/boards/LeadBoardData.h"
#include "services/local/backend/LocalBackend.h"
#include "tests/support/Game.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"
#include "tools/driver/Shopping.h"
#include "tools/driver/Start.h"

using namespace onlinePlay;
using testing::SizeIs;

namespace {

/// Devices take turns on one services folder.
class TwoDevices : public testing::Test {
 protected:
  // Each device gets its own seed, 1 for the first and 2 for the second, while the services folder
  // is the same for all devices of a test. That folder is what lets them see each other.
  Game device(int level, const std::string& name, engine::DateTime clock = day::quiet) {
    const auto christen = [name](GameUser& player) { player.userName = name; };
    return Game::atLevel(
        level, {.edit = christen, .clock = clock, .seed = ++devices_, .servicesDir = services_.path()});
  }

  void keepsWhatItBought(engine::DateTime tabletClock);

  static void signInAndUpload(Game& game, const std::string& account) {
    signIn(game, account);
    game.tap("options/upload");
    game.wait(1);
  }

 private:
  TempDir services_;
  std::uint64_t devices_ = 0;
};

}  // namespace

TEST_F(TwoDevices, ProgressMovesToASecondDeviceWhichCannotOverwriteItFirst) {
  int coins = 0;
  {
    auto phone = device(30, "Ann");
    // By the time the phone has signed in and uploaded, its balance must have grown by exactly
    // 300. The same sum is expected on the tablet after the download.
    coins = user().GameMoney + 300;
    openOnlineBoards(phone);
    phone.waitFor("alltime_world/row");
    phone.restart();
    signInAndUpload(phone, "ann");
    EXPECT_EQ(user().GameMoney, coins);
    EXPECT_THAT(phone.sent("upload_storage_successed"), SizeIs(1));
  }
  auto tablet = device(9, "You");
  signInAndUpload(tablet, "ann");
  // A device at level 9 may not replace the backup of level 30. It has to download first.
  EXPECT_EQ(tablet.textOf("net/text"), "Local Save Error");
  tablet.tap("net/ok");

  tablet.tap("options/download");
  tablet.waitFor("loading");
  finishBoot(tablet);
  EXPECT_EQ(tablet.textOf("home/play"), "LEVEL 30");
  EXPECT_EQ(tablet.textOf("home/signIn"), "SIGN OUT");
  EXPECT_EQ(std::tie(user().GameMoney, user().userName), std::tuple(coins, "Ann"));

  Player{tablet}.playLevels();
  tablet.restart();
  EXPECT_EQ(tablet.textOf("home/play"), "LEVEL 31");
  openOnlineBoards(tablet);
  tablet.waitFor("alltime_world/row");
  EXPECT_THAT(rowsOf(BoardId::AlltimeWorld), SizeIs(2));
}

TEST_F(TwoDevices, TwoPlayersMeetOnTheWorldBoardAndAmongFriends) {
  {
    auto first = device(30, "Ann");
    signInAndUpload(first, "ann");
    first.tap("options/close");
    openOnlineBoards(first);
    first.waitFor("alltime_world/row");
  }
  auto second = device(12, "Bob");
  signIn(second, "bob");
  second.tap("options/close");
  openOnlineBoards(second);
  for (const std::string scope : {"world", "friend"}) {
    second.tap("allTimeScopes/" + scope);
    std::vector<std::string> names;
    // Waiting for one row shows that the list has been filled, and its parent then gives all rows
    // in order. Ann at level 30 stands above Bob at level 12.
    for (const Node* row : second.waitFor(fmt::format("alltime_{}/row", scope)).parent()->children())
      names.push_back(row->find("name")->get<Text>()->text);
    EXPECT_THAT(names, testing::ElementsAre("Ann", "Bob")) << scope;
  }
}

TEST_F(TwoDevices, FriendsSeeTheNameThatAPlayerChoseAfterBackingUp) {
  {
    auto first = device(30, "You");
    signInAndUpload(first, "ann");
    first.tap("options/close");
    first.tap("home/profile");
    first.tap("profile/rename");
    first.tap("nameEditor/name");
    // The text is added to the name already in the field: "You" and "ng Ann" make "Young Ann". The
    // upload came before this, so the board cannot take the new name from the backup.
    first.type("ng Ann");
    first.tap("nameEditor/confirm");
    first.waitUntilGone("nameEditor");
    first.wait(2);
  }
  auto second = device(12, "Bob");
  signIn(second, "bob");
  second.tap("options/close");
  openOnlineBoards(second);
  second.tap("allTimeScopes/friend");
  std::vector<std::string> names;
  for (const Node* row : second.waitFor("alltime_friend/row").parent()->children())
    names.push_back(row->find("name")->get<Text>()->text);
  EXPECT_THAT(names, testing::ElementsAre("Young Ann", "Bob"));
}

TEST_F(TwoDevices, ADeviceKeepsWhatItBoughtWhenItTakesOverABetterBackup) {
  // The tablet's clock is ahead of the phone's or behind it, by the hours that a wrong clock or a purchase
  // before the phone's backup would put between them.
  for (const int hours : {1, -2}) {
    SCOPED_TRACE(hours);
    keepsWhatItBought(engine::DateTime{2025, 3, 15, 12}.addSeconds(hours * 3600));
  }
}

void TwoDevices::keepsWhatItBought(engine::DateTime tabletClock) {
  int coins = 0;
  {
    auto phone = device(30, "Ann", {2025, 3, 15, 12});
    signInAndUpload(phone, "ann");
    coins = user().GameMoney;
  }
  auto tablet = device(9, "You", tabletClock);
  askFor(tablet, "vantory_0002");
  pay(tablet);
  collect(tablet);
  tablet.tap("shopDialog/close");
  signIn(tablet, "ann");
  tablet.tap("options/download");
  tablet.waitFor("loading");
  finishBoot(tablet);
  EXPECT_EQ(tablet.textOf("home/play"), "LEVEL 30");
  // The balance is the phone's plus the tablet's purchase; the tablet's own earlier coins are
  // gone. The check after the restart makes sure that the order is not granted a second time.
  EXPECT_EQ(user().GameMoney, coins + 1340);
  tablet.restart();
  EXPECT_EQ(user().GameMoney, coins + 1340);
}

/// The periods are the device's, and a new one knows none: the backup's record tells it how far the days of
/// its device reached, and none of them pays again.
TEST_F(TwoDevices, ARestoreOntoANewDevicePaysNoPeriodThatTheBackupsDeviceSettled) {
  const engine::DateTime sunday = day::race.addDays(1);
  {
    auto phone = device(74, "Ann", day::race);
    for (const engine::DateTime& start : {day::race, sunday, day::race.addDays(2)}) {
      // A restart takes a span of seconds, not a date, so the target is turned into its distance
      // from the current clock.
      phone.restart(static_cast<double>(start.secondsSince(world().clock.now())));
      if (phone.shows("racePoster")) phone.tap("racePoster/close");
      if (phone.shows("raceResult")) {
        phone.tap("raceResult/continue");
        phone.tap("raceRewards/collect");
        phone.waitUntilGone("raceRewards");
      }
      Player{phone}.takeDailyGift();
    }
    ASSERT_FALSE(user().isInChampionshipSpellOut) << "the race of the weekend was paid";
    signInAndUpload(phone, "ann");
  }
  // The phone was last used a day later than this, so the tablet restores a record that is ahead
  // of its own clock. It must still find the day's gift taken and the race settled.
  auto tablet = device(9, "You", sunday);
  signIn(tablet, "ann");
  tablet.tap("options/download");
  tablet.waitFor("loading");
  finishBoot(tablet);
  ASSERT_EQ(tablet.textOf("home/play"), "LEVEL 74");
  tablet.restart();
  EXPECT_FALSE(user().isInChampionshipSpellOut) << "the phone raced this weekend";
  EXPECT_FALSE(tablet.shows("home/dailyGift")) << "and took today's gift";
  // A day later the race would pay out, had the tablet entered it on its own account.
  tablet.restart(static_cast<double>(day::race.addDays(2).secondsSince(world().clock.now())));
  EXPECT_FALSE(tablet.shows("raceResult"));
  EXPECT_EQ(user().coinGiftNum, 0);
}

namespace {

/// The coins of the record in the backup.
int coinsInCloud() {
  return service<LocalBackend>()
      .database()
      .execAndGet("SELECT (CAST(content AS TEXT) ->> '$.UserInfo') ->> '$.GameMoney' FROM objects")
      .getInt();
}

/// Restores, answering the question if there is one, and returns the coins held after the restart.
int restore(Driver& game) {
  game.tap("home/settings");
  game.tap("options/download");
  // The restore may start at once or ask first, so the wait accepts either. The question must be
  // ready to be tapped, not merely visible.
  game.waitUntil([&] { return game.shows("loading") || game.canTap("restoreConfirm/restore"); },
                 "the restore");
  if (game.shows("restoreConfirm")) game.tap("restoreConfirm/restore");
  game.waitFor("loading");
  finishBoot(game);
  return user().GameMoney;
}

void buy(Driver& game) {
  askFor(game, "vantory_0002");
  pay(game);
  collect(game);
  game.tap("shopDialog/close");
  game.waitUntilGone("shopDialog");
}

}  // namespace

TEST(RestoreChain, EachDevicesOrdersAreGrantedOnceAsBackupsPassBetweenThem) {
  const TempDir folder;
  // The first life writes the device's record; later ones start on what the last one left.
  const auto setupOf = [&](const char* device, int level) {
    const auto data = folder / device;
    const auto services = folder / "services";
    // Once the device's folder exists the level is ignored, which is why the loop at the end can
    // pass 0. Later lives start an hour after the first.
    if (!std::filesystem::exists(data))
      return prepare({.level = level, .clock = day::quiet, .servicesDir = services}, data);
    return Driver::Setup{.dataDir = data, .servicesDir = services, .clock = day::quiet.addSeconds(3600)};
  };
  {
    Driver phone{setupOf("phone", 30)};
    finishBoot(phone);
    buy(phone);
    signIn(phone, "ann");
    phone.tap("options/upload");
    phone.wait(1);
  }
  {
    // Its first start signed in makes the day's upload, which the later ones of the day do not repeat.
    Driver phone{setupOf("phone", 30)};
    finishBoot(phone);
    phone.waitUntil([] { return !user().lastUploadDay.empty(); }, "the day's upload");
    phone.wait(1);
  }
  {
    // The tablet holds its own order, which the phone's backup does not list.
    Driver tablet{setupOf("tablet", 9)};
    finishBoot(tablet);
    buy(tablet);
    signIn(tablet, "ann");
    tablet.tap("options/close");
    // Read before the restore, while the backup is still the phone's. The tablet must end with
    // that sum plus the 1340 coins of its own order.
    const int backedUp = coinsInCloud();
    EXPECT_EQ(restore(tablet), backedUp + 1340);
    tablet.tap("home/settings");
    tablet.tap("options/upload");
    tablet.wait(1);
    ASSERT_FALSE(tablet.shows("net")) << tablet.textOf("net/text");
    ASSERT_EQ(coinsInCloud(), user().GameMoney);
  }
  for (const char* device : {"phone", "tablet", "phone"}) {
    SCOPED_TRACE(device);
    // The backup is the tablet's, and lists both orders: neither device grants its own again.
    Driver game{setupOf(device, 0)};
    finishBoot(game);
    // Read again in each round and after the boot, because a start while signed in may itself
    // upload.
    const int backedUp = coinsInCloud();
    EXPECT_EQ(restore(game), backedUp);
    EXPECT_THAT(user().grantedOrders.value_or(std::vector<std::string>{}), SizeIs(2));
  }
}
