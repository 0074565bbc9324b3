/*
 * Checks the services around the game: planned faults, the analytics journal and its wrappers, the
 * support mail and the platform's requests. Files placed in the services' folder are followed by a
 * restart, which makes the game read them. Results are read from the journal, the callbacks or the
 * world.
 */
#include <nlohmann/json.hpp>

#include "foundation/Analytics.h"
#include "foundation/AndroidBridge.h"
#include "foundation/GameUser.h"
#include "services/Faults.h"
#include "services/Platform.h"
#include "services/Settings.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using Services = FoundationTest;

TEST_F(Services, FaultsComeFromTheirFileAndCoverTheNamesBelowThem) {
  engine::writeFileAtomically(servicesDir() / "faults.json",
                              R"({"offline": true, "cloud": "hang", "cloud.read": "ok"})");
  restart();
  std::string outcomes;
  for (const std::string name : {"cloud.read", "cloud.write", "store"})
    faults().answer(
        name, canvas(), [&, name] { outcomes += "+" + name; }, [&, name] { outcomes += "-" + name; });
  EXPECT_EQ(outcomes, "");
  step(5);
  EXPECT_EQ(outcomes, "+cloud.read-store");
}

TEST_F(Services, TheJournalIsJsonLinesOfBoundedSize) {
  const auto file = dataDir / "small.jsonl";
  AnalyticsJournal journal(file, 1000);
  // Fifty such lines cannot fit into 1000 bytes, so older ones have to go while the newest stays
  // last and whole.
  for (int i = 0; i < 50; ++i) journal.record({"app", "event", "say \"hi\"", {{"n", i}, {"share", 0.1f}}});

  EXPECT_LE(std::filesystem::file_size(file), 1000U);
  const auto last = nlohmann::json::parse(engine::split(engine::trim(*engine::readFile(file)), '\n').back());
  EXPECT_EQ(last["name"], "say \"hi\"");
  // 0.1f is written as 0.1, without the extra digits that widening it to a double would show.
  EXPECT_EQ(last["properties"].dump(), R"({"n":49,"share":0.1})");
}

TEST_F(Services, WrappersShapeWhatTheySend) {
  GAEvent::Instance().SendStartNewLevel();
  EXPECT_EQ(sent("Game_Start:S0:Level_00001").size(), 1U);
  GAEvent::Instance().SendFlow(GAEvent::AD_BANNER_FAIL, "own");
  EXPECT_EQ(sent("ADBanner:Fail:own").size(), 1U);
  GAEvent::Instance().SendPurchase(4.99f, "pack", "CoinPack", "Shop");
  // 4.99f lies slightly below 4.99, so cutting off the exact product would give 498; the cents
  // have to be rounded.
  EXPECT_EQ(sent("pack").at(0)["cents"], "499");
  TAEvent::SendAdEvent("ad_opened", "banner", "own", "");
  EXPECT_EQ(sent("ad_opened").at(0)["ad_situation"], "GameFreeGift3");

  FirebaseEvent::Instance().OnEvent("early");
  FirebaseEvent::Instance().firebaseIsReady = true;
  FirebaseEvent::Instance().OnEvent("late");
  // Checked once Firebase is ready, which shows that an event sent too early is dropped and not
  // kept for later.
  EXPECT_TRUE(sent("early").empty());
  EXPECT_EQ(sent("late").size(), 1U);
}

TEST_F(Services, TheSupportMailNamesADeviceThatOutlastsItsData) {
  TAEvent::SetUserId();
  const std::string device = TAEvent::DeviceID();
  engine::writeFileAtomically(servicesDir() / "settings.json", R"({"supportEmail": "help@a.example"})");
  // Clearing the store takes away the saved data, yet the mail below must still name the same
  // device.
  world().store.clear();
  restart();
  TAEvent::SetUserId();

  user().levelProcress = 12;
  // The & and = have to arrive as %26 and %3D, so that they stay in the mail's body and do not
  // start another field.
  user().facebookUserID = "1&cc=x";
  AndroidBridge::Instance().GotoEmail();
  EXPECT_EQ(sent("open").at(0)["address"],
            "mailto:help@a.example?subject=Lexmarrow%20feedback&body=%0D%0A%0D%0A%0D%0A%0D%0A"
            "VERSION%3A%20150218_12%0D%0A" +
                device + "%0D%0AFbId%3A%201%26cc%3Dx");
}

TEST_F(Services, ThePlatformRefusesStrangeRequestsAndRestarts) {
  for (const char* address : {"file:///etc/passwd", "--help", "", "javascript:x", "mailto:x@example.org"})
    EXPECT_FALSE(service<Platform>().openAddress(address)) << address;
  EXPECT_TRUE(service<Platform>().openAddress("market://details?id=a.b"));

  // An unknown method name must be harmless: the test simply goes on. The restart is a request
  // that the world holds, so the test can read it.
  AndroidBridge::FuncCall("NoSuchMethod");
  AndroidBridge::Instance().RrestartGame();
  EXPECT_EQ(world().exitRequested(), engine::World::Exit::Restart);
}

}  // namespace
