/*
 * Plays the butterfly event in whole games on a clock that the tests move: when a run begins and
 * ends, where pupas lie on a board, what a win pays, and what the poster, tree, album and profile
 * show. Tests shape the player's record before the start or change it while the game runs, then
 * enter a level or open a screen and compare the record with what is shown. A restart in the
 * middle tells whether a state outlasts the running game.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "butterfly/UIButterfly.h"
#include "butterfly/album/Butterfly_Card.h"
#include "butterfly/album/UIBurtterflyMap.h"
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "online/FirebaseManager.h"
#include "tests/butterfly/EventGame.h"
#include "tools/driver/Player.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr int oneDay = engine::DateTime::secondsPerDay;

TEST(ButterflyEvent, RunsFromTuesdayToWednesdayNight) {
  EventGame game;
  user().addActivityPupa(23);
  user().haveData = true;
  // From the Tuesday to the Wednesday, the last day of the run.
  world().clock.jump(oneDay);
  EXPECT_TRUE(user().checkButterflyEvent());
  EXPECT_EQ(user().activityEndTime, day::quiet.date());
  // Of the 23 pupas, 20 have gone into one butterfly, and the 3 left over count towards the next.
  EXPECT_EQ(user().ActivityCollectButterfly, 1);
  EXPECT_EQ(user().InActivityCollectPupa, 3);
  EXPECT_TRUE(user().haveData);

  // A player who never looked in between finds a new run a week later.
  world().clock.jump(7 * oneDay);
  EXPECT_TRUE(user().checkButterflyEvent());
  EXPECT_EQ(user().ActivityCollectButterfly, 0);
  EXPECT_TRUE(user().haveData) << "the board in progress is kept";

  user().addActivityPupa(5);
  world().clock.jump(oneDay);
  EXPECT_FALSE(user().checkButterflyEvent());
  // The run's own count starts again at zero, while pupaCount keeps adding up over the runs: 23
  // from the first and 5 from the second.
  EXPECT_EQ(user().InActivityCollectPupa, 0);
  EXPECT_EQ(user().pupaCount, 28);
}

TEST(ButterflyEvent, NeedsSeventyWinsAndTheRemoteSwitch) {
  EventGame game;
  user().addActivityPupa(5);
  user().levelProcress = 69;
  EXPECT_FALSE(user().checkButterflyEvent());
  user().levelProcress = 70;
  EXPECT_TRUE(user().checkButterflyEvent());
  FirebaseManager::Instance().isactivity = false;
  EXPECT_FALSE(user().checkButterflyEvent());
  // Neither too few wins nor the switch ends the run, so its 5 pupas are still there after both
  // refusals.
  EXPECT_EQ(user().InActivityCollectPupa, 5);
}

TEST(ButterflyEvent, ALevelCarriesNoMorePupasThanItHasWords) {
  // Only the very first levels have fewer words than the three pupas that are due.
  auto game = Game::atLevel(2, {.clock = day::butterflies});
  // Level 2 lies far below the seventy wins that the event asks for, so the threshold is lowered
  // to get pupas there.
  user().butterflyLockIndex = 0;
  Player player{game};
  player.enterLevel();
  const int words = ui().uIGame->returnAnswerCount();
  // With three words or more the level would hold all the pupas that are due, and the checks below
  // would not show the limit.
  ASSERT_LT(words, 3);
  EXPECT_EQ(std::ssize(user().pupaList), words);
  EXPECT_EQ(ui().uIGame->activityText->text, fmt::format("0/{}", words));
  player.solve();
  EXPECT_EQ(user().InActivityCollectPupa, words);
}

Board& board() { return *ui().uIGame->board; }

/// Pupas lie only on open cells that belong to one word.
void expectPupasWhereTheyMayBe() {
  for (const int index : user().pupaList) {
    const Block& cell = *board().cell(index);
    EXPECT_TRUE(cell.isPupa && cell.unrevealed() && cell.repeatBlock == nullptr) << "cell " << index;
  }
}

TEST(ButterflyEvent, ALevelInProgressKeepsItsBoardWhenARunBeginsAndEnds) {
  auto game = Game::atLevel(73, {.clock = day::race});
  Player player{game};
  player.enterLevel();
  player.swipe(Player::missingWords().front());
  player.tap("game/hint");
  // The letter takes time to reach its cell, and the cells still open are counted only after it is
  // there.
  game.waitUntil([] { return board().cell(user().saveTip.at(0))->holdsLetter(); }, "the hint to land");
  const std::vector<std::string> found = user().saveAnswer;
  const std::size_t open = board().unrevealedCells().size();

  // On to the Tuesday on which a run begins, and then to the Thursday after it.
  for (const int days : {3, 2}) {
    SCOPED_TRACE(days);
    // The clock moves on from where the last restart left it, so the second round plays five days
    // after the start.
    game.restart(days * oneDay);
    player.enterLevel();
    EXPECT_EQ(user().saveAnswer, found);
    EXPECT_EQ(board().unrevealedCells().size(), open);
    // The event's counter belongs to the run: it appears on the kept board on the Tuesday and is
    // gone on the Thursday.
    EXPECT_EQ(game.shows("game/activity"), days == 3);
    if (days == 3) {
      EXPECT_GT(std::ssize(user().pupaList), 0);
      expectPupasWhereTheyMayBe();
      EXPECT_EQ(ui().uIGame->activityText->text, fmt::format("0/{}", user().pupaList.size()));
    }
  }
}

TEST(ButterflyEvent, ABoardKeptThroughARunsStartGetsNoPupaOnItsCoins) {
  auto game = Game::atLevel(73, {.clock = day::race});
  Player player{game};
  player.enterLevel();
  // As bees leave them: every word but one turned into coins.
  const auto& words = board().useBlocks;
  // The word left free needs a cell that no other word shares, as a pupa may lie only on such a
  // cell.
  const auto free = std::ranges::find_if(words, [](const std::vector<Block*>& cells) {
    return std::ranges::any_of(cells, [](const Block* cell) { return cell->repeatBlock == nullptr; });
  });
  ASSERT_NE(free, words.end());
  for (auto word = words.begin(); word != words.end(); ++word)
    if (word != free)
      for (const Block* cell : *word) user().special.push_back(cell->Findpos);
  user().haveData = true;
  // The coins were put into the record by hand, so it is saved before the restart.
  GameUser::Save();

  game.restart(3 * oneDay);  // The Tuesday on which a run begins.
  player.enterLevel();
  // An empty list would let the loops below pass without checking a cell.
  ASSERT_FALSE(user().pupaList.empty());
  for (const int index : user().pupaList) EXPECT_FALSE(board().cell(index)->specialBlock) << "cell " << index;
  expectPupasWhereTheyMayBe();
}

TEST(ButterflyEvent, PupasStayOnTheirCellsWhenALevelIsEnteredAgain) {
  EventGame game;
  Player player{game};
  player.enterLevel();
  const std::vector<int> placed = user().pupaList;
  ASSERT_FALSE(placed.empty());
  // Going back to the home screen leaves the game running, while the restart further down begins
  // it anew; the pupas must keep their cells in both cases.
  player.tap("game/back");
  game.waitFor("home/play");
  player.enterLevel();
  EXPECT_EQ(user().pupaList, placed);
  game.restart();
  player.enterLevel();
  EXPECT_EQ(user().pupaList, placed);
  EXPECT_EQ(ui().uIGame->activityText->text, fmt::format("0/{}", placed.size()));
  expectPupasWhereTheyMayBe();
}

TEST(ButterflyEvent, PupasOfABoardSavedWithoutTheirCountStayToo) {
  // Such a board was saved during the run, so that its pupas were placed when the level began; an empty list
  // means that the player has collected them all.
  for (const std::vector<int>& saved : {std::vector<int>{0, 2}, {}}) {
    // The saved board belongs to the level that is entered, as saveDataIndex equals levelProcress.
    // pupaPlaced is left alone, so the game has to work out the total by itself.
    EventGame game{[&saved](GameUser& player) {
      player.haveData = true;
      player.saveDataIndex = player.levelProcress;
      player.pupaList = saved;
      player.NewActivitySaveDay = {day::quiet.day, day::quiet.addDays(-1).day};  // The run is on.
    }};
    Player player{game};
    player.enterLevel();
    EXPECT_EQ(user().pupaList, saved);
    for (const Block* cell : board().blocks)
      EXPECT_EQ(cell->isPupa, holds(saved, cell->Index)) << "cell " << cell->Index;
    const std::string& counter = ui().uIGame->activityText->text;
    // The counter reads collected/total. With a total of 3, the two pupas saved on cells 0 and 2
    // give 1/3, and the empty list gives 3/3.
    const int total = std::stoi(counter.substr(counter.find('/') + 1));
    EXPECT_EQ(counter, fmt::format("{}/{}", total - std::ssize(saved), total));
    EXPECT_GE(total, 3);
  }
}

TEST(ButterflyEvent, AWinPaysNoMorePupasThanTheBoardCanHold) {
  const struct {
    int placed;
    std::vector<int> left;
  } edits[] = {{200'000, {}}, {6, {}}, {200'000, std::vector<int>(50, 2)}};
  // The records claim far too many pupas, then 6, one more than the 5 allowed below, and then far
  // too many with cell 2 listed fifty times.
  for (const auto& [placed, left] : edits) {
    SCOPED_TRACE(placed);
    EventGame game{[&](GameUser& player) {
      player.haveData = true;
      player.saveDataIndex = player.levelProcress;
      player.pupaPlaced = placed;
      player.pupaList = left;
      player.NewActivitySaveDay = {day::quiet.day, day::quiet.addDays(-1).day};  // The run is on.
    }};
    Player player{game};
    player.enterLevel();
    const std::string& counter = ui().uIGame->activityText->text;
    const int total = std::stoi(counter.substr(counter.find('/') + 1));
    EXPECT_LE(total, 5);
    // The fifty entries for cell 2 shrink to one, so with a total of 5 the counter reads 4/5.
    EXPECT_EQ(user().pupaList.size(), left.empty() ? 0U : 1U) << "a cell holds one pupa";
    EXPECT_EQ(counter, fmt::format("{}/{}", total - std::ssize(user().pupaList), total));
    // The total must come out the same when the corrected board is entered a second time.
    game.restart();
    player.enterLevel();
    EXPECT_EQ(user().pupaPlaced, total);
    player.solve();
    // The win pays the total that the counter showed and not the number the record claimed.
    EXPECT_EQ(user().pupaCount, total);
  }
}

TEST(ButterflyEvent, PosterCountsDownToZeroAndStartsALevel) {
  auto game = Game::atLevel(81, {.clock = day::butterflies});
  // At the start 36 hours are left until Wednesday ends, and the first moments of them have
  // already passed.
  EXPECT_THAT(game.textOf("butterflyPoster/countdown"), StartsWith("35:59:"));
  // This is 12 hours past the end, where the countdown stays at zero instead of going negative.
  world().clock.jump(2 * oneDay);
  game.step();
  EXPECT_EQ(game.textOf("butterflyPoster/countdown"), "00:00:00");
  // Back into the run, so that the play button is tried while the event is on.
  world().clock.jump(-2 * oneDay);

  game.tap("butterflyPoster/play");
  game.waitUntil([] { return Player::screen() != nullptr; }, "the level");
  // Leaving through the play button must free the pop-up slot just as closing the poster does.
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::Free);
}

TEST(ButterflyEvent, TheBackKeyClosesTheTreeAndItsPagesButLeavesThePosterToItsButtons) {
  auto game = Game::atLevel(81, {.clock = day::butterflies});
  game.waitFor("butterflyPoster");
  game.back();
  // Gives a poster that did react to the key the time to go away, so that the check below would
  // notice it.
  game.wait(1);
  EXPECT_TRUE(game.shows("butterflyPoster"));
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::ButterflyPoster);
  game.tap("butterflyPoster/close");
  game.waitUntilGone("butterflyPoster");
  EXPECT_EQ(ui().showPopUpIndex, PopUpSlot::Free);

  game.tap("home/butterflyButton");
  game.waitFor("butterflies");
  game.tap("butterflies/openTreeInfo");
  game.wait(0.5f);
  // One press closes one layer: first the page, then the tree beneath it.
  game.back();
  game.waitUntilGone("treeInfo");
  EXPECT_TRUE(game.shows("butterflies"));
  game.back();
  game.waitUntilGone("butterflies");
  EXPECT_TRUE(ui().UIStack.isTop("UIHome"));
}

TEST(ButterflyEvent, KeepsWhatCanBeReadOfADamagedRecord) {
  EventGame game{[](GameUser& player) {
    // Each list breaks off earlier than the one before. Ids 1 and 2 have kinds out of range and id
    // 4 has none, so these three are dropped. Id 0 has its level cut from 7 to 2, and id 3, which
    // has no level, gets 0. The garden's tree level and the forest's kinds without ids must not
    // stop the record from loading.
    player.nextButterId = 6;
    player.butterflyId = {0, 1, 2, 3, 4};
    player.butterflyKind = {3, 9, -1, 8};
    player.butterflyLevel = {7, 0};
    player.gardenTreeLevel = 99;
    player.forestButterflyKind = {1, 2};
  }};
  EXPECT_THAT(user().butterflyKind, ElementsAre(3, 8));
  EXPECT_THAT(user().butterflyLevel, ElementsAre(2, 0));
  game.openTree();
  EXPECT_THAT(game.idsOnTree(), ElementsAre(0, 3));
}

TEST(ButterflyScreen, TheTreeBarMeasuresTheWayToTheNextStage) {
  // Hatches so far, and the share of the way from this stage's first hatch to the next stage's.
  for (const auto& [hatched, share] : std::vector<std::pair<int, float>>{
           {0, 0}, {4, 4 / 5.f}, {5, 1 / 6.f}, {9, 5 / 6.f}, {49, 10 / 11.f}, {50, 0}, {80, 0}}) {
    SCOPED_TRACE(hatched);
    EventGame game{[hatched](GameUser& player) { player.nextButterId = hatched; }};
    // A complete tree's scene is no longer the open one.
    ui().uIButterfly->visit(0);
    // The first stage takes 5 steps, so 4 hatches fill 4/5. The fifth hatch begins the second
    // stage and counts as the first of its 6 steps, and 9 hatches make 5 of them. From 50 on no
    // stage follows, and the bar is empty.
    EXPECT_NEAR(ui().uIButterfly->treeImg->fillAmount, share, 1e-5);
  }
}

TEST(ButterflyAlbum, ShowsTheLargestFirstAndMarksTheKindsOwned) {
  EventGame game{[](GameUser& player) {
    // Kinds 0 to 4 get the levels 0, 2, 1, 2, 0. By size, and by kind among equals, that makes the
    // order 1, 3, 2, 0, 4 that is expected below.
    for (int kind = 0; const int level : {0, 2, 1, 2, 0}) own(player, kind++, level);
  }};
  game.openTree();
  const UIBurtterflyMap& album = *ui().uIBurtterflyMap;
  // Opened twice, as a second opening must not add the cards again; the content still has 5
  // children afterwards.
  for (int opening = 0; opening < 2; ++opening) {
    game.tap("butterflies/openAlbum");
    game.wait(0.5f);
    game.back();
    game.waitUntilGone("album");
  }

  std::vector<std::tuple<int, float, float>> placed;
  for (const Butterfly_Card* card : album.cards)
    placed.emplace_back(card->_id, card->node().localPosition().x, card->node().localPosition().y);
  // Three cards fill a row, 380 apart. The two left over are centred under them: 275 and 655 have
  // their middle at 465, like the row above.
  EXPECT_EQ(placed, (decltype(placed){
                        {1, 85, -130}, {3, 465, -130}, {2, 845, -130}, {0, 275, -700}, {4, 655, -700}}));
  EXPECT_EQ(album.content->childCount(), 5);
  for (int kind = 0; kind < butterflies::kinds; ++kind) {
    EXPECT_EQ(album.unlockImgs[kind]->activeSelf(), kind < 5);
    EXPECT_EQ(album.lockImgs[kind]->activeSelf(), kind >= 5);
  }
}

TEST(Profile, ShowsTheStatisticsAndLeadsToEveryScene) {
  EventGame game{[](GameUser& player) {
    player.Brilliance = 12345;
    player.answerWord = 400;
    player.boundWord = 21;
    player.nextButterId = 80;
    player.forestNextButterId = 25;
  }};
  game.tap("home/profile");
  EXPECT_EQ(game.textOf("profile/brilliance"), "12,345");
  // The words found on the board and the bonus words together: 400 and 21.
  EXPECT_EQ(game.textOf("profile/words"), "421");

  game.tap("profile/scenesTab");
  EXPECT_EQ(game.textOf("visit0/percent"), "100%");
  // The 25 hatches of the second scene are half its way, so its tree is complete at 50, where the
  // first one takes 80.
  EXPECT_EQ(game.textOf("visit1/percent"), "50%");
  EXPECT_FALSE(game.shows("visit0/openNow"));
  EXPECT_TRUE(game.shows("visit1/openNow"));

  // A butterfly is waiting to hatch. The completed first scene must not offer it, while the
  // second, which is open now, does so on the visit further down.
  user().ActivityCollectButterfly = 1;
  game.tap("profile/visit0");
  EXPECT_EQ(game.textOf("butterflies/title"), "SHANGRILA");
  for (const char* absent :
       {"hatching", "butterflies/play", "butterflies/openAlbum", "butterflies/countdown"})
    EXPECT_FALSE(game.shows(absent)) << absent;
  game.tap("butterflies/back");

  game.tap("profile/visit1");
  game.hatchAll();
  game.tap("butterflies/play");
  game.waitUntil([] { return Player::screen() != nullptr; }, "the level");
  game.wait(2);
  // Starting a level from a visit must clear the profile and the tree from the stack as well.
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIGame"));
}

TEST(Profile, OpensTheEditorOnTheFirstVisitOnly) {
  auto game = Game::atLevel(81, {.edit = [](GameUser& player) { player.isShowRename = true; }});
  for (const bool first : {true, false}) {
    game.tap("home/profile");
    game.wait(1);
    EXPECT_EQ(game.shows("nameEditor"), first);
    // The second round then depends on what was kept of the first visit, not on what the running
    // game remembers.
    game.restart();
  }
}

}  // namespace
