/*
 * Pins down how option strings and CSV text are read, and how weighted draws are shared out. The
 * option tests go through a booted game and look at the resulting config object, while the others
 * call the parser and the chooser directly. Many inputs are malformed on purpose, and the expected
 * values fix which parts are dropped, kept or refused.
 */
#include <sstream>

#include "foundation/Utils.h"
#include "sdk/WeightedChoice.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/config/CsvParser.h"
#include "tests/sdk/AdGame.h"
#include "tests/support/WorldTest.h"

using namespace testing;
using VelmoraSDK::AdSdk;
using VelmoraSDK::RemoteConfigObject;

namespace {

TEST(AdConfig, ReadsOptionStringsToTheLetter) {
  // In the provider list the empty part, fb=true and the bare x are dropped, while the repeated
  // admob is kept, which leaves three entries in their order.
  const AdGame game{{.config = {{"ad_provider", "admob=1;;fb=true;fb2=1;x;admob=1"},
                                {"ad_opts", "banner_on=1;banner_on=0; full_on=1;rewardedvideo_on=1"},
                                {"full_opts_extra", "times=x;delay=1=2"},
                                {"notification", "timespan=1;exe=1;timespan=2,3;timespan=4,x"}}}};
  const VelmoraSDK::AdConfig& config = *AdSdk::Instance().adConfig;
  EXPECT_THAT(config.providers, ElementsAre("admob", "fb2", "admob"));
  // The later banner_on=0 wins over the earlier 1. The space before full_on makes it a different
  // key, so interstitials stay off.
  EXPECT_THAT((std::array{config.showBanner, config.showInterstitial, config.showRewardedVideo}),
              ElementsAre(false, false, true));
  // times=x leaves the interval at 3, and delay=1=2 counts as malformed and leaves 0.
  EXPECT_THAT((std::array{config.showInterval, config.showVideoTimes, config.delay}), ElementsAre(3, 0, 0));
  // The last list that parses wins: 2,3 replaces 1, and 4,x changes nothing.
  EXPECT_THAT(AdSdk::Instance().GetNotificationContent(), ElementsAre(2, 3));
}

TEST(AdConfig, TheTenthEmptyProviderListBringsTheFallbackFile) {
  AdGame game{{.config = {{"ad_provider", ""}}}};
  VelmoraSDK::AdConfig& config = *AdSdk::Instance().adConfig;
  EXPECT_FALSE(config.isInit);
  // Starts at 2 because the boot has made the first read; each wait lets one retry pass.
  for (int read = 2; read <= 10; ++read) {
    game.wait(3.1f);
    EXPECT_EQ(config.GetValue("ad_provider"), "") << read;
  }
  game.waitUntil([&config] { return config.remoteConfig->isFromCDN; }, "the fallback file", 60);
  EXPECT_EQ(config.GetValue("ad_provider"), "admob=1");
  EXPECT_EQ(config.GetValue("fb_ids"), "") << "the service no longer answers";
}

using Weights = WorldTest;

TEST_F(Weights, ShareOutTheDraws) {
  std::array<int, 3> drawn{};
  VelmoraSDK::WeightedChoice<int> choice;
  choice.add(drawn[0], 0);
  // A choice that holds nothing but a weight of 0 has nothing to draw.
  EXPECT_EQ(choice.pick(), nullptr);
  choice.add(drawn[1], 2);
  choice.add(drawn[2], 3);
  // pick() points at the caller's own counter, so the increment lands in the array. Weights 2 and
  // 3 share 5000 draws as 2000 and 3000, with 200 allowed for chance.
  for (int i = 0; i < 5000; ++i) ++*choice.pick();
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[1], 2000, 200);
}

using Csv = WorldTest;

TEST_F(Csv, SplitsFields) {
  // A comma at the end adds no empty field, whereas one in the middle does. Quotes are removed
  // when they enclose a whole field; doubled or unclosed ones stay as written, and a space after a
  // comma is kept.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a,,b,", {"a", "", "b"}},   {R"("a,b", c)", {"a,b", " c"}},    {R"("a""b")", {R"(a""b)"}},
      {R"("",x)", {R"("")", "x"}}, {R"("open,x)", {R"("open)", "x"}}, {"", {}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CsvParser::EnumerateCsvLine(line), fields) << line;
}

TEST_F(Csv, MatchesColumnsLooselyAndKeepsShortRows) {
  const engine::log::Capture log;
  // The first column matches no field and is skipped, Key matches despite its capital and " val ue
  // " despite its spaces. Line ends of all three kinds are mixed, the blank line yields no row,
  // and the short row keeps its one value.
  std::istringstream text{"# note,Key,type, val ue \r\nx,k,t,v\r\rx,short\n"};
  EXPECT_THAT(CsvParser::LoadObjects<RemoteConfigObject>(text),
              ElementsAre(FieldsAre("k", "t", "v", "", ""), FieldsAre("short", "", "", "", "")));
  EXPECT_TRUE(log.contains("CsvUtil: error parsing line 'x,short': not enough fields"));
}

struct Sample {
  std::string name;
  int count = 0;
  float share = 0;
  bool on = false;
  DebugType kind = DebugType::DATA_ACCESS;
  JSON_FIELDS(name, count, share, on, kind)
  bool operator==(const Sample&) const = default;
};

TEST_F(Csv, ReadsBackWhatItWrote) {
  // The comma in the name forces quoting, and the negative number, the fraction and the enum value
  // must survive as text.
  const Sample first{"a;b,c", -3, 0.5f, true, DebugType::STAT_INFO};
  const Sample second{"plain"};
  const auto file = dataDir / "samples.csv";
  CsvParser::SaveObjects<Sample>({first}, file, std::ios::trunc);
  // Adds to the file, so both rows are read back under the one header.
  CsvParser::SaveObjectsWithoutHeader<Sample>({second}, file);
  EXPECT_THAT(CsvParser::LoadObjects<Sample>(file), ElementsAre(first, second));

  CsvParser::SaveObject(first, file, std::ios::trunc);
  Sample read;
  CsvParser::LoadObject(file, read);
  EXPECT_EQ(read, first);

  // Text in a number column has to throw; a silent 0 would pass for real data.
  std::istringstream wrong{"count\nmany"};
  EXPECT_THROW(CsvParser::LoadObjects<Sample>(wrong), std::invalid_argument);
}

}  // namespace
