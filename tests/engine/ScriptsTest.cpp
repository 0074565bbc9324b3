#include "engine/draw/TextLayout.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class Scripts : public WorldTest {
 protected:
  static TextLayout layOut(std::string_view text, TextLayout::Style style = {.size = 52}) {
    return TextLayout(world().fonts(), text, style);
  }
  /// The left edges of the characters, in the order of the text.
  static std::vector<float> leftEdges(const TextLayout& layout) {
    std::vector<float> edges;
    for (const TextLayout::Character& each : layout.characters) edges.push_back(each.box.min.x);
    return edges;
  }
};

TEST_F(Scripts, EveryCommonScriptHasItsGlyphs) {
  const char* names[] = {"Zoë Ångström",
                         "王小明",
                         "さくら",
                         "김민준",
                         "مريم",
                         "שרה",
                         "प्रिया",
                         "Алёна",
                         "Ελένη",
                         "สมชาย",
                         "👨‍👩‍👧‍👦",
                         "Ann 🙂"};
  for (const char* name : names) {
    const TextLayout layout = layOut(name);
    EXPECT_FALSE(layout.glyphs.empty()) << name;
    for (const TextLayout::PlacedGlyph& each : layout.glyphs)
      EXPECT_FALSE(world().fonts().isMissing(each.glyph)) << name;
  }
}

TEST_F(Scripts, AJoinedEmojiIsOneGlyphAmongOthers) {
  const TextLayout family = layOut("A👨‍👩‍👧‍👦B");
  ASSERT_EQ(family.glyphs.size(), 3);
  EXPECT_EQ(family.glyphs[1].glyph.face, Face::Emoji);
  EXPECT_LT(family.glyphs[0].pen.x, family.glyphs[1].pen.x);
  EXPECT_LT(family.glyphs[1].pen.x, family.glyphs[2].pen.x);
}

TEST_F(Scripts, RightToLeftTextRunsRightToLeftAndKeepsItsNumbersInOrder) {
  for (const char* name : {"مريم", "שרה"}) {
    const std::vector<float> edges = leftEdges(layOut(name));
    EXPECT_TRUE(std::ranges::is_sorted(edges, std::greater{})) << name;
  }
  // Letters, a blank, then a number: the number keeps its order, to the left of the letters it follows.
  const std::vector<float> mixed = leftEdges(layOut("שרה 12"));
  EXPECT_LT(mixed[4], mixed[5]);
  EXPECT_LT(mixed[5], mixed[0]);
  // Within left-to-right text, a right-to-left word turns round in its place.
  const std::vector<float> embedded = leftEdges(layOut("Ann שרה Lee"));
  EXPECT_LT(embedded[0], embedded[6]);
  EXPECT_GT(embedded[4], embedded[6]);
  EXPECT_LT(embedded[6], embedded[8]);
}

TEST_F(Scripts, ArabicLettersJoin) {
  const TextLayout joined = layOut("ممم");
  ASSERT_EQ(joined.glyphs.size(), 3);
  // An initial, a medial and a final form, where unshaped text would repeat the isolated one.
  EXPECT_NE(joined.glyphs[0].glyph.index, joined.glyphs[1].glyph.index);
  EXPECT_NE(joined.glyphs[1].glyph.index, joined.glyphs[2].glyph.index);
  EXPECT_NE(joined.glyphs[0].glyph.index, layOut("م").glyphs[0].glyph.index);
}

TEST_F(Scripts, ALongNameStopsShrinkingAtItsLeastSizeAndEndsInAnEllipsis) {
  const Glyph ellipsis = world().fonts().glyph(Face::Body, U'…');
  const TextLayout::Style style{.size = 52, .box = {430, 90}, .shrinks = true, .leastSize = 36};
  for (const char* name : {"Maximilian Alexander Christopher Montgomery-Wellington",
                           "ابن عبد الرحمن بن محمد بن إبراهيم الفلاني"}) {
    const TextLayout layout = layOut(name, style);
    EXPECT_FLOAT_EQ(layout.scale * style.size, 36) << name;
    EXPECT_LE(layout.extent.x, style.box.x * 1.001f) << name;
    const auto shown = std::ranges::find_if(layout.glyphs, [&](const TextLayout::PlacedGlyph& each) {
      return each.glyph.face == ellipsis.face && each.glyph.index == ellipsis.index;
    });
    ASSERT_NE(shown, layout.glyphs.end()) << name;
  }
  // A name that fits, shrunk or not, is left whole.
  const TextLayout whole = layOut("Maximilian Alexander", style);
  EXPECT_EQ(whole.characters.size(), 20);
  EXPECT_GE(whole.scale * style.size, 36);
}

}  // namespace
