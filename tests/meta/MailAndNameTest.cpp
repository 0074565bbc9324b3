/*
 * Checks what reaches the player by remote configuration, and the editor of the player's name. The
 * mail tests write a configuration into FirebaseManager, have UIEmail check it, and then collect,
 * restart and read the user's record, so that they also cover what was saved. The name tests try
 * the rules directly through UIAvatar::objectionTo and then by typing in the dialog. The last two
 * put a damaged font in a temporary user folder and check that a Thai name is still kept, and is
 * drawn where the system has a good copy of the face.
 */
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Typeface.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/mail/UIEmail.h"
#include "meta/profile/UIAvatar.h"
#include "online/FirebaseManager.h"
#include "shell/UIControl.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Shopping.h"

using testing::HasSubstr;

namespace {

/// A malformed bundle, one for another device, and one for this one.
void postMail(bool removeAd, int order = 2) {
  // The text is a format string, so doubled braces stand for single ones, and the three empty
  // pairs take the order id, this device's id and the ad flag in that order.
  FirebaseManager::Instance().Distribution_of_rewards = fmt::format(
      R"({{"Bundle_1":7,"Bundle_2":{{"order_id":1,"user_id":"other","coin":9}},
           "Bundle_3":{{"order_id":{},"user_id":"{}","coin":500,"hint":3,"removeAd":{}}}}})",
      order, TAEvent::DeviceID(), removeAd);
  ui().uIEmail->checkFirebaseRemoteConfig();
}

TEST(Mail, GrantsThisDevicesBundleOnce) {
  auto game = Game::atLevel(12);
  const int coins = user().GameMoney;
  postMail(true);
  EXPECT_EQ(game.textOf("mail/reward/coin"), "x500");
  game.tap("mail/collect");
  game.restart();
  // The same order id, 2, comes again after a restart. The coins must have grown by 500 once, not
  // by 1000.
  postMail(true);
  EXPECT_FALSE(ui().uIEmail->activeSelf());
  EXPECT_EQ(user().GameMoney, coins + 500);
  EXPECT_TRUE(user().removeAD);
}

/// Whether the ads stay removed after a mail that sets them so, and a restart.
bool adFreeAfterMail(Game& game, bool removeAd) {
  // The order id follows the number of rewards on record, so a later mail is not refused as a
  // repeat of an earlier one.
  postMail(removeAd, static_cast<int>(user().Distribution_of_rewards.size()));
  game.tap("mail/collect");
  // Read before the restart, to be compared with what was loaded after it.
  const bool adFree = user().removeAD;
  game.restart();
  EXPECT_EQ(user().removeAD, adFree);
  return adFree;
}

TEST(Mail, TakesBackItsOwnAdRemovalButNotOneBoughtOnTopOfIt) {
  auto game = Game::atLevel(12);
  EXPECT_TRUE(adFreeAfterMail(game, true));
  EXPECT_FALSE(adFreeAfterMail(game, false));

  EXPECT_TRUE(adFreeAfterMail(game, true));
  // Bought while the mail's removal is in force, so the next mail, which sets the flag to false,
  // must leave the ads removed.
  askFor(game, "vantory_remove_ads");
  pay(game);
  collect(game);
  game.restart();
  EXPECT_TRUE(adFreeAfterMail(game, false));
}

TEST(Mail, LeavesAnAdRemovalAloneThatWasBoughtOnAnotherDevice) {
  // As a restored backup has it: in the record, and not in the order log.
  auto game = Game::atLevel(12, {.edit = [](GameUser& player) { player.removeAD = true; }});
  // The first false meets only the purchase. The last one follows a true, and must not take the
  // purchase for that mail's gift.
  for (const bool removeAd : {false, true, false}) EXPECT_TRUE(adFreeAfterMail(game, removeAd));
}

