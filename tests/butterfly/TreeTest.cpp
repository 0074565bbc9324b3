/*
 * Watches the butterflies on the tree of a running game: where they perch and how they fly, what
 * drawing them costs, when they hold still, and how hatching and merging add to them and make the
 * tree grow. Records are filled before the start, often with large butterflies, which leave a
 * small newborn without a partner. What must hold or be measured on every frame hangs on the
 * game's afterFrame hook, which does its work while a later wait or tap lets the game run.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "butterfly/UIButterfly.h"
#include "butterfly/dialogs/UIActivityNewBuyPupa.h"
#include "butterfly/tree/Flight.h"
#include "butterfly/tree/Slot3d.h"
#include "engine/host/Offscreen.h"
#include "engine/ui/Cover.h"
#include "tests/butterfly/EventGame.h"
#include "tools/driver/Screens.h"

using testing::ElementsAre;

namespace {

// The kinds repeat from the start once each has been given out, so a long list holds several of
// one kind. They still do not merge with a newborn, as that one is small.
void ownLarge(GameUser& player, int count) {
  for (int i = 0; i < count; ++i) own(player, i % butterflies::kinds, butterflies::largest);
}

long airborne() { return std::ranges::count_if(EventGame::flock(), &ButterFly3d::flying); }

TEST(ButterflyTree, EveryStageKeepsThePerchesOfTheOneBefore) {
  EventGame game;
  for (const TreeBase* scene : ui().butterflyActivityBase->activitiesScenes) {
    EXPECT_GE(scene->trashSlots.size(), 2U);
    EXPECT_GE(scene->tree3Ds.front()->slots.size(), 6U);
    std::set<std::pair<float, float>> before;
    for (const Tree3d* tree : scene->tree3Ds) {
      decltype(before) places;
      // Perches are compared by place, since each stage has slot objects of its own.
      for (const Slot3d* slot : tree->slots)
        places.emplace(slot->node().position().x, slot->node().position().y);
      // More places than before, and all the earlier ones among them: a butterfly finds its perch
      // again when the tree has grown. The sets are sorted, as std::ranges::includes requires.
      EXPECT_GT(places.size(), before.size());
      EXPECT_TRUE(std::ranges::includes(places, before));
      before = places;
    }
    // After the loop this holds the places of the last stage.
    EXPECT_GE(before.size(), 28U);
  }
}

TEST(ButterflyTree, LargeButterfliesFitOnEveryPerchOfATallScreen) {
  EventGame game{
      [](GameUser& player) { player.nextButterId = butterflies::hatchesPerTree; }, 81, {1080, 2400}};
  // With this many hatches the tree is complete and its scene is no longer the open one, so it is
  // visited directly.
  ui().uIButterfly->visit(0);
  constexpr float halfWingspan = 1.13f;
  for (const Slot3d* slot : game.scene().GetCurTree()->slots) {
    // The offset is in the slot's own space, so the scale of the scene on this narrow screen
    // counts in the result.
    EXPECT_GT(slot->node().toScreen({-halfWingspan, 0}).x, 0);
    EXPECT_LT(slot->node().toScreen({halfWingspan, 0}).x, 1080);
  }
}

class FullTree : public testing::TestWithParam<glm::ivec2> {};

TEST_P(FullTree, OfGlowingButterfliesFillsFewPixelsAFrame) {
  const glm::ivec2 screen = GetParam();
  // One short of the full number, as the last hatch would complete the tree and end its time as
  // the open scene.
  EventGame game{[](GameUser& player) { ownLarge(player, butterflies::hatchesPerTree - 1); }, 81, screen};
  game.openTree();
  // Lets the opening of the screen pass, so that it does not count in the measurements.
  game.wait(3);
  float most = 0;
  int framesLaidOverTwice = 0;
  int calls = 0;
  int framesWithPictures = 0;
  game.afterFrame = [&] {
    game.offscreen().draw();
    // The costliest frame decides. The limit of 4.65 screens lies between the 4.53 of outlines and
    // the 4.76 of rectangles, so going back to rectangles would fail.
    most = std::max(most, game.offscreen().pixelsFilled());
    framesLaidOverTwice += game.offscreen().pixelsLaid() > 2.1f * screen.x * screen.y ? 1 : 0;
    calls = std::max(calls, game.offscreen().drawCalls());
    framesWithPictures += game.offscreen().picturesDrawn() > 0 ? 1 : 0;
  };
  // These two seconds are the 120 frames that the limits below speak of; 12 of them are a tenth.
  game.wait(2);
  // The landscape, the tree and the screen's buttons fill some three screens. Drawn in place, the glows and
  // shadows would fill four more; drawn at a quarter of the resolution and laid over the screen, under two.
  // Drawn on their rectangles, the wings and bodies would fill 4.76 in all; around their outlines, 4.53.
  EXPECT_LT(most / static_cast<float>(screen.x * screen.y), 4.65f);
  EXPECT_LE(calls, 120) << "the glows and shadows in one call, where each took one";
  // Drawing into a texture of its own costs a renderer without a graphics card more than a small picture
  // holds.
  EXPECT_LE(framesWithPictures, 12) << "of 120: the glows and shadows filled on the processor";
  // The renderer copies the screen once, with the glows and shadows laid over the tree's picture before, and
  // fills the wings and bodies, the sparkles and the buttons, some 0.8 of the screen, over it.
  EXPECT_LE(framesLaidOverTwice, 12) << "of 120: the glows laid over the tree's picture by the renderer";
}

// A small screen and a large one, on which the glows fill four times as many pixels.
INSTANTIATE_TEST_SUITE_P(Shapes, FullTree, testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920}),
                         [](const auto& shape) { return shapeName(shape.param); });

class HeldTree : public testing::TestWithParam<glm::ivec2> {};

TEST_P(HeldTree, ItsIdleLifeWaitsBehindASettledDialogAndGoesOnOnceItCloses) {
  EventGame game{[](GameUser& player) { ownLarge(player, 12); }, 81, GetParam()};
  game.openTree();
  // What is not seen need not hold still.
  game.afterFrame = [&game] { game.offscreen().drawChanges(); };
  const auto poses = [] {
    std::vector<std::pair<Vec3, std::string>> seen;
    for (const ButterFly3d* butterfly : EventGame::flock())
      seen.emplace_back(butterfly->node().position(), butterfly->animator->currentState());
    return seen;
  };
  game.tap("butterflies/openTreeInfo");
  // Butterflies already in the air may finish their flight behind the dialog, so the poses are
  // taken once all have landed and the cover has settled.
  game.waitUntil([] { return world().state<engine::Cover>().settled() && airborne() == 0; },
                 "those on their way to land", 6 * 60);
  const auto held = poses();
  const int refills = game.offscreen().atlasRefills();
  game.wait(3);
  // Positions and animation states must match exactly, so even a slight drift in three seconds
  // would show.
  EXPECT_EQ(poses(), held);
  EXPECT_EQ(game.offscreen().atlasRefills(), refills) << "the atlas began again at rest";

  game.tap("treeInfo/ok");
  game.waitUntilGone("treeInfo");
  // Any single change of place or state is enough.
  game.waitUntil([&] { return poses() != held; }, "the idle life to go on", 5 * 60);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeldTree, testing::ValuesIn(screenShapes),
                         [](const auto& shape) { return shapeName(shape.param); });

TEST(ButterflyTree, FlightsEndOnTheirPerchAtTheirSpeed) {
  EventGame game;
  for (const Vec3 end : {Vec3{1.5f, 0, 0}, Vec3{0.1f, 6, 0}, Vec3{-6, 0.1f, 0}, Vec3{3, -3, 0}}) {
    const Flight flight{Vec3{0}, end};
    const float distance = glm::length(end);
    ASSERT_EQ(flight.path.size(), 80U);
    EXPECT_EQ(flight.path.back(), end);
    EXPECT_EQ(flight.turns, distance > 2);
    // Flights longer than 5 go at 4.5 to 5 units a second, shorter ones at 4 to 4.5. The last end
    // is about 4.24 away, so it takes the lower speed but still turns, being farther than 2.
    EXPECT_NEAR(distance / flight.duration, distance > 5 ? 4.75 : 4.25, 0.25);
    EXPECT_NEAR(flight.animationCurve(0.5f), 0.5f, 0.25f);
  }
}

TEST(ButterflyTree, AFingerStartlesWhatItTouchesAndALongPressAll) {
  EventGame game{[](GameUser& player) { ownLarge(player, 9); }};
  game.openTree();
  const Vec2 sky = world().screenSize() * Vec2{0.1f, 0.8f};
  game.press(sky);
  // The finger moves on, so holding it down afterwards is not a long press. A few butterflies may
  // be flying of their own accord, which is why fewer than 4 is asked for and not none.
  game.moveTo(sky + Vec2{30, 0});
  game.wait(1.1f);
  EXPECT_LT(airborne(), 4);

  ButterFly3d& sitter = **std::ranges::find_if(game.flock(), &ButterFly3d::atRest);
  game.moveTo(sitter.node().toScreen());
  // Checked without a frame in between: the touch itself startles the butterfly.
  EXPECT_TRUE(sitter.flying());
  game.release();

  // All have to sit again, or the count below could include flights that the long press did not
  // cause.
  game.waitUntil([] { return airborne() == 0; }, "calm", 10 * Driver::patience);
  game.press(sky);
  game.wait(1.15f);
  EXPECT_GE(airborne(), 8);
}

TEST(ButterflyTree, AFullTreeMakesRoomAndNoPerchIsShared) {
  EventGame game{[](GameUser& player) { ownLarge(player, 60); }};
  ui().uIButterfly->visit(0);
  game.wait(10);
  std::set<const Slot3d*> taken;
  for (const ButterFly3d* butterfly : game.flock()) taken.insert(butterfly->_targetSlot);
  // Two butterflies on one perch would make the set smaller than the flock of 60.
  EXPECT_EQ(taken.size(), 60U);
}

TEST(Hatching, ALargeButterflyTakesTwoMerges) {
  EventGame game{[](GameUser& player) {
    // One medium and one small of the kind that hatches: the newborn merges with the small one to
    // a medium, and that with the other medium to a large.
    own(player, 1, 1);
    own(player, 1, 0);
  }};
  user().ActivityCollectButterfly = 1;
  game.openTree();
  game.afterFrame = [] { EXPECT_LE(std::ranges::count(EventGame::idsOnTree(), -99), 1); };
  game.tap("hatching/hatch");
  // The record holds the outcome of both merges as soon as hatch is pressed, while their shows are
  // still to come.
  EXPECT_THAT(user().butterflyLevel, ElementsAre(2));
  EXPECT_EQ(game.textOf("hatching/result"), "Blue Morpho");
  for (const std::string size : {"medium", "large"}) {
    game.waitFor("merging/merge");
    EXPECT_EQ(game.textOf("merging/offer"), "Two Blue Morpho");
    game.tap("merging/merge");
    EXPECT_EQ(game.textOf("merging/result"), size + " Blue Morpho");
    game.wait(2.2f);
    // The screen below must stay out of reach between one merge and the next.
    EXPECT_FALSE(game.canTap("butterflies/back"));
  }
  game.waitUntil([] { return ui().UIStack.isTop("UIButterfly"); }, "the tree");
  // The newborn has id 2 and is the one that stays; ids 0 and 1 have gone into it.
  EXPECT_THAT(game.idsOnTree(), ElementsAre(2));
  EXPECT_TRUE(game.flock()[0]->effect->activeSelf());
  // The two merges do not report the butterfly again.
  EXPECT_EQ(game.sent("unlock_butterfly").size(), 1U);
}

TEST(Hatching, ANewbornIsReleasedIntoATreeThatGrewMeanwhile) {
  // The fifth hatch grows the tree, while the butterfly after it waits in front of the dialog.
  struct Case {
    const char* what;
    std::function<void(GameUser&)> record;
    // How many butterflies are ready to hatch when the tree is opened.
    int waiting;
    std::vector<const char*> taps;
    // The id expected of the butterfly that is released last.
    int newborn;
  };
  const std::array cases{
      Case{"a hatch",
           [](GameUser& player) { ownLarge(player, 4); },
           2,
           {"hatching/hatch", "hatching/hatch"},
           5},
      // The fifth draws from the second group, and merges with the small one of its kind.
      Case{"a merge",
           [](GameUser& player) {
             // Four butterflies with ids 0 to 3, so the hatch is the fifth, with id 4. Kinds 3 to
             // 5 are all there as small ones, so whichever is drawn finds a partner.
             own(player, 0, butterflies::largest);
             for (int kind = 3; kind < 6; ++kind) own(player, kind, 0);
           },
           1,
           {"hatching/hatch", "merging/merge"},
           4},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    EventGame game{tried.record};
    user().ActivityCollectButterfly = tried.waiting;
    game.openTree();
    for (const char* button : tried.taps) game.tap(button);
    game.waitUntil([] { return EventGame::stage() == 1; }, "the tree to grow");
    ButterFly3d& newborn = *game.flock().back();
    // It has no perch while it waits at the dialog, so it can still choose one on the grown tree.
    ASSERT_EQ(newborn._targetSlot, nullptr);
    EXPECT_EQ(newborn.selfId, tried.newborn);

    game.waitUntil([&] { return newborn.atRest(); }, "the newborn to land");
    EXPECT_LT(newborn.node().scale.x, 1);
    // Those that sat on the smaller tree must have moved to slots of the new one too, and not
    // point to the stage that was replaced.
    for (const ButterFly3d* butterfly : game.flock())
      EXPECT_THAT(game.scene().GetCurTree()->slots, testing::Contains(butterfly->_targetSlot));
  }
}

TEST(Hatching, EveryOfferLooksFreshAndHoldsTheScreenBelow) {
  // Nothing owned is small, so neither hatch merges.
  EventGame game{[](GameUser& player) { ownLarge(player, 5); }};
  user().ActivityCollectButterfly = 2;
  game.openTree();
  for (int offer = 0; offer < 2; ++offer) {
    SCOPED_TRACE(offer);
    game.waitFor("hatching/hatch");
    game.wait(0.5f);
    // The second offer comes in the dialog that has just shown the first newborn, so the pupa must
    // be back and the fanfare gone.
    EXPECT_TRUE(game.shows("hatching/pupa/body"));
    EXPECT_TRUE(game.showsText("Ready to hatch!"));
    EXPECT_FALSE(game.shows("hatching/fanfare"));
    game.tap("hatching/hatch");
    game.wait(1.5f);
    EXPECT_FALSE(game.shows("hatching/pupa"));
    EXPECT_TRUE(game.shows("hatching/fanfare"));
    // Still while the stage clears for the newborn's flight.
    game.wait(1.5f);
    for (const char* below : {"butterflies/back", "butterflies/play", "butterflies/openAlbum"})
      EXPECT_FALSE(game.canTap(below)) << below;
  }
  game.waitUntil([] { return ui().UIStack.isTop("UIButterfly"); }, "the tree");
  EXPECT_TRUE(game.canTap("butterflies/back"));
  // The five owned at the start and the two newborns, with no id lost to a merge.
  EXPECT_THAT(game.idsOnTree(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST(Hatching, ABoughtPupaHatchesInItsOwnDialog) {
  EventGame game{[](GameUser& player) { ownLarge(player, 2); }};
  game.openTree();
  // Looked up by name beside the tree's screen, as this dialog is a separate one from that for
  // collected pupas.
  auto& bought = *ui().uIButterfly->node().parent()->find("boughtPupa")->get<UIActivityNewBuyPupa>();
  bought.Init(1);
  bought.Show();
  game.tap("boughtPupa/hatch");
  EXPECT_EQ(game.textOf("boughtPupa/result"), "Blue Morpho");
  game.waitUntilGone("boughtPupa");
  EXPECT_THAT(game.idsOnTree(), ElementsAre(0, 1, 2));
  // The bought pupa's dialog must not take the other one's place in the interface.
  EXPECT_NE(ui().UIActivityNewPupa, &bought);
}

TEST(Hatching, TheTreeGrowsEvenIfThePlayerLeavesAtOnce) {
  EventGame game{[](GameUser& player) { ownLarge(player, 4); }};
  // With four owned, this hatch is the fifth, which makes the tree grow.
  user().ActivityCollectButterfly = 1;
  game.openTree();
  game.hatchAll();
  // Leaves as soon as the tree's screen is free, without waiting for the growth to be shown.
  game.back();
  game.waitUntilGone("butterflies");
  user().checkButterflyEvent();
  game.wait(3);
  game.openTree();
  EXPECT_EQ(game.stage(), 1);
}

}  // namespace
