/*
 * Checks the home screen and what opens from it: pop-ups, daily and level gifts, settings,
 * deletion, titles and notifications. Most tests prepare a player's record and a clock, act
 * through the buttons and then read the record, the screen or the log of what was sent. Restarts
 * serve both to move the clock and to prove that something was stored. The tests on decoration
 * watch the game at rest instead, by comparing animation states or counting drawn frames while a
 * dialog covers the home screen.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/device/Files.h"
#include "engine/host/Offscreen.h"
#include "foundation/DataSetting.h"
#include "meta/LocalNotificationSender.h"
#include "meta/gifts/UIDailyRewards.h"
#include "meta/home/UIHome.h"
#include "meta/shop/UIShop.h"
#include "meta/titles/ListItem14.h"
#include "meta/titles/PageControl.h"
#include "meta/titles/UIAcademicTitle.h"
#include "online/race/UIPVP_Poster.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Screens.h"

using testing::ElementsAre;

namespace {

constexpr int oneDay = engine::DateTime::secondsPerDay;

TEST(Home, LeadsToALevelAndBack) {
  auto game = Game::atLevel(10, {.edit = [](GameUser& player) { player.Brilliance = 12345; }});
  EXPECT_EQ(game.textOf("home/play"), "LEVEL 10");
  EXPECT_EQ(game.textOf("home/points"), "12,345");
  EXPECT_FALSE(game.shows("home/quoteEntry"));

  Player player{game};
  player.playLevels(1);
  player.tap("game/back");
  EXPECT_EQ(game.textOf("home/play"), "LEVEL 11");
  game.wait(1);
  EXPECT_EQ(ui().UIStack.top(), "UIHome");
  EXPECT_TRUE(game.canTap("home/play"));
}

TEST(Home, OffersOnlyTheFirstPopUpThatIsDue) {
  auto game = Game::atLevel(74, {.edit =
                                     [](GameUser& player) {
                                       // Several pop-ups are due at once here. The first start
                                       // shows the tips, the next the butterfly poster, and the
                                       // one two days later the Facebook prompt, each alone above
                                       // the home screen.
                                       player.showQuoteTip = player.isShouldShowFBLoginGuide = true;
                                       player.quoteGuideMode = "B";
                                     },
                                 .clock = day::butterflies});
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome", "UITips"));
  game.restart();
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::ButterflyPoster);
  EXPECT_EQ(ui().UIStack.names().size(), 2);
  game.restart(2 * oneDay);
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::FacebookPrompt);
}

// The play button and the brilliance emblem pulse for ever; behind the race poster that a race day opens
// with, they hold still while the race's countdown beside them goes on.
TEST(Home, ItsPulsesHoldStillBehindTheSettledRacePosterWhileTheRaceCountdownTicks) {
  // The poster has to stay open for this test, so the driver is told not to dismiss interruptions.
  auto game = Game::atLevel(874, {.clock = day::race, .size = {540, 960}, .dismissesInterruptions = false});
  game.afterFrame = [&game] { game.offscreen().drawChanges(); };
  game.waitUntil([] { return ui().uIPVP_Poster->state() == UIDialog::ReadyState::IDLE; }, "the race poster");
  game.wait(0.5f);
  const Node& play = *game.find("home/play");
  const Node& emblem = *ui().uIHome->node().find("widgets/brilliance/brilliance");
  // The pair copies both scales, while play and emblem stay references to the living nodes. Each
  // comparison below therefore sets the present scale against the one at rest.
  const std::pair pulses{play.scale, emblem.scale};
  const std::string countdown = game.textOf("home/raceEntry/race/price/label");
  for (int second = 0; second < 3; ++second) {
    game.wait(1);
    EXPECT_EQ(std::pair(play.scale, emblem.scale), pulses) << second;
  }
  // Without this the test would also pass if the whole game stood still.
  EXPECT_NE(game.textOf("home/raceEntry/race/price/label"), countdown);
  game.afterFrame = {};
}

/// Where every live animator behind the dialog is in its clip, by its node.
std::map<std::string, std::pair<std::string, float>> posesBehind(const Node& dialog) {
  std::map<std::string, std::pair<std::string, float>> poses;
  for (const Animator* animator : world().root().getAllBelow<Animator>())
    if (animator->live() && !animator->node().isWithin(dialog))
      poses[animator->node().path()] = {std::string{animator->currentState()}, animator->normalizedTime()};
  return poses;
}

// Behind the settled race poster every loop of the scene holds still, whether the frames are drawn, left
// undrawn, or drawn now and then: a loop that moved on while nothing was drawn would have the whole scene
// drawn again once something is.
TEST(Home, NoLoopBehindTheSettledRacePosterMovesOnWhetherItsFramesAreDrawnOrNot) {
  auto game = Game::atLevel(874, {.clock = day::race, .size = {540, 960}, .dismissesInterruptions = false});
  game.afterFrame = [&game] { game.offscreen().drawChanges(); };
  game.waitUntil([] { return ui().uIPVP_Poster->state() == UIDialog::ReadyState::IDLE; }, "the race poster");
  game.wait(0.5f);
  const Node& poster = ui().uIPVP_Poster->node();
  const auto held = posesBehind(poster);
  // Makes sure that the snapshot holds the two loops in question. Otherwise it could stay equal
  // merely because they were missing from it.
  ASSERT_TRUE(held.contains(game.find("home/play/motion")->path()));
  ASSERT_TRUE(held.contains(ui().uIHome->node().find("widgets/brilliance/brilliance/motion")->path()));
  const std::string countdown = game.textOf("home/raceEntry/race/price/label");
  // An empty function means that nothing is drawn. The undrawn spells are followed by drawn ones,
  // so a loop that had crept on unseen would differ from the snapshot in either.
  const std::pair<const char*, std::function<void()>> schedules[] = {
      {"undrawn", {}},
      {"drawn where it changes", [&game] { game.offscreen().drawChanges(); }},
      {"drawn every third frame",
       [&game] {
         if (game.frames() % 3 == 0) game.offscreen().drawChanges();
       }},
      {"undrawn again", {}},
      {"drawn in full", [&game] { game.offscreen().draw(); }},
  };
  for (const auto& [name, schedule] : schedules) {
    game.afterFrame = schedule;
    game.wait(1);
    EXPECT_EQ(posesBehind(poster), held) << name;
  }
  game.afterFrame = {};
  EXPECT_NE(game.textOf("home/raceEntry/race/price/label"), countdown);
  // A poster that begins to close unseen lets them go on at once.
  game.tap("racePoster/close");
  game.step(3);
  // The poster is still in the scene three frames after the tap, so the loop below was freed by
  // the start of the closing, not by its end.
  ASSERT_TRUE(poster.activeInScene());
  EXPECT_NE(posesBehind(poster).at(game.find("home/play/motion")->path()),
            held.at(game.find("home/play/motion")->path()));
}

TEST(DailyGift, ComesOnceADayAndCountsStreaksAcrossAMonthsEnd) {
  auto game = Game::atLevel(12, {.clock = {2025, 3, 28, 12}});
  const int coins = user().GameMoney;
  Player{game}.takeDailyGift();
  game.restart();
  EXPECT_EQ(user().GameMoney, coins + 60);
  EXPECT_FALSE(game.shows("home/dailyGift"));

  // Each call covers one start of the game: the last pair expects 0 for the event that the day
  // before had sent.
  const auto nextGift = [&game](int daysLater) {
    game.restart(daysLater * oneDay);
    Player{game}.takeDailyGift();
    return std::pair{game.sent("get_daily_gift_3days", "app").size(),
                     game.sent("get_daily_gift_straight_3days", "app").size()};
  };
  // The gifts fall on 28, 30 and 31 March and 1 April. The one on the 31st is the third in all,
  // but follows a gap. The one on 1 April completes three days in a row, across the end of the
  // month.
  EXPECT_THAT(nextGift(2), testing::Pair(0, 0));
  EXPECT_THAT(nextGift(1), testing::Pair(1, 0));
  EXPECT_THAT(nextGift(1), testing::Pair(0, 1));
}

/// The streak goes by the daily gift's days, not their days of the month: a clock a month and a day ahead, or
/// a month and a day back, is not the next day.
TEST(DailyGift, AStreakCountsOnlyDaysThatFollowEachOther) {
  const struct {
    std::vector<engine::DateTime> days;
    std::size_t streaks;
  } journeys[]{
      {{{2025, 3, 30, 12}, {2025, 3, 31, 12}, {2025, 4, 1, 12}}, 1},
      {{{2025, 3, 11, 12}, {2025, 4, 12, 12}, {2025, 4, 13, 12}}, 0},
      {{{2025, 3, 11, 12}, {2025, 3, 12, 12}, {2025, 4, 13, 12}}, 0},
      {{{2025, 5, 11, 12}, {2025, 4, 12, 12}, {2025, 4, 13, 12}}, 0},
  };
  for (const auto& [days, streaks] : journeys) {
    SCOPED_TRACE(days.front().format());
    auto game = Game::atLevel(12, {.clock = days.front()});
    std::size_t sent = 0;
    for (const engine::DateTime& day : days) {
      game.restart(static_cast<double>(day.secondsSince(world().clock.now())));
      // A clock that was set back may bring a day without a gift. Such a day is passed over, not
      // treated as a failure.
      if (!game.shows("home/dailyGift")) continue;
      Player{game}.takeDailyGift();
      // The log is read after each gift and added up, since a restart begins a new count.
      sent += game.sent("get_daily_gift_straight_3days", "app").size();
    }
    EXPECT_EQ(sent, streaks);
  }
}

TEST(DailyGift, HoldsBoostersTooAfterLevel81AndGrantsWhatItShows) {
  auto game = Game::atLevel(82);
  std::set<std::string> found;
  // The content is drawn at random, so gifts are opened until three different results have turned
  // up, with 100 as the limit. A picture that did not match its grant would be one of the three
  // and fail the comparison.
  for (int opened = 0; opened < 100 && found.size() < 3; ++opened) {
    const GameUser before = user();
    ui().uIDailyRewards->Show();
    game.tap("dailyRewards/box2");
    game.tap("dailyRewards/collect");
    game.waitUntilGone("dailyRewards");
    const UIDailyRewards& daily = *ui().uIDailyRewards;
    // The position of the shown sprite within the group serves as the picture's number. A sprite
    // from elsewhere would give the size of the group, which the expected list does not contain.
    const auto picture = std::ranges::find(daily.imgGroup, daily.dailyIcon->sprite) - daily.imgGroup.begin();
    found.insert(fmt::format("picture {}: {} {} {}", picture, user().promoteTip - before.promoteTip,
                             user().promoteHummer - before.promoteHummer,
                             user().GameMoney - before.GameMoney));
  }
  // The set sorts its texts, so the order here does not depend on the order of the draws.
  EXPECT_THAT(found, ElementsAre("picture 0: 2 0 0", "picture 1: 0 2 0", "picture 2: 0 0 60"));
}

TEST(LevelGifts, AreCollectedOnce) {
  {
    auto game = Game::atLevel(21, {.edit = [](GameUser& player) { player.firShowNewGiftHandBool = true; }});
    game.tap("home/play");
    game.tap("newPlayerGift/collect");
    game.waitUntilGone("newPlayerGift");
    EXPECT_EQ(user().GameMoney, 400);
    EXPECT_EQ(user().promoteTip, 7);
    EXPECT_FALSE(user().firShowNewGiftHandBool);
  }
  auto game = Game::atLevel(3, {.edit = [](GameUser& player) {
                              player.GameMoney = 99;
                              player.protectMode = true;
                            }});
  game.tap("home/play");
  game.tap("lowCoinGift/collect");
  game.waitUntilGone("lowCoinGift");
  EXPECT_EQ(user().promoteTip, 6);
}

TEST(Settings, SurviveACrash) {
  auto game = Game::atLevel(12);
  game.tap("home/settings");
  game.tap("options/sound/switch");
  game.tap("options/notifications/switch");
  // The tap lands in the middle of the slider, which makes the volume about a half. The game is
  // then killed straight away, so these values survive only if each change was stored when it was
  // made.
  game.tap("options/music/slider");
  game.kill();

  const DataSetting& stored = DataSetting::Instance();
  EXPECT_FALSE(stored.GetGameSound());
  EXPECT_FALSE(stored.GetNotification());
  EXPECT_TRUE(stored.GetMusic());
  EXPECT_NEAR(stored.getMusicValue(), 0.5, 0.02);
  game.tap("home/settings");
  game.waitFor("options/sound/off");
  EXPECT_TRUE(game.shows("options/notifications/switch/off"));

  game.tap("options/music/switch");
  game.tap("options/music/switch");
  // Switching the music off and on again sets the full volume, not the half that the slider had
  // left.
  EXPECT_EQ(stored.getMusicValue(), 1);
}

TEST(Settings, OpenTheAddressesThatTheSettingsFileGives) {
  auto game = Game::atLevel(12);
  // The file names no address for the terms, and the second check below shows that the terms
  // button then opens the privacy page. The game is restarted so that it reads the new file.
  engine::writeFileAtomically(game.options().servicesDir / "settings.json",
                              R"({"privacyUrl": "https://a.example/p", "supportEmail": "help@a.example"})");
  game.restart();
  for (const char* button : {"home/settings", "options/privacy", "options/terms", "options/contact"})
    game.tap(button);
  std::vector<std::string> opened;
  for (const auto& entry : game.sent("open", "platform")) opened.push_back(entry["address"]);
  ASSERT_EQ(opened.size(), 3);
  EXPECT_EQ(opened[0], "https://a.example/p");
  EXPECT_EQ(opened[1], "https://a.example/p");
  EXPECT_THAT(opened[2], testing::StartsWith("mailto:help@a.example?"));
  EXPECT_TRUE(game.shows("options"));
}

TEST(Deletion, CanBeCancelled) {
  auto game = Game::atLevel(12);
  for (const char* button : {"home/settings", "options/delete", "deleteConfirm/back"}) game.tap(button);
  // Time passes before the restart, so that a deletion that went on in spite of the answer would
  // show. Level 12 means 11 levels won, and all of them must remain.
  game.wait(11);
  game.restart();
  EXPECT_EQ(user().levelProcress, 11);
}

TEST(Deletion, LeavesAFreshGame) {
  // The game can end in two ways: by the exit button, or by letting the countdown run out. In the
  // second case it must still be running after nine seconds.
  for (const bool waits : {false, true}) {
    auto game = Game::atLevel(12);
    for (const char* button :
         {"home/settings", "options/sound/switch", "options/delete", "deleteConfirm/yes", "deleteNotice/ok"})
      game.tap(button);
    if (waits) game.wait(9);
    EXPECT_EQ(world().exitRequested(), engine::World::Exit::None);
    if (!waits) game.tap("deleteCountdown/exit");
    game.waitUntil([] { return world().exitRequested() == engine::World::Exit::Quit; }, "the game to end",
                   90);

    // A save after the deletion must not bring the old record back. The restart then has to find a
    // new player, and the sound that was switched off above is on again.
    GameUser::Save();
    game.restart();
    EXPECT_EQ(user().levelProcress, 0);
    EXPECT_TRUE(user().needGuide);
    EXPECT_TRUE(DataSetting::Instance().GetGameSound());
  }
}

TEST(TitleList, OpensAtThePlayersTitle) {
  auto game = Game::atLevel(42, {.edit = [](GameUser& player) { player.Brilliance = 2800; }});
  game.tap("home/titles");
  game.wait(1);
  const ListView& list = *ui().uIAcademicTitle->pages->node().get<ListView>();
  const auto pageInView = [&list](int page) {
    // A row that is not built at the moment is null, so that is tested before its position. A page
    // is in view when it lies within a hundredth of a unit of the list's own position.
    return list.shownRow(page) &&
           std::abs(list.shownRow(page)->position().y - list.node().position().y) < 0.01f;
  };
  ASSERT_TRUE(pageInView(1));
  const auto& cells = list.shownRow(1)->get<ListItem14>()->elements;
  std::string marks;
  for (const ListItem14Elem& cell : cells)
    marks += std::string(cell.mGet->activeSelf(), 'v') + std::string(cell.star->activeSelf(), '*') +
             std::string(cell.TilteLight->activeSelf(), '.');
  EXPECT_EQ(marks, "vv*..");
  EXPECT_EQ(cells[2].mDesc->text, "Brilliance 2800");

  // One notch of the wheel moves on by one page. The pages count from zero, so this goes from the
  // second to the third.
  game.turnWheel(world().screenSize() / 2.f, -1);
  game.wait(1);
  EXPECT_TRUE(pageInView(2));
}

TEST(Notifications, RegistersChannelsAndSchedulesOnlyWhatThePlayerAllows) {
  auto game = Game::atLevel(12, {.clock = {2025, 3, 12, 12}});
  EXPECT_EQ(game.sent("BUTTERFLY", "notifications").size(), 1);
  // Both kinds are sent once while notifications are allowed and once after they are switched off.
  // One notice of each kind below therefore means that the later calls added nothing.
  LocalNotificationSender::Instance().SendActivityMessage();
  LocalNotificationSender::Instance().SendMessage();
  DataSetting::Instance().SetNotification(false);
  LocalNotificationSender::Instance().SendMessage();
  LocalNotificationSender::Instance().SendActivityMessage();
  const auto notices = game.sent("Good News", "notifications");
  ASSERT_EQ(notices.size(), 1);
  EXPECT_THAT(notices[0]["fire_time"], testing::StartsWith("2025-03-18 00:00"));
  const auto reminders = game.sent("Resharpen Your Mind", "notifications");
  ASSERT_EQ(reminders.size(), 1);
  // The clock starts at noon, so the reminder comes eight hours later, at 20:00. It repeats at the
  // same distance: 8 * 3,600 = 28,800 seconds.
  EXPECT_THAT(reminders[0]["fire_time"], testing::StartsWith("2025-03-12 20:00"));
  EXPECT_EQ(reminders[0]["repeat_seconds"], "28800");
}

class HeldHome : public testing::TestWithParam<glm::ivec2> {};

TEST_P(HeldHome, ItsDecorationHoldsStillBehindTheOpenShopAndMovesAgainOnceTheShopCloses) {
  auto game = Game::atLevel(74, {.size = GetParam()});
  // The frames drawn in one second at home are the measure for the end of the test. Once the shop
  // has closed the rate must come back to within five of it: with 60 before, more than 55.
  const int home = framesDrawnIn(game, 1);
  EXPECT_GT(home, 50);

  game.tap("top/shop");
  game.waitUntil([] { return ui().uIShop->state() == UIDialog::ReadyState::IDLE; }, "the shop to open");
  // The last changes of the opening get time to be drawn, so that the count below sees only the
  // shop at rest.
  game.wait(0.5f);
  const int refills = game.offscreen().atlasRefills();
  EXPECT_LT(framesDrawnIn(game, 1), 3);
  EXPECT_EQ(game.offscreen().atlasRefills(), refills) << "the atlas began again at rest";

  game.tap("shopDialog/close");
  game.waitUntilGone("shopDialog");
  EXPECT_GT(framesDrawnIn(game, 1), home - 5);
}

// Runs the test once for each screen shape and names the case after the shape, so that a failure
// tells which one it was.
INSTANTIATE_TEST_SUITE_P(Shapes, HeldHome, testing::ValuesIn(screenShapes),
                         [](const auto& shape) { return shapeName(shape.param); });

}  // namespace