TEST(Mail, AsksForAnUpdateOnlyWhenAWellFormedVersionIsNewer) {
  auto game = Game::atLevel(12);
  const auto announce = [](const std::string& version) {
    // The version goes in as raw JSON, so the caller supplies the quotes. No formatting is done
    // here, so "{{" stays two braces and breaks the whole text.
    FirebaseManager::Instance().need_Update = R"({"Update":{"version":)" + version + "}}";
    ui().uIEmail->checkFirebaseRemoteConfig();
    return ui().uIEmail->activeSelf();
  };
  EXPECT_FALSE(announce(fmt::format("\"{}\"", user().version)) || announce("\"new\"") || announce("{{"));
  EXPECT_TRUE(announce("\"99999999\""));
  game.tap("mail/update");
  EXPECT_EQ(game.sent("open").size(), 1U);
  EXPECT_EQ(world().exitRequested(), engine::World::Exit::Quit);
}

TEST(NameEditor, NamesTheFirstRuleBroken) {
  // The order of the rules shows in the 17 characters of "seventeen-letters": its hyphen is not
  // allowed either, but the length is named first.
  const std::pair<const char*, const char*> refused[] = {
      {"", "16 characters"}, {"seventeen-letters", "16 characters"},
      {"You", "YOUs"},       {"Zoë", "letters and numbers"},
      {" Ann", "Spaces"},    {"Ann ", "Spaces"}};
  for (const auto& [name, rule] : refused) EXPECT_THAT(UIAvatar::objectionTo(name), HasSubstr(rule)) << name;
  // "You" is refused only in that exact spelling, spaces are refused only at the ends, and 16
  // characters still fit.
  for (const char* name : {"you", "You2", "Ann  Lee", "sixteen letters1"})
    EXPECT_EQ(UIAvatar::objectionTo(name), "");
}

TEST(NameEditor, StoresNothingUntilAValidNameIsConfirmed) {
  auto game = Game::atLevel(74, {.edit = [](GameUser& player) { player.isShowRename = true; }});
  game.tap("home/rank");
  game.tap("nameEditor/avatar6");
  game.tap("nameEditor/confirm");
  EXPECT_THAT(game.textOf("nameEditor/warning"), HasSubstr("YOUs"));
  // The picture was chosen before the refused confirm, and must not be stored without the name.
  EXPECT_EQ(user().userPicture, 0);

  game.tap("nameEditor/name");
  // The field already holds "You", so this makes "Young Ann".
  game.type("ng Ann");
  game.tap("nameEditor/confirm");
  game.waitUntilGone("nameEditor");
  EXPECT_TRUE(game.showsText("Young Ann"));
  game.restart();
  EXPECT_EQ(user().userName, "Young Ann");
  EXPECT_EQ(user().userPicture, 6);
}

TEST(NameEditor, TheFieldTakesAsManyLettersAsTheRuleAllows) {
  auto game = Game::atLevel(74, {.edit = [](GameUser& player) { player.isShowRename = true; }});
  game.tap("home/rank");
  game.tap("nameEditor/name");
  // Clears the three letters of "You". Of the 24 letters typed next, the field keeps the first 16,
  // a to p.
  for (int i = 0; i < 3; ++i) game.pressKey(engine::Key::Backspace);
  game.type("Abcdefghijklmnopqrstuvwx");
  EXPECT_EQ(game.textOf("nameEditor/name"), "Abcdefghijklmnop");
  game.tap("nameEditor/confirm");
  game.waitUntilGone("nameEditor");
  EXPECT_EQ(user().userName, "Abcdefghijklmnop");
}

