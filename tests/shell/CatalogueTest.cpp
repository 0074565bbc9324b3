/*
 * Writes small comma-separated tables and JSON level pages to a temporary folder, loads them
 * through GameMap and UIControl, and checks the values that come out. The tables have to be read
 * before a level or a theme is asked for. One test damages a single file at a time and compares
 * the message of the FatalError, while another walks through the shipped tables from the first
 * section to the last. What returnLevlInfo finds is read back from ui().
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/Failure.h"
#include "shell/TitleLadder.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDir.h"

using namespace testing;

namespace {

using Files = std::map<std::string, std::string>;

constexpr auto chapters = "MapData/UI_leveldata.csv";
constexpr auto themes = "MapData/Game_leveldata.csv";
constexpr auto gifts = "MapData/GiftBox.csv";
constexpr auto firstPage = "LevelB/Velmorabase_level_group_0_1.json";

/// One chapter of two sections with a level each.
Files smallCatalogue() {
  // CAT runs right from (0, 1) and ACT down from (1, 1), so both put an A on (1, 1). ACT ends at
  // (1, 3), the last row of a board of 3 by 4.
  const std::string page =
      R"({"level_001":{"b":"TAC","c":"3","d":4,"e":["0,1,H,CAT","1,1,VB,ACT","0,0,X,TAC"]}})";
  std::string theme = "header\n1,ONE";
  for (int i = 0; i < 5; ++i) theme += ",T,#112233,snow,UI1,0,#FF000080,0x00FF00,#FFFFFF";
  // The tables differ in form: \r\n ends the lines here, no newline follows the last theme row,
  // and the gift numbers have blanks around them.
  return {{chapters, "header\r\n1,ONE,#000000-#FFFFFF,A,1,UI1,UI1,B,1,UI2,UI2,,0,,,,,,,,0,,\r\n"},
          {themes, theme},
          {gifts, "header\n 3, 12 ,,,,,2,0.5\n"},
          {firstPage, page},
          {"LevelB/Velmorabase_level_group_0_2.json", page}};
}

/// The catalogue in a world of its own, which never begins.
struct Catalogue {
  explicit Catalogue(const std::filesystem::path& resources)
      : bare({.dataDir = data.path(), .resourceDir = resources}, {1080, 1920}) {}
  explicit Catalogue(const Files& files)
      : bare({.dataDir = data.path(), .resourceDir = write(files)}, {1080, 1920}) {}

  // A missing level page does not make this throw, so a test of page faults has to load the page
  // as well.
  void readTables() {
    map.readcsv();
    map.readGameLevelCSV();
    control.readBox();
  }
  std::filesystem::path write(const Files& files) const {
    for (const auto& [name, text] : files) {
      // The stream creates no folders. Being a temporary, it closes and so flushes before the next
      // statement.
      std::filesystem::create_directories((data / "resources" / name).parent_path());
      std::ofstream{data / "resources" / name} << text;
    }
    return data / "resources";
  }

  ::TempDir data;
  // Stands after `data` because its construction uses that folder, and so it also goes before the
  // folder does.
  engine::World bare;
  UIControl& control = bare.root().add<UIControl>();
  GameMap& map = bare.root().add<GameMap>();
};

TEST(Catalogue, ReadsWordsColoursAndGifts) {
  Catalogue small{smallCatalogue()};
  small.readTables();

  // Indexes count from 0 and each section holds one level, so 1 is the level of the second
  // section.
  const GameLevel& level = *small.map.GetGameLevelWithIndex(1);
  EXPECT_THAT(level.answerString, ElementsAre("T", "A", "C"));
  EXPECT_EQ(Vec2(level.width, level.height), Vec2(3, 4));
  EXPECT_THAT(level.levelAnswers, ElementsAre("CAT", "ACT"));
  EXPECT_THAT(level.levelDatas[0], ElementsAre(Vec2(0, 1), Vec2(1, 1), Vec2(2, 1)));
  // The VB entry is an answer and the extra word at once, and its cells fill specialData. The X
  // entry is not among the answers.
  EXPECT_EQ(level.ExtraWord, "ACT");
  EXPECT_THAT(level.specialData, ElementsAre(Vec2(1, 1), Vec2(1, 2), Vec2(1, 3)));

  small.map.returnLevlInfo(1);
  EXPECT_EQ(ui().useGreetingColorLeft, Color::black());
  // The last two digits of #FF000080 are the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(ui().useCircleColor, Color::hex(0xFF0000, 128.f / 255));
  EXPECT_EQ(ui().useTextColor, Color::hex(0x00FF00));
  EXPECT_THAT(ui().levelGifts, ElementsAre(FieldsAre(3, 12, 0, 0, 0, 0, 2, 0.5f)));
}

TEST(Catalogue, AFaultIsReportedWithItsPlace) {
  struct Case {
    std::string file, from, to, message;
  };
  for (const auto& [file, from, to, message] : std::vector<Case>{
           {chapters, "A,1", "A,l", "UI_leveldata, line 2: \"l\" is not a number"},
           {chapters, "1,ONE", "2,ONE", "line 2: chapter 2 is out of order"},
           {chapters, ",0,,\r", "\r", "line 2: no column"},
           {chapters, "A,1", "A,2", "group_0_1: it holds 1 levels instead of 2"},
           {chapters, ",,0,,,,", ",C,1,,,,", "group_0_3 is missing"},
           {themes, "#112233", "#11223G", "Game_leveldata, line 2: \"#11223G\" is not a colour"},
           {gifts, "0.5", "half", "GiftBox, line 2"},
           {gifts, "0.5", "0.5\n4,12,,,,,,1", "GiftBox, line 3: the box at level 12 is out of order"},
           {firstPage, "]}}", "]\n}", "line 2"},
           {firstPage, "level_001", "level_002", "group_0_1, level_001"},
           {firstPage, "0,1,H,CAT", "0,H,CAT", "level_001: \"0,H,CAT\" is not a word entry"},
           {firstPage, "0,1,H,CAT", "1,1,H,CAT",
            "level_001: the cell (3, 1) lies outside its board of 3 by 4"},
           {firstPage, "\"d\":4", "\"d\":3", "the cell (1, 3) lies outside"},
           {firstPage, "0,1,H,CAT", "0,1,H,COT", "two words give the cell (1, 1) different letters"}}) {
    Files files = smallCatalogue();
    files[file] = engine::replaceAll(files[file], from, to);
    Catalogue broken{files};
    std::string reported;
    try {
      broken.readTables();
      // Page faults surface here rather than in the tables. If nothing is thrown, `reported` stays
      // empty and the match below fails.
      broken.map.DoReadLevelJson(0);
    } catch (const engine::FatalError& fault) {
      reported = fault.what();
    }
    EXPECT_THAT(reported, HasSubstr(message));
  }
}

TEST(Catalogue, AMissingPageNeverGivesItsNumbersToLaterLevels) {
  Files files = smallCatalogue();
  files.erase(firstPage);
  Catalogue broken{files};
  broken.readTables();
  expectLoggedError("group_0_1 is missing");
  // The second section's level keeps index 1; it must not move down into the gap at 0.
  EXPECT_EQ(broken.map.GetGameLevelWithIndex(0), nullptr);
}

TEST(Catalogue, EverySectionThatShipsLoadsUnderItsOwnNumbersAndTheme) {
  Catalogue shipped{engine::Resources::ofThisProgram()};
  shipped.readTables();
  GameMap& map = shipped.map;
  std::string announced = "UI1";
  for (const LevelMap& row : map.levelMaps) {
    for (int section = 0; section < row.PageConten; ++section) {
      const GameMap::Place place{row.index - 1, section};
      // certainRadomPage counts levels from 1 and the lookup from 0: a section of 8 levels that
      // begins at level 5 has `first` 4 and `last` 11.
      const int first = map.certainRadomPage(place.chapter, section) - 1;
      const int last = first + row.ContentView[section] - 1;
      ASSERT_EQ(map.GetGameLevelWithIndex(first)->index, 1);
      ASSERT_EQ(map.GetGameLevelWithIndex(last)->index, row.ContentView[section]);
      ASSERT_EQ(map.certaninPage(first), place);
      ASSERT_EQ(map.certaninPage(last), place);
      map.returnLevlInfo(first);
      ASSERT_EQ(ui().useLevelSecTitle, row.sections[section].title);
      // The exchange hands back the picture that the section before announced and stores the one
      // announced now, so the sections form a chain. It begins at UI1, and the last section
      // announces its own picture.
      ASSERT_EQ(ui().useImagePath, std::exchange(announced, ui().useImageNextPath));
    }
  }
  EXPECT_EQ(ui().useImageNextPath, ui().useImagePath);
  for (const int outside : {-1, map.levelCount()}) {
    EXPECT_EQ(map.GetGameLevelWithIndex(outside), nullptr);
    EXPECT_EQ(map.certaninPage(outside), GameMap::Place{});
  }
}

// The pairs sit on both sides of a bound: 199 still gives title 0 and 200 gives 1. Below 100 there
// is no title, hence -1.
TEST(TitleLadder, EachTitleBeginsAtItsLowerBound) {
  for (const auto& [brilliance, title] :
       {std::pair{99, -1}, {100, 0}, {199, 0}, {200, 1}, {319'999, 18}, {320'000, 19}})
    EXPECT_EQ(titleFor(brilliance), title) << brilliance;
}

}  // namespace
