/*
 * Covers the game's own promotions: the picture after a win, the icons, the quit dialog, the
 * reward board and the placements. The content server is a folder, so a test swaps a catalogue by
 * giving another body for its path, and the game downloads it while booting. Bad catalogues, file
 * names and options must leave play untouched and just take the promotion away. Opened store
 * addresses are read back from the recorded events.
 */
#include "engine/device/Files.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/promotion/AdRewardBoard.h"
#include "sdk/promotion/SelfAdPlacement.h"
#include "services/ContentServer.h"
#include "services/Settings.h"
#include "tests/sdk/AdGame.h"

using namespace testing;
using VelmoraSDK::AdRewardBoard;
using VelmoraSDK::AdRewardSave;
using VelmoraSDK::AdSdk;

namespace {

constexpr const char* cataloguePath = "remote_config/conf/normal.conf";

// Gives weight to own promotions alone and asks for an ad at every win, so a win without one means
// that the promotion could not be shown.
AdSetup onlyPromotions(std::map<std::string, std::string> content = {}) {
  return {.config = {{"full_opts_extra", "times=1"}, {"full_opts", "own_f=1"}},
          .content = std::move(content)};
}

// Doubled braces are literal ones in the format string. The single icon belongs to app a, which is
// why other apps have none.
std::string catalogue(std::string_view apps) {
  return fmt::format(R"({{"show": "true", "icon": ["lilyhop.png,1,a"], "app": [{}]}})", apps);
}

TEST(Promotion, ShowsItsDownloadedPictureAndLeadsToTheStore) {
  AdGame game{onlyPromotions()};
  ASSERT_EQ(game.winAndGoOn(), "promotion");
  // Compares the encoded bytes with the file on the content server, so a placeholder picture would
  // fail.
  EXPECT_EQ(game.waitFor("promotion/image").get<Image>()->sprite.encoded(),
            engine::readFile(game.options().servicesDir / "content/remote_config/pic/lilyhop_portrait.png"));
  game.tap("promotion/picture");
  // The referrer is a single parameter, so its own separators are escaped: %3D for the equals
  // sign, %26 for the ampersand and %2C for the comma between picture and placement.
  EXPECT_THAT(
      game.openedAddresses(),
      ElementsAre("market://details?id=com.velmora.lilyhop&referrer=utm_source%3Dcom.velmora.lexmarrow"
                  "%26utm_campaign%3Dlilyhop_portrait.png%2Cinterstitial"));
  game.tap("promotion/close");

  ASSERT_EQ(game.winAndGoOn(), "promotion");
  game.back();
  game.player.enterLevel();
  // Closed promotions must be removed from the layer and not merely hidden; the first was closed
  // by its cross, the second by the back key.
  EXPECT_EQ(world().root().find("sdkDialogs")->childCount(), 0);
}

TEST(Promotion, ArrivesFromAServicesFolderThatIsNamedThroughItsParent) {
  const ::TempDir folder;
  // The folder has to exist, since the system resolves here/.. by passing through it.
  std::filesystem::create_directory(folder.path() / "here");
  const auto game = Game::atLevel(25, {.servicesDir = folder.path() / "here/../common"});
  EXPECT_TRUE(AdSdk::Instance().IsShowSelfAd());
}

TEST(Promotion, AnIconLeadsToThePictureOfItsApp) {
  AdGame game;
  AdSdk::Instance().ShowSelfAd(VelmoraSDK::SelfAd::Instance().GetRandomIcon("", true).value());
  game.tap("promotion/picture");
  // An ad opened from an icon names the icon after the picture, where the interstitial names its
  // placement.
  EXPECT_THAT(game.openedAddresses(), ElementsAre(EndsWith("lilyhop_portrait.png%2Clilyhop.png")));
}

TEST(Promotion, ABadCatalogueCostsNothingButThePromotion) {
  // In turn: no JSON, JSON without an object, a picture entry with x as its second part, a picture
  // the server lacks, a name that climbs out of its folder, and a priority of 0.
  for (const std::string& body : {
           std::string{"<html>"},
           std::string{"null"},
           catalogue(R"({"priority": 1, "portrait_pic": ["lilyhop_portrait.png,x"]})"),
           catalogue(R"({"priority": 1, "portrait_pic": ["missing.png"]})"),
           catalogue(R"({"priority": 1, "portrait_pic": ["../icon/lilyhop.png"]})"),
           catalogue(R"({"priority": 0, "portrait_pic": ["lilyhop_portrait.png"]})"),
       }) {
    AdGame game{onlyPromotions({{cataloguePath, body}})};
    EXPECT_EQ(game.winAndGoOn(), "") << body;
    game.player.enterLevel();
    EXPECT_EQ(world().root().find("sdkDialogs")->childCount(), 0) << body;
  }
}

TEST(Promotion, FileNamesStayInTheirFolder) {
  // Climbing is refused at the start and in the middle of a name, and also when the dots or the
  // slash are percent-encoded. A backslash and a question mark are refused too. Two dots inside a
  // longer name, as in a..png, are harmless.
  for (const char* name : {"..", "../a", "a/../../b", "%2e%2e/a", "..%2Fa", "..\\a", "..?a"})
    EXPECT_FALSE(staysInFolder(name)) << name;
  for (const char* name : {"a.png", "set/a..png"}) EXPECT_TRUE(staysInFolder(name)) << name;
}

TEST(QuitDialog, PromotesWhenItCanAndSendsTheGameBack) {
  for (const bool online : {true, false}) {
    AdGame game{{.offline = !online}};
    AdSdk::Instance().ShowQuit();
    game.wait(0.5f);
    // Offline the dialog comes without its picture, but both of its buttons must still work.
    EXPECT_EQ(game.shows("quit/image"), online);
    game.tap("quit/stay");
    EXPECT_THAT(game.sent("move_to_back"), IsEmpty());
    AdSdk::Instance().ShowQuit();
    game.tap("quit/leave");
    EXPECT_FALSE(game.shows("quit"));
    EXPECT_THAT(game.sent("move_to_back"), SizeIs(1));
  }
}

// Compares id and state alone, so a list can be checked without its icons.
auto entry(const char* id, int state) {
  return AllOf(Field(&AdRewardSave::appId, id), Field(&AdRewardSave::state, state));
}

TEST(RewardBoard, PutsNewAppsFirstAndFollowsInstalls) {
  AdGame game{{.content = {{cataloguePath, catalogue(R"({"id": "a"}, {"id": "b"})")}},
               .store = {{"AdRewardSave", "{broken"}}}};
  auto list = AdRewardBoard::Instance().GetAdRewardList();
  // The unreadable record counts as none: both apps are new and begin at state 1.
  ASSERT_THAT(list, ElementsAre(entry("a", 1), entry("b", 1)));
  EXPECT_TRUE(std::filesystem::exists(list[0].icon));
  EXPECT_EQ(list[1].icon, "");
  settings().installedPackages = {"b"};
  // Moves b to state 2, because it is now among the installed packages.
  AdRewardBoard::Instance().RefreshAllState();
  AdRewardBoard::Instance().SetRewardGot("a");

  engine::writeFileAtomically(game.options().servicesDir / "content" / cataloguePath,
                              catalogue(R"({"id": "a"}, {"id": "d"})"));
  // The states must already be on the disk, as the run gets no orderly end.
  game.kill();
  // d is new and comes first. b stays with state 2 although the catalogue has dropped it, and a is
  // gone because its reward was taken.
  EXPECT_THAT(AdRewardBoard::Instance().GetAdRewardList(), ElementsAre(entry("d", 1), entry("b", 2)));
}

TEST(Placements, OfferPicturesOfTheSizeAskedFor) {
  AdGame game;
  auto& placements = SelfAdPlacement::Instance();
  placements.Init();
  // Init() returns before the placements are ready; the download needs this time.
  game.wait(1);
  EXPECT_TRUE(placements.inited());
  EXPECT_EQ(placements.cardIndex, 2);
  const auto card = placements.GetAvaiableAd("shop", 2);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->assetName, "card.png");
  EXPECT_THAT(card->url, EndsWith("utm_campaign%3Dnative%2Cshop"));
  // Size 0 has no picture here and 7 lies beyond the sizes on offer; both must give an empty
  // result.
  EXPECT_FALSE(placements.GetAvaiableAd("shop", 0));
  EXPECT_FALSE(placements.GetAvaiableAd("shop", 7));
}

TEST(Placements, StayOffForThisAppOrABadOption) {
  // The one unit advertises this very game and is left out, so nothing remains to offer. The
  // second set-up fails on a step that is no number.
  const std::string onlyThisApp = R"({"show": "true", "adunits": [{"id": "com.velmora.lexmarrow"}]})";
  for (const AdSetup& setup : {AdSetup{.content = {{"velmora/conf/tessellane.conf", onlyThisApp}}},
                               AdSetup{.config = {{"own_n_opts", "exe=1;item_step=x"}}}}) {
    AdGame game{setup};
    SelfAdPlacement::Instance().Init();
    game.wait(1);
    EXPECT_FALSE(SelfAdPlacement::Instance().inited());
  }
}

}  // namespace
