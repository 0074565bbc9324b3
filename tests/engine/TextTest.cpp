/*
 * Checks how text is wrapped, shrunk, kerned and read for tags, by looking at the boxes of its
 * characters. A label is placed on the canvas, its box is sized from measured widths instead of
 * fixed numbers, and the boxes are turned back into rows of characters. This keeps the expected
 * rows independent of the font's exact metrics.
 */
#include "engine/draw/Markup.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextTest : public WorldTest {
 protected:
  // The text is added with its default settings, so a test that needs wrapping or a fixed size has
  // to set these itself.
  Text& label(std::string content, Vec2 size) {
    Node& node = canvas().addChild("label");
    node.setSize(size);
    Text& text = node.add<Text>();
    text.text = std::move(content);
    return text;
  }
};

/// The rows of an ASCII text as it is laid out, without its tags.
std::vector<std::string> rowsOf(const Text& text) {
  const std::vector<Rect> boxes = text.characterBoxes();
  std::string shown;
  // Boxes exist for shown characters only, so the tags have to be stripped the same way to keep
  // both lists in step.
  for (const StyledCharacter& each : styledCharacters(text.text, text.fontSize, text.markup))
    shown += static_cast<char>(each.code);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A change of the lower edge marks a new row. Line feeds and the blanks at a break have boxes
    // too, so they stay at the end of their row.
    if (i == 0 || boxes[i].min.y != boxes[i - 1].min.y) rows.emplace_back();
    rows.back() += shown.at(i);
  }
  return rows;
}

TEST_F(TextTest, WrapsAtBlanksAndLineFeedsAndWithinAWordOnlyWhenItMust) {
  Text& text = label("one two three\nfour", {0, 0});
  text.wraps = true;
  text.shrinks = false;
  text.node().setSize({text.widthOf("one two"), 1000});
  // The box is only as wide as "one two", so the blank after it hangs over the edge without
  // forcing a break, and the preferred width leaves it out.
  EXPECT_THAT(rowsOf(text), ElementsAre("one two ", "three\n", "four"));
  EXPECT_FLOAT_EQ(text.preferredSize().x, text.widthOf("one two"));

  text.text = "mmmmm";
  text.node().setSize({text.widthOf("mmm"), 1000});
  EXPECT_THAT(rowsOf(text), ElementsAre("mmm", "mm"));
  text.shrinks = true;
  // With shrinking allowed, a word is made smaller rather than broken.
  EXPECT_THAT(rowsOf(text), ElementsAre("mmmmm"));
}

TEST_F(TextTest, GivesTheLastWordOfAWrappedParagraphCompanyWhereTheRowsAllowIt) {
  Text& text = label("", {0, 0});
  text.wraps = true;
  text.shrinks = false;
  struct Case {
    std::string content, widest;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases{
      {"What you bought stays yours.", "What you bought stays", {"What you bought ", "stays yours."}},
      {"So it goes\nWhat you bought stays yours.",
       "What you bought stays",
       {"So it goes\n", "What you bought ", "stays yours."}},
      // Nothing narrower gives "three" company without a row more.
      {"one two three", "one two", {"one two ", "three"}},
      {"A lone word\nstays", "A lone word", {"A lone word\n", "stays"}},
      {"<size=60>Tagged</size>\nWhat you bought stays yours.",
       "What you bought stays",
       {"Tagged\n", "What you bought ", "stays yours."}},
  };
  for (const Case& each : cases) {
    text.text = each.content;
    text.markup = each.content.starts_with('<');
    // The box just holds the widest phrase, with 1 unit to spare for rounding. Filling rows
    // greedily would leave "yours." alone on the last one.
    text.node().setSize({text.widthOf(each.widest) + 1, 1000});
    EXPECT_EQ(rowsOf(text), each.rows) << each.content;
    // Still centred in the whole box.
    const std::vector<Rect> boxes = text.characterBoxes();
    const Rect rect = text.node().rect();
    // Compares the gap right of the last character with the gap left of the last row's first one.
    // Centring within the narrower width used for wrapping would make them differ.
    EXPECT_NEAR(rect.max.x - boxes.back().max.x,
                boxes[boxes.size() - each.rows.back().size()].min.x - rect.min.x, 1)
        << each.content;
  }
}

TEST_F(TextTest, ShrinksUntilItFitsAndNoFurther) {
  for (const bool wraps : {false, true}) {
    Text& text = label("The quick brown fox jumps over the lazy dog", {300, 100});
    text.wraps = wraps;
    text.verticalAlign = VerticalAlign::Top;
    float widest = 0;
    const std::vector<Rect> boxes = text.characterBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Blanks may hang over the edge at a break, so they are not held to the box.
      if (text.text[i] == ' ') continue;
      const Rect allowed = text.node().rect().grown(Vec2{0.1f});
      EXPECT_TRUE(allowed.contains(boxes[i].min) && allowed.contains(boxes[i].max)) << i;
      widest = std::max(widest, boxes[i].max.x);
    }
    // Guards the other side: text that shrank much further than needed would pass the check above
    // but not reach this far.
    EXPECT_GT(widest, 120);
  }
}

TEST_F(TextTest, KeepsItsSizeInABoxOfItsPreferredSizeInAnyWindow) {
  Text& text = label("Two rows\nof text", {0, 0});
  const float unshrunk = text.characterBoxes().front().size().x;
  // A box of exactly the preferred size leaves no slack, so a rounding error in the changed window
  // would be enough to make the text shrink.
  text.node().setSize(text.preferredSize());
  world().resize({360, 640});
  EXPECT_NEAR(text.characterBoxes().front().size().x, unshrunk, 0.001f);
}

TEST_F(TextTest, KernsBothFonts) {
  Text& text = label("", {0, 0});
  for (const Font font : {Font::Body, Font::Display}) {
    text.font = font;
    // The pair has to be narrower than its letters measured apart, by more than rounding could
    // explain.
    EXPECT_LT(text.widthOf("AV"), text.widthOf("A") + text.widthOf("V") - 0.5f);
  }
}

TEST_F(TextTest, ReadsTagsOnlyWhenAskedAndSurvivesBrokenInput) {
  Text& text = label("<size=96>a</size>", {0, 0});
  EXPECT_EQ(text.characterBoxes().size(), text.text.size());
  text.markup = true;
  EXPECT_FLOAT_EQ(text.preferredSize().x, 2 * text.widthOf("a"));
  text.text = "</size><color=#12><b>\xFF<";
  // The stray closing tag is swallowed; the malformed colour (11 characters), the unknown tag (3),
  // the invalid byte and the lone bracket are shown as they stand: 11 + 3 + 1 + 1 = 16.
  EXPECT_EQ(text.characterBoxes().size(), 16);

  const auto nested = styledCharacters("<color=#FF0000>a<color=#00FF00>b</color>c</color>d", 10, true);
  std::vector<std::optional<Color>> colors;
  for (const StyledCharacter& each : nested) colors.push_back(each.color);
  const Color red = Color::hex(0xFF0000);
  // Colours nest: closing the inner one returns to red, and closing the outer one leaves no colour
  // at all.
  EXPECT_THAT(colors, ElementsAre(red, Color::hex(0x00FF00), red, std::nullopt));
}

}  // namespace
