/*
 * Checks how FirebaseManager gets its remote values from files in the game's services directory.
 * Tests overwrite those files or write faults.json, restart the game so that they are read again,
 * and look at the fields of the single manager instance. The cases run from an ordinary boot and
 * an offline one to damaged copies, malformed values and a failed dependency check.
 */
#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "online/FirebaseManager.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"

namespace {

const FirebaseManager& remote() { return FirebaseManager::Instance(); }

void write(const Game& game, const char* file, std::string_view text) {
  engine::writeFileAtomically(game.options().servicesDir / file, text);
}

TEST(RemoteConfig, TheShippedValuesArriveDuringTheBootAndOutlastTheNetwork) {
  // The boot is not awaited here, so the test can see that the values arrive while the loading
  // screen is still up.
  auto game = Game::atLevel(12, {.boot = false});
  game.waitUntil([] { return remote().load_config_done; }, "the remote values");
  EXPECT_TRUE(game.shows("loading"));
  write(game, "faults.json", R"({"offline": true})");
  // The first pass looks at the values from the first boot, the second at those after a restart
  // with the offline fault on file.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(remote().isactivity && remote().open_spell_out_android && remote().open_firebase_storage &&
                remote().show_New_Leadboard);
    game.restart();
  }
}

TEST(RemoteConfig, ACopyCutShortAtTheFirstStartIsShippedAfresh) {
  auto game = Game::atLevel(12);
  // Dereferences the result of the read at once, so each path listed below must exist among the
  // shipped services.
  const auto shipped = [](const char* file) {
    return *engine::readFile(world().resources.root() / "services" / file);
  };
  // The kinds of damage differ on purpose: emptied files, JSON, CSV and PNG data cut off part way,
  // and a picture of the right kind of name but with nothing except zero bytes.
  const std::pair<const char*, std::string> cut[] = {
      {"game_config.json", ""},
      {"ad_config.json", shipped("ad_config.json").substr(0, 40)},
      {"content/velmora/lexmarrow/ta_keys.json", "[\"level_"},
      {"content/velmora/lexmarrow/ta_version.txt", ""},
      {"content/velmora/services_remote_config/com.velmora.lexmarrow.csv",
       shipped("content/velmora/services_remote_config/com.velmora.lexmarrow.csv").substr(0, 50)},
      {"content/remote_config/icon/lilyhop.png",
       shipped("content/remote_config/icon/lilyhop.png").substr(0, 900)},
      {"content/velmora/com.velmora.lilyhop/card.png", std::string(4096, '\0')},
  };
  for (const auto& [file, text] : cut) write(game, file, text);
  game.restart();

  EXPECT_TRUE(remote().open_spell_out_android && remote().show_New_Leadboard && remote().isactivity);
  for (const auto& [file, text] : cut) {
    const auto copy = game.options().servicesDir / file;
    EXPECT_EQ(engine::readFile(copy), shipped(file)) << file;
    // The damaged text is not thrown away: it is kept beside the fresh copy under the added
    // suffix.
    EXPECT_EQ(engine::readFile(copy.native() + ".unreadable-1"), text) << file;
  }
}

TEST(RemoteConfig, MissingAndMalformedValuesCountAsTheirDefaults) {
  auto game = Game::atLevel(12);
  write(game, "game_config.json", R"({"Quote_Game": "perhaps", "GET_COUNTRY": "here", "update_version": 3,
      "fa_valuable_top30": 49.9, "AdLTV_OneDay_Top10Percent": 2})");
  game.restart();
  EXPECT_TRUE(remote().firebase_quoto_game);
  // The default used on loading is not the field's initial value: isactivity is false here, but
  // stays true when the dependency check fails and nothing is loaded.
  EXPECT_FALSE(remote().isactivity);
  EXPECT_EQ(remote().get_country, 0);
  EXPECT_EQ(remote().need_Update, "");
  // A fraction given for a whole number is cut, not rounded: 49.9 becomes 49.
  EXPECT_EQ(remote().hightValue, 49);
  EXPECT_EQ(remote().AdLTV_OneDay_Top10Percent, 2);
  // This key is absent from the file. The expected default is 0.64 in float precision, widened to
  // double, so a plain 0.64 would not compare equal.
  EXPECT_EQ(remote().AdLTV_OneDay_Top20Percent, 0.6399999856948853);
}

TEST(RemoteConfig, AFailedDependencyCheckLeavesTheInitialValues) {
  expectLoggedError("Could not resolve all Firebase dependencies");
  auto game = Game::atLevel(12);
  write(game, "faults.json", R"({"backend.dependencies": "fail"})");
  game.restart();
  EXPECT_FALSE(FirebaseManager::firebaseIsReady());
  EXPECT_FALSE(remote().load_config_done);
  EXPECT_TRUE(remote().isactivity);
}

}  // namespace
