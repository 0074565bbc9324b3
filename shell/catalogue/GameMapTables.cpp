/*
 * Reads the three boot tables: the chapters, their themes and the gift boxes. `readcsv` has to run
 * before `readGameLevelCSV`, because themes are matched to chapters by their order and checked
 * against their section counts. Row readers report a bad field as `std::invalid_argument`, which
 * `readTable` turns into a fatal error with the table's name and line. Each reader finally adds
 * its share to the boot's progress.
 */
#include <stdexcept>

#include "engine/device/Failure.h"
#include "engine/device/Strings.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"
#include "shell/catalogue/Table.h"

namespace {

constexpr std::string_view chapterTable = "MapData/UI_leveldata";
constexpr std::string_view themeTable = "MapData/Game_leveldata";
constexpr std::string_view giftTable = "MapData/GiftBox";
// What each table adds to the boot's progress once it is read.
constexpr float chapterTableShare = 8;
constexpr float themeTableShare = 18;
constexpr float giftTableShare = 5;

LevelMap readChapter(const TableRow& row, const LevelMap* previous) {
  LevelMap chapter;
  chapter.index = row.integer(0);
  // Numbers must run 1, 2, 3 without a gap, so that a chapter's place in `levelMaps` is its number
  // less 1.
  if (chapter.index != (previous ? previous->index : 0) + 1)
    throw std::invalid_argument(fmt::format("chapter {} is out of order", chapter.index));
  chapter.Title = row.text(1);
  const TableRow colors{engine::split(row.text(2), '-')};
  chapter.leftColor = GameMap::returnColor(colors.text(0));
  chapter.rightColor = GameMap::returnColor(colors.text(1));
  // Each section takes four columns: the first uses 3 to 6, the fifth 19 to 22. An empty level
  // count reads as 0 and marks an unused slot.
  for (int column = 3; auto& section : chapter.sections) {
    section = {row.text(column), row.count(column + 1), row.text(column + 2), row.text(column + 3)};
    column += 4;
  }
  // The order matters: `CountSection` uses the `PageConten` that `CountPage` sets.
  chapter.CountMinMax(previous);
  chapter.CountPage();
  chapter.CountSection(previous);
  if (chapter.maxSection > GameMap::sectionLimit) throw std::invalid_argument("too many sections");
  return chapter;
}

void addSectionTheme(GameLevelMap& theme, const TableRow& row, int section) {
  constexpr int requiredSections = 3;
  // Two leading columns, then eight for each section: the circle colour of section 2 is in column
  // 2 + 16 + 5 = 23.
  const auto field = [&](int offset) -> const std::string& { return row.text(2 + 8 * section + offset); };
  theme.titleaName.push_back(field(0));
  theme.cloorName.push_back(field(1));
  theme.particaleName.push_back(field(2));
  // The first three sections always add a background, even an empty one; a later one adds its own
  // only when the text is longer than two characters.
  if (section < requiredSections || field(3).size() > 2) theme.BgPathName.push_back(field(3));
  theme.GreetingLeft.push_back(GameMap::returnColor(field(4)));
  theme.GreetingRight.push_back(theme.GreetingLeft.back());
  theme.circleColor.push_back(GameMap::returnColor(field(5)));
  theme.textColor.push_back(GameMap::returnColor(field(6)));
  theme.TipsColor.push_back(GameMap::returnColor(field(7)));
}

GameLevelMap readTheme(const TableRow& row, const LevelMap& chapter) {
  GameLevelMap theme;
  theme.BitTitle = row.text(1);
  for (int section = 0; section < LevelMap::sectionSlots; ++section) addSectionTheme(theme, row, section);
  // `returnLevlInfo` indexes the backgrounds by section, so there must be at least one for each
  // section with levels.
  if (std::ssize(theme.BgPathName) < chapter.PageConten)
    throw std::invalid_argument("a section has no background");
  // These are only parsed when a level begins, which is too late to find a fault.
  for (int section = 0; section < chapter.PageConten; ++section) parseHexColor(theme.cloorName[section]);
  return theme;
}

}  // namespace

Color GameMap::returnColor(std::string_view hex) { return hex == "0" ? Color::black() : parseHexColor(hex); }

void GameMap::readcsv() {
  readTable(chapterTable, [this](const TableRow& row) {
    // The pointer to the last chapter is used up before `push_back` can move the list's storage.
    levelMaps.push_back(readChapter(row, levelMaps.empty() ? nullptr : &levelMaps.back()));
  });
  ui().mLoadingProgress += chapterTableShare;
}

void GameMap::readGameLevelCSV() {
  readTable(themeTable, [this](const TableRow& row) {
    // Rows beyond the last chapter are passed over. For the same reason a second run, with all
    // themes in place, adds none.
    if (gameLevelMaps.size() < levelMaps.size())
      gameLevelMaps.push_back(readTheme(row, levelMaps[gameLevelMaps.size()]));
  });
  if (const std::size_t rows = gameLevelMaps.size(); rows < levelMaps.size())
    throw engine::FatalError(
        fmt::format("{}, line {}: chapter {} has no theme", themeTable, rows + 2, rows + 1));
  ui().mLoadingProgress += themeTableShare;
}

void UIControl::readBox() {
  readTable(giftTable, [this](const TableRow& row) {
    // Levels have to rise strictly from row to row; an equal one is refused as well.
    if (!levelGifts.empty() && row.integer(1) <= levelGifts.back().level)
      throw std::invalid_argument(fmt::format("the box at level {} is out of order", row.integer(1)));
    levelGifts.push_back({.index = row.integer(0),
                          .level = row.integer(1),
                          .coin = row.count(2),
                          .hint = row.count(3),
                          .hummer = row.count(4),
                          .rocket = row.count(5),
                          .bee = row.count(6),
                          .point = row.decimal(7)});
  });
  mLoadingProgress += giftTableShare;
}
