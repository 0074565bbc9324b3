/*
 * Checks the word database and the panels that show words: the dictionary's pages, the list of
 * extra words, the banner of tips and the praise for long words. The database tests work on files
 * in a temporary data directory, while the others play a level and open the panels by taps or
 * through ui(). Definitions come from findDictoanary, and the dictionary tests compare the pages
 * with its answers. Helpers turn nodes and letters into screen coordinates, so that room and
 * overlap are measured as they are seen. Panels slide and pages settle over time, hence the waits
 * between an action and its check.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "classic/combo/UICombo.h"
#include "classic/dictionary/ExistingDBScript.h"
#include "classic/dictionary/UIDictionary.h"
#include "classic/dictionary/UIDictionaryItem.h"
#include "classic/extras/UIExtraWords.h"
#include "classic/extras/UITipsBanner.h"
#include "classic/wheel/LetterWheel.h"
#include "engine/device/Files.h"
#include "tests/support/Playing.h"
#include "tests/support/WorldTest.h"

using namespace testing;
using engine::Rect;

namespace {

using WordDatabase = WorldTest;

TEST_F(WordDatabase, ABrokenCopyIsMadeAgain) {
  const std::string whole = *world().resources.text("database.db");
  // An empty file, one that is no database at all, and one cut off halfway. Each is written over
  // the copy that the round before left, and a new DataService must still find the word.
  for (const std::string& broken :
       {std::string{}, std::string(5000, 'x'), whole.substr(0, whole.size() / 2)}) {
    engine::writeFileAtomically(dataDir.path() / "database.db", broken);
    EXPECT_TRUE(DataService{"database.db"}.getAttrabute("ZEBRA"));
  }
}

TEST_F(WordDatabase, ASoundCopyIsKeptAndGivesTheDictionarysTexts) {
  // The connection is a temporary that closes at the end of the statement, before the script below
  // opens the file.
  SQLite::Database{(dataDir.path() / "database.db").native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}
      .exec(
          "CREATE TABLE Word(key, valueType, valueInt, valueString, valueFloat, valueLong);"
          "INSERT INTO Word(key, valueString) VALUES ('LANTERN', 'a lamp'), ('LANTERNS', 'lamps'), ('BLANK', "
          "NULL)");
  auto& words = canvas().add<ExistingDBScript>();
  step();
  EXPECT_EQ(words.findDictoanary("LANTERN"), "a lamp");
  // LANTERNS has a text in the table, yet the limit's message is expected. ELEPHANTS is longer
  // still but has no row, and gets the same answer as BLANK, whose text is NULL.
  EXPECT_EQ(words.findDictoanary("LANTERNS"), "You reached the limits of our dictionary.");
  EXPECT_EQ(words.findDictoanary("BLANK"), "An abbreviate scramble word");
  EXPECT_EQ(words.findDictoanary("ELEPHANTS"), "An abbreviate scramble word");
  // A row is enough to make a word, even without a text.
  EXPECT_TRUE(words.isWord("BLANK"));
  // The shipped database knows ZEBRA, so its absence shows that this copy was not replaced.
  EXPECT_FALSE(words.isWord("ZEBRA"));
  // Pasted between quotes in a query, this would read key = '' OR ''='' and match all rows, so it
  // must be handled as a plain value.
  EXPECT_FALSE(words.isWord("' OR ''='"));
}

std::string pageTitle() { return ui().uIDictionary->titleText->text; }

/// Drags from the middle of the screen, and lets the pager come to rest.
void drag(Driver& game, Vec2 way) {
  const Vec2 middle = world().screenSize() / 2.f;
  game.swipe({middle, middle + way}, 5);
  game.wait(0.7f);
}

TEST(Dictionary, OpensOnATappedCellsWordAndTurnsByButtonsAndSwipes) {
  Playing game{30};
  const std::vector<std::string> words = game.board().cheatAnswer;
  for (int word = 0; word < 3; ++word) game.player.swipe(words[word]);
  game.wait(1.5f);
  // A cell where two words cross belongs to both, so only one with a single word tells for certain
  // which page must open.
  const auto onlyInThird = [](const Block* cell) { return cell->privateDictionary.size() == 1; };
  game.tap((*std::ranges::find_if(game.board().useBlocks[2], onlyInThird))->node());
  game.wait(0.6f);
  EXPECT_EQ(pageTitle(), words[2]);
  EXPECT_FALSE(game.shows("dictionaryPanel/next"));
  EXPECT_TRUE(game.showsText(ui().existingDBScript->findDictoanary(words[2])));

  game.tap("dictionaryPanel/previous");
  EXPECT_EQ(pageTitle(), words[1]);
  // Each drag starts from the page where the last one ended, at first the second. 60 units to the
  // right turn back to page 0, 400 more find no page before it, a mostly vertical drag turns
  // nothing, and 60 to the left lead to page 1.
  for (const auto& [way, page] : {std::pair{Vec2{60, 10}, 0}, {{400, 0}, 0}, {{10, 200}, 0}, {{-60, 0}, 1}}) {
    drag(game, way);
    EXPECT_EQ(pageTitle(), words[page]);
    // Pages lie 1000 units apart, so page 1 rests at -1000.
    EXPECT_NEAR(ui().uIDictionary->rectContent->anchoredPosition.x, -1000 * page, 1);
  }
  game.back();
  game.waitUntilGone("dictionaryPanel");
  game.step(3);
  EXPECT_TRUE(game.screen().takesSwipes());
}

TEST(Dictionary, ALongDefinitionScrollsAndCannotOpenATag) {
  Playing game{30};
  ui().uIDictionary->Show();
  ui().uIDictionary->Init({"ONE", "TWO"});
  auto& page = *game.waitFor("pager/page").get<UIDictionaryItem>();
  // Forty line breaks make the text taller than its view, and the tag in front would blow up the
  // letters if it were obeyed.
  page.Init("<size=900>" + std::string(40, '\n'), "ONE");
  EXPECT_THAT(page.info->text, Not(HasSubstr("<size=900>")));
  game.wait(0.6f);
  // Mostly upwards: the text must follow, while the 20 units sideways must not turn the page.
  drag(game, {20, 300});
  EXPECT_GT(page.textRect->anchoredPosition.y, 250);
  EXPECT_EQ(pageTitle(), "ONE");
}

/// How far down the page's text reaches, in screen pixels from the bottom.
float lowestLetter(const UIDictionaryItem& page) {
  // Stays at the largest float if the text has no characters, so an empty text counts as lying
  // above everything.
  float lowest = std::numeric_limits<float>::max();
  for (const engine::Rect& box : page.info->characterBoxes())
    lowest = std::min(lowest, page.info->node().toScreen(box.min).y);
  return lowest;
}

/// How far up the page's view begins, in screen pixels from the bottom.
float viewFloor(const UIDictionaryItem& page) {
  const Node& view = *page.textRect->parent();
  return view.toScreen(view.rect().min).y;
}

/// Whether the page's text shows whole in its view at that size, without a scroll.
bool fitsAt(UIDictionaryItem& page, float size) {
  // The size is changed only for the measurement and put back, so the page is left as it was
  // found.
  const float kept = page.info->fontSize;
  page.info->fontSize = size;
  // The text's offset counts twice, once for the margin above and once for an equal one below: at
  // -20 in a view 500 high, 460 remain.
  const float room = page.textRect->parent()->size().y + 2 * page.info->node().anchoredPosition.y;
  const bool fits = page.info->preferredSize().y <= room;
  page.info->fontSize = kept;
  return fits;
}

TEST(Dictionary, ADefinitionTakesTheLargestSizeThatFitsThePageAndThePictureOnlyRoomLeftOver) {
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 1170}, {1080, 2400}, {1080, 1920}}) {
    const std::string where = fmt::format("{}x{}", screenSize.x, screenSize.y);
    Playing game{30, {.size = screenSize}};
    ui().uIDictionary->Show();
    // Among the longest entries that a board may ask for, and one of the shortest.
    ui().uIDictionary->Init({"ACCOUNT", "WHO"});
    auto pages = game.waitFor("pager").getAllBelow<UIDictionaryItem>();
    game.wait(0.6f);
    for (UIDictionaryItem* page : {pages[0], pages[1]}) {
      const float size = page->info->fontSize;
      EXPECT_TRUE(fitsAt(*page, size)) << page->word << ", " << where;
      // Either the size is at its upper limit, or two more would already overflow. Together with
      // the check above, this pins the size from both sides.
      EXPECT_TRUE(size == page->largestSize || !fitsAt(*page, size + 2)) << page->word << ", " << where;
      const Node& picture = *page->picture;
      // The picture may be missing for a long text, but where it shows, the lowest letter must end
      // above its top edge.
      if (picture.activeInScene()) {
        EXPECT_GT(lowestLetter(*page), picture.toScreen(picture.rect().max).y) << page->word << ", " << where;
      }
    }
    EXPECT_TRUE(pages[1]->picture->activeInScene()) << where;
    EXPECT_EQ(pages[1]->info->fontSize, pages[1]->largestSize) << where;

    UIDictionaryItem& page = *pages[0];
    // An empty string padded with the letter a to 2000 characters, too much for the page even at
    // the smallest size.
    page.Init(fmt::format("{:a>2000}", ""), "ACCOUNT");
    game.step();
    EXPECT_FALSE(page.picture->activeInScene());
    EXPECT_EQ(page.info->fontSize, page.smallestSize);
  }
}

TEST(Dictionary, ShowsEverySenseOfALongDefinitionWholeWhereThePageHasRoom) {
  for (const glm::ivec2 screenSize : {glm::ivec2{1080, 1920}, {768, 1024}}) {
    Playing game{30, {.size = screenSize}};
    ui().uIDictionary->Show();
    // Each has a sense of more than a hundred letters with no phrase to end it sooner; TROPICS's is among the
    // longest senses, and DJINN's the longest entry of all.
    const std::vector<std::string> words{"ACCOUNT", "ARSENAL", "ESSENCE", "EQUINOX",
                                         "FILM",    "TROPICS", "DJINN"};
    ui().uIDictionary->Init(words);
    game.wait(0.6f);
    const std::vector<UIDictionaryItem*> pages = game.waitFor("pager").getAllBelow<UIDictionaryItem>();
    for (const UIDictionaryItem* page : pages) {
      const std::string definition = ui().existingDBScript->findDictoanary(page->word);
      EXPECT_THAT(definition, Not(HasSubstr("..."))) << page->word;
      // Only the end is compared, so the page may put something before the definition.
      EXPECT_THAT(page->info->text, EndsWith(definition)) << page->word;
      EXPECT_GT(lowestLetter(*page), viewFloor(*page)) << page->word << " needs a scroll";
      // Turns to the next page before its turn in the loop, so that the letters are measured on
      // the page in view. The last page has none after it.
      if (page != pages.back()) game.tap("dictionaryPanel/next");
      game.wait(0.6f);
    }
  }
}

TEST(ExtraWords, AreListedAndLookedUp) {
  Playing game{214};
  const std::vector<std::string> extras = Player::extraWords();
  for (const int index : {0, 1}) game.player.swipe(extras.at(index));
  // The second opening must again list two words, not add them to those of the first.
  for (int opening = 0; opening < 2; ++opening) {
    game.tap("game/extraWords");
    game.tap("extraWordsPanel/word");
    EXPECT_EQ(pageTitle(), extras[0]);
    EXPECT_EQ(ui().uIExtraWords->contentRect->childCount(), 2);
    game.tap("dictionaryPanel/close");
    game.wait(0.5f);
    game.back();
    game.wait(0.5f);
    EXPECT_TRUE(game.screen().takesSwipes());
  }
  // The step from 14 to 15 begins a new row: x returns to the left edge and y drops by 90.
  EXPECT_EQ(UIExtraWords::caluateParentPos(14), Vec2(390, -440));
  EXPECT_EQ(UIExtraWords::caluateParentPos(15), Vec2(-370, -530));
}

TEST(TipBanner, ComesWithTheSecondRepeatAndDropsRequestsWhileItShows) {
  Playing game{214};
  const std::string extra = Player::extraWords().at(0);
  // The first swipe finds the word, the second is its first repeat, and only the third, the second
  // repeat, brings the banner.
  for (const bool expected : {false, false, true}) {
    game.player.swipe(extra);
    game.wait(0.4f);
    EXPECT_EQ(game.shows("tipBanner/repeated"), expected);
  }
  ui().uITipsBanner->starNo3Word();
  EXPECT_FALSE(game.shows("tipBanner/tooShort"));
  game.wait(2.5f);
  // The plate is gone altogether, so the request made while it showed was dropped rather than kept
  // for later. The same request now gets its banner.
  EXPECT_FALSE(game.shows("tipBanner/plate"));
  ui().uITipsBanner->starNo3Word();
  game.waitFor("tipBanner/tooShort");
}

Rect onScreen(const Node& node) {
  const Rect own = node.rect();
  // Two opposite corners are enough for a node that is not turned. Sorting them by minimum and
  // maximum gives a proper rectangle whichever way the axes run.
  const Vec2 one = node.toScreen(own.min);
  const Vec2 other = node.toScreen(own.max);
  return {glm::min(one, other), glm::max(one, other)};
}

/// Whether the rectangle comes nearer than the radius to the centre.
bool reaches(const Rect& rect, Vec2 centre, float radius) {
  // Clamping gives the rectangle's point nearest to the centre, or the centre itself if it lies
  // inside. For a rectangle from 0, 0 to 10, 10 and a centre at 13, 14 that is 10, 10, at a
  // distance of 5: a radius of 6 reaches it, one of 5 does not.
  return glm::distance(glm::clamp(centre, rect.min, rect.max), centre) < radius;
}

TEST(TipBanner, LeavesEveryCellAndTheWheelInSightOnEveryShapeOfBoardAndScreen) {
  // Boards of 8 by 6, 10 by 9, 10 by 4 and 4 by 9 cells.
  for (const glm::ivec2 screenSize : {glm::ivec2{1080, 1920},
                                      {1536, 2048},
                                      {1080, 2400},
                                      {768, 1024},
                                      {540, 1170},
                                      {1200, 1600},
                                      {540, 960}})
    for (const int level : {94, 212, 1779, 490}) {
      Playing game{level, {.size = screenSize}};
      const std::string extra = Player::extraWords().at(0);
      for (int time = 0; time < 2; ++time) {
        game.player.swipe(extra);
        game.wait(0.4f);
      }
      // No wait follows this third swipe, so the loop below sees the banner from its first frame.
      game.player.swipe(extra);
      const std::string where = fmt::format("level {} at {}x{}", level, screenSize.x, screenSize.y);
      const Node& plate = ui().uITipsBanner->bkg->node();
      int framesShown = 0;
      // From its sliding in to its sliding out.
      for (int frame = 0; frame < 240; ++frame, game.step()) {
        // The game still steps on after this, as the step is in the loop's header.
        if (!plate.activeInScene()) continue;
        ++framesShown;
        const Rect banner = onScreen(plate);
        const Rect disc = onScreen(game.screen().wheel->useCircle->node());
        // With a gap that shows, of about a dozen canvas units, or the plate seems to sit on the rim.
        ASSERT_FALSE(reaches(banner, disc.centre(), disc.size().x / 2 * 1.03f))
            << "the wheel, " << where << ", frame " << frame;
        // Cutting the banner to the screen must leave it unchanged, so no part of it hangs over an
        // edge.
        ASSERT_EQ((Rect{Vec2{0}, world().screenSize()}.intersection(banner)), banner) << where;
        for (const Node* badge : {game.screen().ban3Obj, game.screen().pvpObj})
          ASSERT_TRUE(onScreen(*badge).intersection(banner).empty()) << badge->name << ", " << where;
        for (const Block* cell : game.board().blocks) {
          if (!cell->node().activeInScene()) continue;
          ASSERT_TRUE(onScreen(cell->node()).intersection(banner).empty())
              << "cell " << cell->Index << ", " << where << ", frame " << frame;
        }
      }
      // Without this, a banner that never came would pass all the checks in the loop.
      EXPECT_GT(framesShown, 60) << where;
    }
}

TEST(Praise, GreetsTheLongestWordOfALevel) {
  Playing game{30};
  const int budget = user().sepcialCombo;
  game.player.swipe(std::ranges::max(Player::missingWords(), {}, &std::string::size));
  game.waitFor("combo/praise");
  EXPECT_EQ(user().sepcialCombo, budget - 1);
  EXPECT_EQ(game.timesPlayed("attaboy"), 1);
  game.waitUntilGone("combo/praise");
}

TEST(Praise, ComesAsOftenAsTheWordDeserves) {
  auto game = Game::atLevel(30);
  UICombo& combo = *ui().uICombo;
  const std::vector<std::string> answers{"PLANETS", "PLATENS", "PLANET", "PLANE", "LEAP", "PEN"};
  struct Case {
    std::string word, before;
    bool crosses;
    int perCent;
    std::string special = "LEAP";
    int budget = 5;
  };
  // In the order of the fields: the word, the one before it, whether they cross, and the expected
  // percentage, then the special word and the budget where they differ from LEAP and 5. PLANE
  // after PEN is expected in 70 of 100 runs, but in 85 without a special word and with an empty
  // budget.
  for (const Case& given : std::vector<Case>{{"LEAP", "", false, 100},
                                             {"PEN", "", true, 0, "PEN"},
                                             {"PLATENS", "PEN", false, 0},
                                             {"PLANET", "PEN", true, 60},
                                             {"PLANE", "PEN", true, 70},
                                             {"PLANE", "PEN", true, 85, "", 0},
                                             {"PLANE", "PLANET", true, 80},
                                             {"PLANE", "PLANETS", true, 95}}) {
    int shown = 0;
    for (int level = 0; level < 2000; ++level) {
      // A praise may use up some of the budget, so it is set anew for each run.
      user().sepcialCombo = given.budget;
      combo.Init(0, answers, given.special);
      // Ends a banner left from the run before, so that isPlaying below tells of this run alone.
      combo.aniEnd();
      combo.checkProcress(given.word, given.before, given.crosses);
      shown += combo.isPlaying ? 1 : 0;
    }
    // 2000 runs divided by 20 give a percentage: 1400 banners make 70. The margin of 3 is about
    // three standard deviations of such a count at its widest, so chance seldom breaks it.
    EXPECT_NEAR(shown / 20.0, given.perCent, 3) << given.word << " after " << given.before;
  }

  user().sepcialCombo = 10;
  combo.Init(4, answers, "");
  // Unlike in the loop above, nothing ends the banner between the calls, and the three of them may
  // take only one from the budget.
  for (int again = 0; again < 3; ++again) combo.checkProcress("PLANETS", "", false);
  EXPECT_EQ(user().sepcialCombo, 9) << "a cap of 0 still allows one banner";
}

}  // namespace
