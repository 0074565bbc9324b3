/*
 * Checks the text helpers at their edges: empty input, range limits, signs and malformed UTF-8.
 */
#include "engine/device/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(split("", ','), ElementsAre(""));
  EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
  // The replacement contains the pattern, so this holds only if inserted text is not searched
  // again.
  EXPECT_EQ(replaceAll("a--b--", "--", "---"), "a---b---");
}

TEST(Strings, ANumberMustBeTheWholeText) {
  EXPECT_EQ(parseInt(" +42\r\n"), 42);
  // One below the 32-bit minimum, just as 2147483648 below is one above the maximum and must be
  // refused by parseInt.
  EXPECT_EQ(parseInt64("-2147483649"), -2'147'483'649);
  EXPECT_EQ(parseFloat("-1.5e1"), -15);
  for (const char* text : {"", " ", "+", "+-1", "1.5", "12a", "1 2", "2147483648"})
    EXPECT_FALSE(parseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(parseFloat(text)) << text;
}

TEST(Strings, ThousandsAreGroupedAfterTheSign) {
  EXPECT_EQ(withThousands(-999), "-999");
  EXPECT_EQ(withThousands(1000), "1,000");
  EXPECT_EQ(withThousands(-123'456'789), "-123,456,789");
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreMarked) {
  EXPECT_EQ(decodeUtf8("aé€🦋"), U"aé€🦋");
  EXPECT_EQ(encodeUtf8(U"aé€🦋"), "aé€🦋");
  EXPECT_EQ(toUpper("az{é"), "AZ{é");
  for (const char* bad :
       {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
    // Every byte of a bad sequence becomes its own U+FFFD, so \xE2\x82 gives two marks, and the z
    // put after it is still read as a character.
    const std::u32string marks(std::string_view(bad).size(), 0xFFFD);
    EXPECT_EQ(decodeUtf8(bad), marks);
    EXPECT_EQ(decodeUtf8(std::string(bad) + "z"), marks + U"z");
  }
}

}  // namespace
}  // namespace engine
