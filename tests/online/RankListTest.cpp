/*
 * Checks how a leaderboard is read, ordered and extrapolated, and how its place and countdown
 * texts are written. The ordering tests build a RankList in memory through listOf, while the
 * reading tests pass JSON from listText to RankList::parse. The reading tests run on the WorldTest
 * fixture; the others need no world.
 */
#include "online/boards/BoardTexts.h"
#include "online/boards/RankList.h"
#include "tests/support/WorldTest.h"

using testing::ElementsAre;

namespace {

// Scores must come in descending order, as a ranking would hold them. Each id is derived from the
// score, so 300 becomes "p300" and an expected order can be read off the ids.
RankList listOf(const std::vector<int>& scores, int players = 100'000) {
  RankList list{{"today", players}, {}};
  for (const int score : scores) list.rankDatas.push_back({.score = score, .id = fmt::format("p{}", score)});
  return list;
}

std::vector<std::string> idsAfterPlacing(int score, const std::string& id) {
  RankList list = listOf({400, 300, 200, 100});
  list.place({.score = score, .id = id});
  std::vector<std::string> ids;
  for (const RankData& row : list.rankDatas) ids.push_back(row.id);
  return ids;
}

// Both arguments go into the JSON unquoted, so players can be any JSON value and empty rows give
// an empty Data array.
std::string listText(std::string_view players, std::string_view rows) {
  return fmt::format(R"({{"UpdateTime": {{"date": "today", "playersNum": {}}}, "Data": [{}]}})", players,
                     rows);
}

using RankListReading = WorldTest;

}  // namespace

TEST(RankList, ThePlayerGoesAboveAnEqualScoreInExchangeForTheirOldRowOrTheLast) {
  EXPECT_THAT(idsAfterPlacing(300, "me"), ElementsAre("p400", "me", "p300", "p200"));
  // A player already listed gives up their own row, so p200 moves to the top and p100 stays. In
  // the line above, "me" is new, so the last row, p100, drops out instead.
  EXPECT_THAT(idsAfterPlacing(500, "p200"), ElementsAre("p200", "p400", "p300", "p100"));
  EXPECT_THAT(idsAfterPlacing(100, "me"), ElementsAre("p400", "p300", "p200", "me"));
  EXPECT_THAT(idsAfterPlacing(99, "me"), ElementsAre("p400", "p300", "p200", "p100"));
}

TEST(RankList, EstimatesPlacesBelowTheList) {
  const RankList list = listOf({2000, 1000});
  const std::pair<int, int> placesBeyond[] = {{999, 1},     {950, 5},     {900, 40},
                                              {750, 500},   {700, 3000},  {500, 12500},
                                              {400, 30000}, {100, 90000}, {0, 100'000}};
  // The estimate counts on from the two listed rows: 999, just under the last listed score, gives
  // place 3, and a score of 0 gives 100,002.
  for (const auto& [score, beyond] : placesBeyond) EXPECT_EQ(list.estimatePlace(score), 2 + beyond) << score;
}

TEST_F(RankListReading, TakesTextsAndNumbersAlikeAndDrawsAMissingPicture) {
  const auto list = RankList::parse(
      listText(
          "5",
          R"({"user_brilliance": "90", "user_game_name": 77, "user_game_picture": "", "#account_id": 1})"),
      2);
  ASSERT_TRUE(list);
  const RankData& row = list->rankDatas.at(0);
  EXPECT_EQ(std::tie(row.score, row.name, row.picture, row.id), std::tuple(90, "77", 1, "1"));
}

TEST_F(RankListReading, RefusesWhatCannotBeShownOrEstimatedFrom) {
  // In order: broken JSON, an array in place of the object, no rows, no players, a score of zero
  // and a score that is no number.
  for (const std::string& text :
       {std::string{"{"}, std::string{"[]"}, listText("5", ""), listText("0", R"({"user_brilliance": 9})"),
        listText("5", R"({"user_brilliance": 0})"), listText("5", R"({"user_brilliance": "many"})")})
    EXPECT_FALSE(RankList::parse(text, 16)) << text;
}

TEST(BoardTexts, ShortenPlaces) {
  // The unit is chosen before rounding, so 999,999 stays in thousands and reads "1,000 K".
  // Rounding goes to the nearest whole unit: 2,345,678 gives 2 M and 2,600,000 gives 3 M.
  const std::pair<int, const char*> texts[] = {{999, "999"},         {1234, "1 K"},      {90'200, "90 K"},
                                               {999'999, "1,000 K"}, {2'345'678, "2 M"}, {2'600'000, "3 M"}};
  for (const auto& [place, text] : texts) EXPECT_EQ(NumberUnit(place), text);
}

TEST(BoardTexts, CountDownToTheMonthsEndAndTickOnItsLastDay) {
  // 2024 is a leap year, so the month ends after the 29th: three days and five and a half hours
  // remain, and the half hour is not shown.
  const MonthCountdown days = GetTimeSpan({2024, 2, 26, 18, 30});
  EXPECT_EQ(std::tie(days.text, days.ticking), std::tuple("Time remaining: 03Days05h", false));
  const MonthCountdown hours = GetTimeSpan({2025, 12, 31, 21, 54, 51});
  EXPECT_EQ(std::tie(hours.text, hours.ticking), std::tuple("Time remaining: 02:05:09", true));
}