/// While it lives, the user's own fonts are those in a folder of its own: the system's stay.
class UserFonts : public TempDir {
 public:
  // The earlier value is copied into a string before setenv, which may invalidate what getenv
  // returned. An empty optional means that the variable was not set, which differs from set but
  // empty.
  UserFonts()
      : earlier_(std::getenv("XDG_DATA_HOME") ? std::optional{std::getenv("XDG_DATA_HOME")} : std::nullopt) {
    setenv("XDG_DATA_HOME", path().c_str(), 1);
  }
  // A copy would put the variable back a second time, and too early.
  UserFonts(const UserFonts&) = delete;
  UserFonts& operator=(const UserFonts&) = delete;
  // Runs before the destructor of TempDir, so the variable has stopped naming the folder by the
  // time that base is destroyed.
  ~UserFonts() {
    if (earlier_) setenv("XDG_DATA_HOME", earlier_->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }

 private:
  std::optional<std::string> earlier_;
};

/// The system's own Thai face, of which these tests make broken copies.
constexpr const char* systemThaiFace = "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf";

/// A Thai player with the user's font folder holding `broken` under the name of the Thai face.
Game thaiPlayerOverABrokenFont(const UserFonts& fonts, const std::string& broken) {
  // Written before the game starts, so that the game finds the broken file from its first look for
  // a Thai face.
  engine::writeFileAtomically(fonts / "fonts/NotoSansThai-Bold.ttf", broken);
  return Game::atLevel(74, {.edit = [](GameUser& player) {
                         player.userName = "สมชาย";
                         player.isShowRename = true;
                       }});
}

TEST(NameEditor, AFontFileThatIsNoFontCountsAsAMissingFaceAndIsNamedOnce) {
  const std::optional<std::string> thai = engine::readFile(systemThaiFace);
  if (!thai) GTEST_SKIP() << systemThaiFace << " is not installed";
  for (const std::string& broken : {std::string{"<html>Not found</html>"}, std::string(4096, '\0'),
                                    thai->substr(0, 64), thai->substr(0, thai->size() / 2)}) {
    // Declared before the game, and so destroyed after it: the folder, the variable and the log
    // capture last as long as the game does.
    const UserFonts fonts;
    const engine::log::Capture log;
    auto game = thaiPlayerOverABrokenFont(fonts, broken);
    game.tap("home/rank");
    EXPECT_EQ(game.textOf("nameEditor/name"), "สมชาย");
    game.tap("nameEditor/name");
    // More Thai letters call for the face again, which must not log its message a second time.
    game.type("ดี");
    EXPECT_EQ(game.textOf("nameEditor/name"), "สมชายดี");
    EXPECT_EQ(std::ranges::count_if(log.lines(),
                                    [](const std::string& line) {
                                      return line.find("NotoSansThai-Bold.ttf cannot be read") !=
                                             std::string::npos;
                                    }),
              1);
  }
}

/// The font with its table of outlines renamed: it opens, maps every letter, and draws none.
std::string withoutOutlines(std::string font) {
  // Bytes 4 and 5 of the file hold the number of tables, high byte first. The table records start
  // at byte 12 and take 16 bytes each, with the name in the first four, so that of table 2 is at
  // 44. The casts keep bytes above 127 from turning negative. The new name is as long as the old,
  // so no offset moves.
  const std::size_t tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
  for (std::size_t table = 0; table < tables; ++table)
    if (font.compare(12 + 16 * table, 4, "glyf") == 0) font.replace(12 + 16 * table, 4, "glyg");
  return font;
}

TEST(NameEditor, AFontFileThatIsNoFontLeavesTheSystemsOwnCopyOfThatFaceInUse) {
  const std::optional<std::string> thai = engine::readFile(systemThaiFace);
  if (!thai) GTEST_SKIP() << systemThaiFace << " is not installed";
  for (const std::string& broken : {std::string{"<html>Not found</html>"}, withoutOutlines(*thai)}) {
    const UserFonts fonts;  // Looked in before the system's folders.
    const engine::log::Capture log;
    auto game = thaiPlayerOverABrokenFont(fonts, broken);
    game.tap("home/rank");
    const engine::TextLayout name(world().fonts(), game.textOf("nameEditor/name"), {.size = 52});
    // Without glyphs the loop below would check nothing and pass.
    ASSERT_FALSE(name.glyphs.empty());
    for (const engine::TextLayout::PlacedGlyph& each : name.glyphs) {
      EXPECT_EQ(each.glyph.face, engine::Face::Thai);
      EXPECT_FALSE(world().fonts().isMissing(each.glyph));
      // A bitmap with some width shows that the outlines came from the system's copy, as the one
      // without them maps the letters too.
      EXPECT_GT(world().fonts().render(each.glyph, 52, 0).bitmap.size.x, 0);
    }
    EXPECT_TRUE(log.contains("NotoSansThai-Bold.ttf cannot be read"));
  }
}

}  // namespace
