/*
 * Runs the web client against a test HTTP server and files in a temporary folder. The fixture's
 * fetch starts a request and polls the client until it is done; the tests then look at the answer
 * and at what the server saw. A request that is not polled stays pending, which the last test
 * relies on.
 */
#include "engine/device/Web.h"

#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "engine/device/Strings.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Process.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WebTest : public testing::Test {
 protected:
  // Even a file URL must not be answered within get itself: the answer has to come through poll.
  WebRequest fetch(const std::string& url, WebOptions options = {}) {
    WebRequest request = web.get(url, options);
    EXPECT_FALSE(request.done()) << url;
    const bool answered = eventually(
        [&] {
          web.poll(10);
          return request.done();
        },
        std::chrono::milliseconds{0}, std::chrono::seconds{30});
    EXPECT_TRUE(answered) << "no answer within 30 s from " << url;
    return request;
  }

  // Members are destroyed in reverse order, so web goes first, while the server and the folder
  // still exist.
  TempDir folder;
  HttpServer server;
  Web web;
};

TEST_F(WebTest, FetchesFilesAndFollowsRedirections) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0b", 3);
  writeFileAtomically(folder / "odd #1?%.bin", bytes);
  server.serve("/old", {.status = 302, .location = "/new"});
  server.serve("/new", {.body = bytes});

  for (const std::string& url : {fileUrl(folder / "odd #1?%.bin"), server.url("/old")}) {
    const WebRequest request = fetch(url);
    EXPECT_TRUE(request.ok()) << request.error();
    EXPECT_EQ(request.body(), bytes);
  }
  EXPECT_THAT(server.lastHead(), Not(HasSubstr("Expect")));
  EXPECT_EQ(fetch(server.url("/new"), {.expectContinue = true}).status(), 200);
  EXPECT_THAT(server.lastHead(), HasSubstr("Expect: 100-continue"));
}

TEST_F(WebTest, NoFailurePassesForSuccessOrNamesTheHost) {
  writeFileAtomically(folder / "secret", "secret");
  server.serve("/fine", {});
  server.serve("/short", {.body = "half", .cutShort = true});
  // The file exists, so this failure has to come from refusing to go from HTTP to a file.
  server.serve("/to-file", {.status = 302, .location = fileUrl(folder / "secret")});
  server.serve("/circle", {.status = 302, .location = "/circle"});
  server.serve("/hang", {.hangs = true});

  for (const std::string& url :
       {server.url("/missing"), server.url("/short"), server.url("/to-file"), server.url("/circle"),
        server.url("/fine") + '\0', replaceAll(server.url("/fine"), "http", "gopher"),
        fileUrl(folder / "missing"), HttpServer().url(), std::string()}) {
    const WebRequest request = fetch(url);
    EXPECT_FALSE(request.ok()) << url;
    EXPECT_THAT(request.error(), Not(HasSubstr("127.0.0.1")));
  }
  EXPECT_EQ(fetch(server.url("/missing")).status(), 404);
  EXPECT_THAT(fetch(server.url("/hang"), {.timeout = 0.05F}).error(), HasSubstr("Timeout"));
}

TEST_F(WebTest, DroppingARequestCancelsItAndKeepingOneOutlivesTheWeb) {
  // The returned request dies at once. The fetch after it polls the same client, which would send
  // /dropped if that were still pending.
  std::ignore = web.get(server.url("/dropped"));
  fetch(server.url("/kept"));
  EXPECT_THAT(server.requests(), ElementsAre("/kept"));

  // The temporary client is gone at the end of this statement, yet its request must still be
  // readable.
  const WebRequest orphan = Web().get(server.url());
  EXPECT_FALSE(orphan.done());
}

}  // namespace
}  // namespace engine
