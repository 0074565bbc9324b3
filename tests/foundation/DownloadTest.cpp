/*
 * Tests the asset downloader, and the event whitelist that is fetched through it, against a test
 * HTTP server. Callers' results gather in one list, so their order and absence can both be
 * checked, while the server's request log shows what went over the network. The downloader works
 * through a queue, and drain appends a last request to it and runs frames until that one ends. The
 * whitelist tests restart the game between checks to see what carries over.
 */
#include <thread>

#include "foundation/Analytics.h"
#include "foundation/AssetDownloader.h"
#include "foundation/Utils.h"
#include "services/Settings.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LoggedErrors.h"

namespace {

using testing::ElementsAre;
using VelmoraSDK::AssetDownloader;

class Download : public FoundationTest {
 protected:
  static AssetDownloader& downloader() { return AssetDownloader::Instance(); }
  // Appends each result to the shared list; a download that fails adds nothing.
  AssetDownloader::Done collect() {
    return [this](const std::string& result) { results.push_back(result); };
  }
  /// Until all that is queued now has ended. Game time stands still, so that a busy machine is no stall.
  void drain() {
    bool reached = false;
    server.serve("/last", {});
    downloader().DownloadContent(server.url("/last"), 0, 0, [&](const std::string&) { reached = true; });
    // With a pause of 1 ms per frame, this gives up after some 20 s of real time at the earliest.
    for (int i = 0; i < 20'000 && !reached; ++i) {
      world().frame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(reached) << "what was queued before did not end";
  }

  HttpServer server;
  std::vector<std::string> results;
};

TEST_F(Download, OneRequestServesEveryCallerInOrder) {
  const std::string url = server.url("/icon");
  server.serve("/icon", {.body = "pixels"});
  EXPECT_EQ(downloader().GetCachedAssetFilePath(url), "");
  downloader().DownloadFile(url, 0, 0, collect());
  downloader().DownloadContent(url, 0, 0, collect());
  drain();

  // A cached file is named by the MD5 of its URL. DownloadFile reports that path, DownloadContent
  // the text itself.
  const std::string cached = dataDir / Utils::Md5Sum(url);
  EXPECT_THAT(results, ElementsAre(cached, "pixels"));
  EXPECT_EQ(downloader().GetCachedAssetFilePath(url), cached);
  EXPECT_EQ(engine::readFile(cached), "pixels");
  // Two callers asked for the same URL, yet it was requested once.
  EXPECT_THAT(server.requests(), ElementsAre("/icon", "/last"));
}

TEST_F(Download, FailuresAreRetriedThenDroppedWithoutATrace) {
  server.serve("/half", {.body = "pixels", .cutShort = true});
  // Two retries make three requests in all, while /half, with none, is asked for once.
  downloader().DownloadFile(server.url("/missing"), 0, 2, collect());
  downloader().DownloadFile(server.url("/half"), 0, 0, collect());
  downloader().DownloadContent(engine::fileUrl(dataDir / "device-id"), 0, 0, collect());
  // From services/content, two steps up lead to the same device-id file as the URL above, with one
  // step percent-encoded. Neither form may deliver it.
  downloader().DownloadContent(settings().contentAddress("%2e%2e/../device-id"), 0, 0, collect());
  drain();

  EXPECT_THAT(server.requests(), ElementsAre("/missing", "/missing", "/missing", "/half", "/last"));
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(downloader().IsAssetCached(server.url("/half")));
}

TEST_F(Download, NeitherAStallNorAFailingCallbackBlocksTheQueue) {
  // The exception thrown by the callback below is expected to end up in the log.
  expectLoggedError("boom");
  // The time-out runs on the world's clock, but each frame of a stalled transfer gives the network a few real
  // milliseconds: a short time-out keeps that small.
  settings().downloadTimeout = 2;
  server.serve("/stall", {.hangs = true});
  server.serve("/text", {.body = "hello"});
  downloader().DownloadContent(server.url("/stall"), 0, 0, collect());
  // The stalled transfer has to time out here, because drain moves no game time and would never
  // bring the time-out about.
  wait(settings().downloadTimeout + 0.1f);
  downloader().DownloadContent(server.url("/text"), 0, 0,
                               [](const std::string&) { throw std::runtime_error("boom"); });
  // Asks for the same text as the failing callback, and must still get it.
  downloader().DownloadContent(server.url("/text"), 0, 0, collect());
  drain();
  EXPECT_THAT(results, ElementsAre("hello"));
}

class Whitelist : public Download {
 protected:
  // The version and the keys are separate files, so a test can let them disagree.
  void publish(const std::string& version, const std::string& keysFile) {
    server.serve("/velmora/lexmarrow/ta_version.txt", {.body = version});
    server.serve("/velmora/lexmarrow/ta_keys.json", {.body = keysFile});
  }
  /// Starts the game anew, and tells which of three names it then sends.
  std::string namesSentAfterStart() {
    restart();
    // Set after the restart, which points the content address back at the local folder, and before
    // Init, which starts the downloads.
    settings().contentUrl = server.url();
    TAEvent::Init();
    drain();
    // The first drain covers what was queued when it began; the second covers downloads queued in
    // the meantime.
    drain();
    std::string names;
    for (const char* name : {"a", "b", "c"}) {
      // Without a filter all three names get through, giving "abc"; a whitelist holding just a
      // gives "a".
      TAEvent::SendSimpleEvent(name);
      if (!sent(name).empty()) names += name;
    }
    return names;
  }
};

TEST_F(Whitelist, FiltersOnlyOnceTheServerHasConfirmedIt) {
  publish("3", R"({"version": "3", "keys": ["a"]})");
  EXPECT_EQ(namesSentAfterStart(), "a");
  // The version file still says 3, so the keys marked 4 are not taken up and the earlier list
  // stays in force.
  publish("3", R"({"version": "4", "keys": ["b"]})");
  EXPECT_EQ(namesSentAfterStart(), "a");
  publish("4", R"({"version": "4", "keys": ["b"]})");
  EXPECT_EQ(namesSentAfterStart(), "b");
  // A matching version without any keys filters nothing, rather than blocking every event.
  publish("5", R"({"version": "5"})");
  EXPECT_EQ(namesSentAfterStart(), "abc");
  // With the version request failing, no list is confirmed and all three names are sent.
  server.serve("/velmora/lexmarrow/ta_version.txt", {.status = 500});
  EXPECT_EQ(namesSentAfterStart(), "abc");
}

TEST_F(Whitelist, TheShippedOneIsServedFromTheServicesFolder) {
  // The server's address is not set here, so the content comes from the local services folder.
  TAEvent::Init();
  drain();
  EXPECT_TRUE(TAEvent::IsEventEnabled("coin_get"));
  EXPECT_FALSE(TAEvent::IsEventEnabled("unheard_of"));

  restart();
  // Created after the restart, so it holds only what the second Init and its downloads log.
  engine::log::Capture log;
  TAEvent::Init();
  drain();
  EXPECT_FALSE(TAEvent::IsEventEnabled("unheard_of")) << "the version file must match the list";
  EXPECT_FALSE(log.contains("CDN config"));
}

}  // namespace
