/*
 * Drives the packaged ranked list, the online boards and the background check of the player's
 * monthly place against a local backend. Rivals and friends are put into that backend first, then
 * the game opens a board or runs a check, and the results are read from the rows, the labels on
 * screen, the analytics events and the player's record. Further tests cover the turn of the month,
 * the count of login days, the choice of region and the drawing of names. Data, faults and
 * settings have to be in place before the step that reads them.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "online/FirebaseManager.h"
#include "online/boards/FirebaseDatabaseManager.h"
#include "online/boards/RankingItem.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "services/Faults.h"
#include "services/local/backend/LocalBackend.h"
#include "tests/support/Game.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"

using namespace onlinePlay;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Game playerWith(int brilliance) {
  return Game::atLevel(12, {.edit = [brilliance](GameUser& player) { player.Brilliance = brilliance; }});
}

// Keeps the order in which the events were sent, which the check of the downloads relies on.
std::vector<std::string> typesOf(const std::vector<AnalyticsJournal::Entry>& events) {
  std::vector<std::string> types;
  for (const auto& event : events) types.push_back(event["leadboard_type"]);
  return types;
}

std::vector<std::string> namesOn(BoardId board) {
  std::vector<std::string> names;
  for (const LeadBoardData& row : rowsOf(board)) names.push_back(row.playersInfo.name);
  return names;
}

// The answer arrives some frames after the request, so the record is read after three seconds of
// play.
void check(Game& game) {
  FirebaseDatabaseManager::Instance().RankUpCheck();
  game.wait(3);
}

}  // namespace

TEST(RankedList, ShowsThePlayerAmongThePackagedRowsWhenTheRemoteListIsUnusable) {
  auto game = playerWith(300'000);
  // An empty "Data" makes the remote list unusable. It is set before the tap that opens the list.
  FirebaseManager::Instance().rank_json_new = R"({"UpdateTime": {"playersNum": 0}, "Data": []})";
  game.tap("home/rank");
  game.waitFor("rankedList/row");
  EXPECT_TRUE(game.showsText("Snowy Owl"));
  // Silver is the second place; a place with a medal shows no number.
  EXPECT_EQ(game.waitFor("ownRow/medal").get<Image>()->sprite.name(), "medal_silver");
  EXPECT_FALSE(game.shows("ownRow/place"));

  game.tap("rankedList/month");
  // On 13 March, 18 whole days (14 to 31 March) and 11 hours of the day itself remain.
  EXPECT_EQ(game.textOf("rankedList/note"), "Time remaining: 18Days11h");
  game.tap("rankedList/back");
  game.waitUntilGone("rankedList");
  EXPECT_EQ(ui().UIStack.top(), "UIHome");
}

TEST(RankedList, LeadsToTheOnlineBoardsOnlyWhileTheyAreSwitchedOn) {
  auto game = playerWith(100);
  FirebaseManager::Instance().show_New_Leadboard = false;
  game.tap("home/rank");
  game.waitFor("rankedList/row");
  EXPECT_FALSE(game.shows("rankedList/live"));
  // Far down the list the place is shortened to thousands.
  EXPECT_THAT(game.textOf("ownRow/place"), testing::EndsWith(" K"));
}

TEST(OnlineBoards, WriteNameAndPictureOnlyWhenTheyAreNewAndLoadAfterTheWrites) {
  auto game = playerWith(105);
  // Rival n scores n * 10, here 10 to 2600. The 250 rivals from 110 up are ahead of 105, which
  // makes the player's place 251, although the board loads just its first 100 rows.
  addRivals(worldBoard, 260, 10);
  openOnlineBoards(game);
  game.waitFor("alltime_world/row");
  EXPECT_EQ(game.textOf("onlineBoards/ownRow/place"), "251");
  EXPECT_THAT(rowsOf(BoardId::AlltimeWorld), SizeIs(100));
  EXPECT_THAT(typesOf(game.sent("upload_leadboard_successed")),
              AllOf(SizeIs(12), Contains("month_wrold_pic"), Contains("alltime_wrold_brilliance")));

  game.tap("onlineBoards/back");
  EXPECT_THAT(rowsOf(BoardId::AlltimeWorld), IsEmpty());
  game.tap("rankedList/live");
  game.waitFor("alltime_world/row");
  // The count runs on from the first visit: 12 writes then, 4 now, as name and picture are no
  // longer new.
  EXPECT_THAT(game.sent("upload_leadboard_successed"), SizeIs(16));

  game.tap("allTimeScopes/region");
  game.waitFor("alltime_region/row");
  game.tap("allTimeScopes/world");
  // Leaving the boards drops their rows, so the second visit loads the world again. Going back to
  // a scope within one visit does not.
  EXPECT_THAT(typesOf(game.sent("download_leadboard_successed")),
              ElementsAre("alltime_world", "alltime_world", "alltime_region"));
}

TEST(OnlineBoards, EnterAPlayerOnceTheyHaveChosenAName) {
  auto game = Game::atLevel(12, {.edit = [](GameUser& player) { player.isShowRename = true; }});
  addRivals(worldBoard, 1, 9000);
  game.tap("home/rank");
  // Closed without a name chosen, so the player is not entered yet and the board lists the rival
  // alone.
  game.tap("nameEditor/close");
  game.tap("rankedList/live");
  game.waitFor("alltime_world/row");
  EXPECT_THAT(namesOn(BoardId::AlltimeWorld), ElementsAre("Rival 1"));

  game.tap("nameEditor/name");
  // The field already holds "You", and typing adds to it: "Young Ann".
  game.type("ng Ann");
  game.tap("nameEditor/confirm");
  game.wait(3);
  EXPECT_THAT(namesOn(BoardId::AlltimeWorld), ElementsAre("Rival 1", "Young Ann"));
}

TEST(OnlineBoards, SkipIncompleteEntriesAndSurviveAStrangeAvatar) {
  auto game = playerWith(50);
  // Entry a lacks its picture and entry c has a text for its score, so both are left out. Entry b
  // is complete, and its unknown avatar 999 falls back to the first icon.
  service<LocalBackend>().database().exec(fmt::format(
      "INSERT INTO boards VALUES ('{0}', 'a', 'No picture', NULL, 90), ('{0}', 'b', 'Odd', 999, 80), "
      "('{0}', 'c', 'No number', 1, 'high')",
      worldBoard));
  openOnlineBoards(game);
  const RankingItem& first = *game.waitFor("alltime_world/row").get<RankingItem>();
  EXPECT_THAT(namesOn(BoardId::AlltimeWorld), ElementsAre("Odd", "You"));
  EXPECT_EQ(first.headIconImg->sprite, ui().avatarIcons[0]);
  EXPECT_EQ(game.waitFor("onlineBoards/ownRow/medal").get<Image>()->sprite.name(), "medal_silver");
}

TEST(OnlineBoards, WithoutASignInEveryWriteFailsAndTheNameStaysDue) {
  // The start itself signs in, so the fault has to be set before the boot is finished.
  auto game = Game::atLevel(12, {.boot = false});
  faults().set("signin", Faults::Mode::Fail);
  finishBoot(game);
  openOnlineBoards(game);
  game.waitFor("boardFailure");
  EXPECT_THAT(game.sent("upload_leadboard_failed"), SizeIs(12));
  // Still set after the failed writes, so that name and picture are sent another time.
  EXPECT_TRUE(user().needUpdateUserInfo);
  game.tap("onlineBoards/back");
  game.waitUntilGone("onlineBoards");
}

TEST(OnlineBoards, AFailedRequestShowsItsMessageAndCanBeTriedAgain) {
  // A failed write stops the world board as well, because its load comes after the writes. The
  // friends' request needs a login, which all three cases make for simplicity's sake of one path.
  const std::pair<std::string, std::string> cases[] = {
      {"boards.write", "world"}, {"boards.top", "world"}, {"social.graph", "friend"}};
  for (const auto& [request, scope] : cases) {
    SCOPED_TRACE(request);
    auto game = playerWith(50);
    signIn(game, "Me");
    game.tap("options/close");
    faults().set(request, Faults::Mode::Fail);
    openOnlineBoards(game);
    game.tap("allTimeScopes/" + scope);
    game.waitFor("boardFailure");
    EXPECT_FALSE(game.shows("loadingBoard"));

    faults().set(request, Faults::Mode::Ok);
    game.tap("boardFailure/retry");
    game.waitFor(fmt::format("alltime_{}/row", scope));
    EXPECT_FALSE(game.shows("boardFailure"));
  }
}

// How long their frames take is the bench's to measure, on a machine at rest.
TEST(OnlineBoards, AHundredThousandEntriesOpenWithThePlayersPlace) {
  auto game = playerWith(0);
  addRivals(worldBoard, 100'000, 1);
  game.tap("home/rank");
  game.wait(1);
  game.tap("rankedList/live");
  game.waitFor("alltime_world/row");
  // Rivals score 1 to 100,000 and the player 0, so the place is 100,001, shown shortened.
  EXPECT_EQ(game.textOf("onlineBoards/ownRow/place"), "100 K");
  EXPECT_EQ(namesOn(BoardId::AlltimeWorld).front(), "Rival 100000");
}

TEST(FriendBoards, LoadAgainAfterBeingLeftHalfWayAndListOnlyThisMonthsPlayersMonthly) {
  auto game = playerWith(200);
  addFriend(game, {.brilliance = 900, .accumPerMonth = 70, .userName = "Ann", .lastloginmonth = "2025:2"});
  addFriend(game, {.brilliance = 100, .accumPerMonth = 30, .userName = "Bob", .lastloginmonth = "2025:3"});
  // An account without a backup has no record to rank, and must neither appear nor hold up the
  // load.
  service<LocalBackend>().database().exec("INSERT INTO accounts(name) VALUES('No backup')");
  signIn(game, "Me");
  game.tap("options/close");
  openOnlineBoards(game);
  game.tap("allTimeScopes/friend");
  // Leaves the scope while its load is under way; coming back has to bring the rows all the same.
  game.waitUntil([] { return FirebaseStorageManager::Instance().isLoadingFriendMetaData; },
                 "the friends' load");
  game.tap("allTimeScopes/world");
  game.tap("allTimeScopes/friend");
  game.waitFor("alltime_friend/row");
  EXPECT_THAT(namesOn(BoardId::AlltimeFriend), ElementsAre("Ann", "You", "Bob"));
  // Ann's 70 were earned in February, so she is missing here although she leads the board of all
  // time.
  EXPECT_THAT(namesOn(BoardId::MonthFriend), ElementsAre("Bob", "You"));
}

TEST(RankCheck, TakesTheBoardsInTurnAndNoticesOnlyARise) {
  auto game = playerWith(0);
  // All 339 rivals are ahead of a player with 0, who is therefore at 340.
  addRivals(monthlyRegionBoard, 339, 10);
  check(game);
  // The first check of a board has no earlier place to compare with, and stores one 2000 further
  // down: 340 + 2000 = 2340.
  EXPECT_EQ(std::tie(user().lastIndex_MonthRegion, user().targetIndex_MonthRegion, user().noticeTag),
            std::tuple(2340, 340, 2));
  check(game);
  EXPECT_EQ(std::tie(user().targetIndex_MonthWorld, user().noticeTag), std::tuple(1, 3));
  // Nobody is logged in, so the friends' turn is passed over and the third check is at the region
  // again. The place found before, 340, becomes the last one; it has not changed, so there is no
  // notice.
  check(game);
  EXPECT_EQ(user().lastIndex_MonthRegion, 340);
  EXPECT_FALSE(user().shouldShowLevelUpNotice);

  // Of the rivals, 329 have more than 105 (110 to 3390), so the player rises from 340 to 330.
  // Setting `checkTag` to 2 gives the region the next turn.
  user().accumPerMonth = 105;
  user().checkTag = 2;
  user().isInChampionshipSpellOut = true;
  check(game);
  EXPECT_FALSE(user().shouldShowLevelUpNotice);
  user().isInChampionshipSpellOut = false;
  check(game);
  EXPECT_EQ(std::tie(user().targetIndex_MonthRegion, user().shouldShowLevelUpNotice), std::tuple(330, true));

  openOnlineBoards(game);
  game.tap("onlineBoards/month");
  // The month opens on another scope; the notice stays until the region that it is about is shown.
  EXPECT_TRUE(user().shouldShowLevelUpNotice);
  game.tap("monthScopes/region");
  EXPECT_FALSE(user().shouldShowLevelUpNotice);
}

TEST(RankCheck, RanksThePlayerAmongFriends) {
  auto game = playerWith(0);
  addFriend(game, {.accumPerMonth = 30, .userName = "Bob", .lastloginmonth = "2025:3"});
  signIn(game, "Me");
  check(game);
  // With a login the friends come first. Their made-up last place is 50 further down, not 2000: 2
  // + 50 = 52.
  EXPECT_EQ(std::tie(user().lastIndex_MonthFriend, user().targetIndex_MonthFriend, user().noticeTag),
            std::tuple(52, 2, 1));
}

TEST(RankCheck, NoWinStartsItButTheNoticeOfOneCountsUpAFewLevelsLater) {
  auto game = playerWith(0);
  addRivals(monthlyRegionBoard, 11, 1000);
  std::vector<std::string> numbers;
  // Records the number of each frame in which the bubble is up, so the first and last entries are
  // the two ends of its count.
  game.afterFrame = [&] {
    if (const Node* place = game.find("sideBubble/place")) numbers.push_back(place->get<Text>()->text);
  };
  Player player{game};
  for (int wins = 0; wins < 6; ++wins) player.playLevels();
  EXPECT_THAT(numbers, IsEmpty());
  // Six wins have left the turn and the place as they were at the start: no check has run.
  EXPECT_EQ(std::tie(user().checkTag, user().targetIndex_MonthRegion), std::tuple(1, -1));

  check(game);
  for (int wins = 0; wins < 7 && numbers.empty(); ++wins) player.playLevels();
  // The last number is final only once the bubble has closed.
  player.waitUntil([&] { return !game.shows("sideBubble"); }, "the bubble to close");
  ASSERT_THAT(numbers, Not(IsEmpty()));
  // Behind 11 rivals the player is at 12, and the count starts from 12 + 2000.
  EXPECT_EQ(numbers.front(), "2,012");
  EXPECT_EQ(numbers.back(), "12");
}

TEST(Calendar, ANewMonthResetsTheMonthlyCountsAndLoginDaysAreCountedOnce) {
  constexpr int oneDay = engine::DateTime::secondsPerDay;
  auto game = playerWith(500);
  EXPECT_THAT(game.sent("start_game_1_day"), SizeIs(2));
  user().addBrilliance(40);
  user().targetIndex_MonthWorld = 7;
  GameUser::Save();
  // A second start on the same day, which must not add a login day; the start a day later makes it
  // 2.
  game.restart();
  game.restart(oneDay);
  EXPECT_THAT(game.sent("start_game_1_day"), IsEmpty());
  EXPECT_EQ(std::tie(user().loginDaysAccum, user().accumPerMonth), std::tuple(2, 40));

  // Leads from 14 March to 3 April. This is the third login day, as the days without a start do
  // not count.
  game.restart(20 * oneDay);
  EXPECT_THAT(game.sent("start_game_3_day"), SizeIs(2));
  // The 40 earned in March move to `lastMonthAccum`, the new month starts from the total of 500 +
  // 40 = 540, and the place of 7 is forgotten.
  EXPECT_EQ(std::tie(user().lastLoginMonth, user().accumPerMonth, user().lastMonthAccum,
                     user().BrillianceStandardPerMonth, user().targetIndex_MonthWorld),
            std::tuple("2025:4", 0, 40, 540, -1));
}

/// A record of the release before the periods knows its last login day: neither a start on it nor one on the
/// day before, on a clock put back, counts another.
TEST(Calendar, TheLastLoginDayOfARecordOfTheEarlierReleaseIsNotCountedAgain) {
  constexpr int oneDay = engine::DateTime::secondsPerDay;
  for (const int putBack : {0, 1}) {
    SCOPED_TRACE(putBack);
    const auto earlierRelease = [](GameUser& player) {
      player.newerThan146 = true;
      player.latestLoginDate = "2025:3:13";
      player.loginDaysAccum = 2;
    };
    auto game = Game::atLevel(12, {.edit = earlierRelease, .clock = day::quiet.addDays(-putBack)});
    EXPECT_EQ(user().loginDaysAccum, 2);
    EXPECT_THAT(game.sent("start_game_3_day"), IsEmpty());
    // Both cases arrive at 14 March, one day on from the 13th or two from the 12th.
    game.restart((putBack + 1) * oneDay);
    EXPECT_EQ(user().loginDaysAccum, 3) << "the next day counts";
    EXPECT_THAT(game.sent("start_game_3_day"), SizeIs(2));
  }
}

TEST(Region, FollowsTheExactCountryNumber) {
  auto game = playerWith(0);
  // 40.5 matches no country exactly and gets the general name; it is not rounded to a neighbour.
  const std::pair<float, const char*> regions[] = {
      {100, "The United States"}, {40.5f, "Region"}, {90, "England"}};
  for (const auto& [number, region] : regions) {
    FirebaseManager::Instance().get_country = number;
    ui().GetMyLocation();
    EXPECT_EQ(FirebaseDatabaseManager::Instance().regionTableName, region);
  }
}

TEST(OnlineBoards, NamesFromAnywhereRunTheirOwnWayAndALongOneIsCutWhereItStillReads) {
  auto game = playerWith(50);
  const std::string names[] = {"مريم", "👨‍👩‍👧‍👦", "Bartholomew Montgomery-Wellington III"};
  SQLite::Statement insert{service<LocalBackend>().database(), "INSERT INTO boards VALUES(?, ?, ?, 1, ?)"};
  // The score is lowered before it is bound, so the rows get 800, 700 and 600, all ahead of the
  // player's 50.
  for (int score = 900; const std::string& name : names) {
    insert.bind(1, worldBoard);
    insert.bind(2, name);
    insert.bind(3, name);
    insert.bind(4, score -= 100);
    insert.exec();
    // A statement that has run must be reset before it takes new values.
    insert.reset();
  }
  openOnlineBoards(game);
  std::map<std::string, const Text*> shown;
  // Keyed by the whole text: a name that is cut on screen still holds all its characters in
  // `text`.
  for (const Node* row : game.waitFor("alltime_world/row").parent()->children())
    if (const Text* name = row->find("name")->get<Text>()) shown[name->text] = name;

  const std::vector<engine::Rect> arabic = shown.at(names[0])->characterBoxes();
  // The boxes follow the order of the characters, so a name that runs from right to left has
  // falling x positions.
  EXPECT_TRUE(
      std::ranges::is_sorted(arabic, std::greater{}, [](const engine::Rect& box) { return box.min.x; }));
  // The family is seven code points, four people and three joiners, drawn as one picture: one box
  // has a width.
  EXPECT_EQ(std::ranges::count_if(shown.at(names[1])->characterBoxes(),
                                  [](const engine::Rect& box) { return box.size().x > 0; }),
            1);
  const Text& cut = *shown.at(names[2]);
  const std::vector<engine::Rect> kept = cut.characterBoxes();
  EXPECT_LT(kept.size(), names[2].size());
  constexpr float lineHeight = 1.2f;
  // The name is cut rather than shrunk: its first character keeps the line height of size 36, 36 *
  // 1.2 = 43.2.
  EXPECT_GE(kept.front().size().y, 36 * lineHeight);
  EXPECT_LE(kept.back().max.x, cut.node().rect().max.x + 0.5f);
}
