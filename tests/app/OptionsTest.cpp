/*
 * Tests the command-line parser: the defaults, the values it accepts, the options that only print,
 * and the mistakes it refuses. All tests go through the fixture's `parse`, which supplies the
 * program name and collects the output in `printed`.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "engine/device/Failure.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class OptionsTest : public testing::Test {
 protected:
  std::optional<Options> parse(std::vector<const char*> arguments) {
    // The first argument of a command line is the program's name, so the tests list only what
    // follows it.
    arguments.insert(arguments.begin(), "lexmarrow");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), printed);
  }

  std::ostringstream printed;
};

TEST_F(OptionsTest, EachDefaultFollowsFromTheFolderBefore) {
  // The environment belongs to the whole process, so the variable is removed again before the
  // cases that follow. The blank in the path has to arrive as %20 in the URL.
  setenv("XDG_DATA_HOME", "/my data", 1);
  EXPECT_EQ(parse({})->contentUrl, "file:///my%20data/lexmarrow/services/content/");
  unsetenv("XDG_DATA_HOME");
  // A relative folder is resolved against the current one.
  EXPECT_EQ(parse({"--data-dir", "saves"})->servicesDir, std::filesystem::current_path() / "saves/services");
  EXPECT_EQ(parse({"--data-dir=/a", "--services-dir=/b"})->contentUrl, "file:///b/content/");
}

TEST_F(OptionsTest, ValuesArrive) {
  // The seed 0 checks that zero counts as a given value. The URL goes in without a final slash and
  // comes out with one.
  const Options options = *parse({"--data-dir", "/a", "--content-url", "https://example.org/game", "--size",
                                  "540x960", "--seed", "0", "--clock", "2025-12-24T18:30", "--dev"});
  EXPECT_EQ(options.contentUrl, "https://example.org/game/");
  EXPECT_EQ(options.size, glm::ivec2(540, 960));
  EXPECT_EQ(options.device.seed, 0U);
  EXPECT_EQ(options.device.clockStart, (engine::DateTime{2025, 12, 24, 18, 30}));
  EXPECT_TRUE(options.device.developer);
}

TEST_F(OptionsTest, HelpAndVersionOnlyPrint) {
  EXPECT_FALSE(parse({"--help"}));
  EXPECT_FALSE(parse({"--version"}));
  // Holds the text of both calls, so one check covers the two.
  EXPECT_THAT(printed.str(), AllOf(HasSubstr("--size WxH"), testing::ContainsRegex("Lexmarrow [0-9]")));
}

TEST_F(OptionsTest, AWrongOptionIsNamedInOneLine) {
  // "0x960" is a width of zero, not a hex number, and 30 February has the right form but is no
  // date.
  const std::vector<std::vector<const char*>> mistakes{{"--fullscreen"},
                                                       {"stray"},
                                                       {"--size"},
                                                       {"--size", "540"},
                                                       {"--size", "0x960"},
                                                       {"--size", "540x99999"},
                                                       {"--seed", "-1"},
                                                       {"--clock", "2025-02-30"},
                                                       {"--content-url", "ftp://example.org"},
                                                       {"--data-dir", ""}};
  for (const auto& arguments : mistakes) {
    // The message must name the first argument of each case and stay free of line breaks.
    EXPECT_THAT([&] { parse(arguments); }, testing::ThrowsMessage<engine::FatalError>(
                                               AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))));
  }
}

}  // namespace
