/*
 * Checks quotations from their raw text to their place on the screen. TextAnalysis is tested
 * alone, then DoReadLevelData on small files in temporary directories, and last the layout of each
 * of the 2004 shipped quotations. The reading test needs a bare world without a boot, while the
 * layout test runs a whole game.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "quote/QuoteLevelData.h"
#include "quote/UIQuoteGame.h"
#include "quote/pieces/IrregularGridLayout.h"
#include "quote/pieces/VictoryQuoteContainer.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/QuotePlayer.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Tests two opposite corners only, which is enough as long as neither node is rotated against the
// other.
bool liesWithin(const Node& inner, const Node& outer) {
  const auto holds = [&](Vec2 corner) {
    return outer.rect().contains(outer.toLocal(inner.toWorld({corner, 0})));
  };
  return holds(inner.rect().min) && holds(inner.rect().max);
}

TEST(QuoteLevels, ATextFallsIntoWordsAndBlanks) {
  // The numbers between the ampersands do not pick an answer: blanks take the answers in order.
  // "&12&" gets "o,g,go", whose last part is the answer and whose other parts are its letters, and
  // "& 3 &" gets "on", which has no letters. The true on "." marks a piece joined to the one
  // before it, hence "on." without a space.
  const Quotation quote = TextAnalysis({"Hello, x1 &12& a & 3 &.", "Anon", {"o,g,go", "on"}});
  EXPECT_EQ(quote.text, "Hello, x1 go a on.");
  EXPECT_THAT(quote.flow,
              ElementsAre(FieldsAre("Hello,", false), FieldsAre("x1", false), FieldsAre("", false),
                          FieldsAre("a", false), FieldsAre("", false), FieldsAre(".", true)));
  EXPECT_THAT(quote.blanks,
              ElementsAre(FieldsAre(ElementsAre("o", "g"), "go"), FieldsAre(ElementsAre(), "on")));
  EXPECT_TRUE(quote.playable());
}

TEST(QuoteLevels, ReadingStopsAtWhatCannotBePlayed) {
  const std::string good = R"({"b": "&1&", "d": ["A,B,ab"]})";
  const std::string guide =
      fmt::format(R"({{"level_0001": {0}, "level_0002": {0}, "level_0003": {0}, "level_0004": {0}}})", good);
  // Puts the bad quote between two good ones. With the four of the guide, a count of 5 shows that
  // reading stopped at the bad one and did not skip it to take the third.
  const auto listWith = [&good](std::string_view bad) { return fmt::format("[{0}, {1}, {0}]", good, bad); };
  const struct {
    std::string guide;
    std::string levels;
    // The count of quotes expected to be read. A broken guide gives 0 even though the level list
    // is good, and a missing level list still leaves the guide's 4. The last three cases have no
    // blank, fewer answers than blanks, and an empty answer.
    int readable;
  } cases[] = {{"{", listWith(good), 0},
               {guide, "", 4},
               {guide, listWith(R"({"b": "no blank", "d": []})"), 5},
               {guide, listWith(R"({"b": "&1& &2&", "d": ["A,a"]})"), 5},
               {guide, listWith(R"({"b": "&1&", "d": ["A,"]})"), 5}};
  expectLoggedError("uote");
  for (const auto& each : cases) {
    const TempDir data, resources;
    std::filesystem::create_directory(resources.path() / "QuoteLevel");
    std::ofstream{resources.path() / "QuoteLevel/QuoteGuide.json"} << each.guide;
    // Empty levels stand for a file that is not there at all, not for an empty file.
    if (!each.levels.empty()) std::ofstream{resources.path() / "QuoteLevel/VelmoraQuote.json"} << each.levels;
    engine::World bare{{.dataDir = data.path(), .resourceDir = resources.path()}, {1080, 1920}};
    const engine::log::Capture log;
    // The root stays inactive, so the controller never boots.
    Routine reader = bare.root().add<UIControl>().DoReadLevelData();
    while (reader.step()) continue;

    EXPECT_EQ(std::ssize(ui().firstBlankChars), each.readable) << each.levels;
    // Indices count from zero, so the count itself is the first index with no level.
    EXPECT_EQ(findQuoteLevel(each.readable), nullptr);
    EXPECT_FALSE(log.errors().empty());
  }
}

TEST(QuoteLevels, EveryQuotationFitsItsFieldAndItsVictoryPanel) {
  Game game{afterQuotes(1, 4)};
  QuotePlayer{game}.enter();
  UIQuoteGame& screen = *ui().uiQuoteGame;
  const Node& page = screen.quoteWordContainer->node();
  const Node& paper = *page.find("paper");
  const Node& finished = *screen.victoryQuoteContainer->node().find("paper");
  const Node& headline = *screen.VictoryObj->find("headline");
  const Node& score = *screen.VictoryObj->find("score");
  // Screen y grows upwards here, so the greater corner of a rectangle is its top edge.
  const auto top = [](const Node& node) { return node.toScreen(node.rect().max).y; };
  const auto bottom = [](const Node& node) { return node.toScreen(node.rect().min).y; };

  // Asserted first, since the loop below goes to each index up to this count.
  ASSERT_EQ(ui().firstBlankChars.size(), 2004u);
  for (int level = 0; level < 2004; ++level) {
    screen.GotoLevel(level);
    // The victory panel is arranged by hand, because no quote is won in this loop.
    screen.victoryQuoteContainer->DoArrange();
    SCOPED_TRACE(screen.quotation().text);
    // The paper is itself a child of the page, so it is left out and compared with the page's
    // parent instead.
    for (const Node* item : page.children()) ASSERT_TRUE(item == &paper || liesWithin(*item, paper));
    ASSERT_TRUE(liesWithin(paper, *page.parent()));
    ASSERT_LT(top(finished), bottom(headline));
    ASSERT_GT(bottom(finished), top(score));
  }
}

}  // namespace
