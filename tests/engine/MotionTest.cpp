/*
 * Drives eases, curves, tweens, sequences and the animator through a test world and checks values,
 * states and the order of callbacks. Tests attach motion to a shared node, let callbacks write
 * into a diary, advance time with step, wait or one oversized frame, and compare the diary with
 * the expected order. An oversized frame must still deliver what falls due inside it in time
 * order, as many short frames would.
 */
#include "tests/support/LoggedErrors.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Motion : public WorldTest {
 protected:
  // The callback keeps its own copy of the entry but reaches the diary through the fixture, so it
  // must not run once the fixture is gone.
  Callback note(std::string entry) {
    return [this, entry] { diary.push_back(entry); };
  }

  Node& node = canvas().addChild("node");
  Animator& animator = node.add<Animator>();
  std::vector<std::string> diary;
};

TEST(Eases, MatchKnownValues) {
  const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},
                                               {Ease::OutCubic, 0.5781f},   {Ease::InOutSine, 0.1464f},
                                               {Ease::InOutQuart, 0.0313f}, {Ease::OutBack, 0.8174f},
                                               {Ease::OutBounce, 0.4727f}};
  for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(eased(ease, 0.25f), expected, 1e-3f);

  Curve curve = Curve::linear();
  curve.addKey(0.5f, 0.8f);
  curve.smoothTangents();
  EXPECT_FLOAT_EQ(curve(0.5f), 0.8f);
  // The middle key takes the mean of the slopes beside it, (1.6 + 0.4) / 2 = 1, and the first key
  // keeps 1.6. Halfway between them the cubic gives 0.4 + 0.5 * (1.6 - 1) / 8 = 0.4375, where a
  // straight line would give 0.4.
  EXPECT_NEAR(curve(0.25f), 0.4375f, 1e-4f);
  // Past its last key the curve holds that key's value.
  EXPECT_FLOAT_EQ(curve(2), 1);
}

TEST_F(Motion, ATweenStartsFromWhereItsTargetIsAfterTheDelay) {
  tween::moveAnchored(node, {100, 0}, 1).ease(Ease::Linear).delay(0.5f).onComplete(note("done"));
  node.setActive(false);
  wait(0.25f);
  node.anchoredPosition.x = 60;
  wait(0.75f);
  // One second in, half a second of delay has passed and half of the tween: 60 + (100 - 60) * 0.5
  // = 80. The inactive node does not hold it up.
  EXPECT_NEAR(node.anchoredPosition.x, 80, 0.1f);
  wait(0.5f);
  EXPECT_EQ(node.anchoredPosition.x, 100);
  EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(Motion, ASequenceKeepsItsOrderInOneLongFrameAndDiesWhole) {
  // The scales run from 0 to 0.2 and from 0.3 to 0.5, so the call at 0.25 falls into the gap
  // although it is added last.
  tween::sequence(node)
      .append(tween::scale(node, 2, 0.2f).onComplete(note("grown")))
      .wait(0.1f)
      .append(tween::scale(node, 3, 0.2f).onStart(note("again")))
      .callAt(0.25f, note("between"))
      .onComplete(note("end"));
  world().frame(1);
  EXPECT_THAT(diary, ElementsAre("grown", "between", "again", "end"));
  EXPECT_EQ(node.scale.x, 3);

  Sequence doomed = tween::sequence(canvas());
  // The sequence is killed from inside its own callback, and nothing queued behind that call may
  // run, neither the scale to 9 nor the completion.
  doomed.call([&] { doomed.kill(); }).append(tween::scale(node, 9, 0.1f)).onComplete(note("never"));
  wait(1);
  EXPECT_EQ(node.scale.x, 3);
  EXPECT_EQ(diary.back(), "end");
}

TEST_F(Motion, APathKeepsAnEvenPaceAndReportsEveryPoint) {
  std::vector<int> passed;
  tween::pathLocal(node, {{0, 0, 0}, {100, 0, 5000}, {100, 300, 0}}, 1)
      .ease(Ease::Linear)
      .onWaypoint([&](int point) { passed.push_back(point); });
  wait(0.5f);
  // The pace counts x and y only: the legs are 100 and 300 long, so half of 400 ends 100 up the
  // second leg. With the depth of 5000 counted, the node would still be near the corner.
  EXPECT_NEAR(node.anchoredPosition.y, 100, 0.1f);
  wait(0.5f);
  EXPECT_THAT(passed, ElementsAre(0, 1, 2));
}

TEST_F(Motion, AnEventThatStopsTheAnimatorHoldsTheRest) {
  animator.triggered("Win", Clip{}
                                .alpha(node, {{0, 0}, {1, 1, Ease::Linear}})
                                .event(0.2f, note("first"))
                                .event(0.5f, [&] { animator.speed = 0; })
                                .event(0.5f, note("second"))
                                .event(1, note("last")));
  animator.setTrigger("Win");
  world().frame(5);
  step(10);
  EXPECT_THAT(diary, ElementsAre("first"));
  EXPECT_FLOAT_EQ(node.alpha, 0.5f);
  EXPECT_LT(animator.normalizedTime(), 1);

  animator.speed = 1;
  world().frame(5);
  step(10);
  EXPECT_THAT(diary, ElementsAre("first", "second", "last"));
  EXPECT_EQ(animator.normalizedTime(), 1);
}

TEST_F(Motion, ATriggerWaitsForItsTransitionButNotThroughADeactivation) {
  animator.state("Idle").initial();
  animator.triggered("In", Clip{}.lasting(0.5f));
  animator.state("Out", Clip{}.lasting(0.1f)).on("leave", "In").then("Idle");
  // Idle has no transition for this trigger, so it stays set. Once "In" is entered it is used at
  // once, without waiting for that clip's 0.5 seconds.
  animator.setTrigger("leave");
  step(5);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.setTrigger("In");
  step(2);
  EXPECT_EQ(animator.currentState(), "Out");
  wait(0.15f);
  EXPECT_EQ(animator.currentState(), "Idle");

  animator.setTrigger("In");
  // Deactivation drops the pending trigger, so the animator comes back in its initial state.
  node.setActive(false);
  node.setActive(true);
  step();
  EXPECT_EQ(animator.currentState(), "Idle");

  expectLoggedError("no trigger \"Typo\"");
  animator.setTrigger("Typo");
}

TEST_F(Motion, AClipCutShortEndsInItsLastPoseWithoutItsEvents) {
  Node& flash = node.addChild("flash");
  animator.triggered("Hit", Clip{}.scale(node, {{0, 2}, {1, 1}}).hide(0.9f, flash).event(1, note("end")));
  animator.triggered("Idle");
  animator.setTrigger("Hit");
  step(5);
  animator.setTrigger("Idle");
  wait(2);
  // The clip was cut after five frames, yet the scale reaches its final 1 and the hide due at 0.9
  // is applied. Only the event is dropped.
  EXPECT_EQ(node.scale.x, 1);
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Motion, AClipMayHideItsOwnNodeAsItBeginsOrIsCutShort) {
  animator.state("Idle").initial();
  animator.triggered("Vanish", Clip{}.hide(0, node).event(0, note("never")));
  animator.triggered("Leave", Clip{}.hide(1, node));
  animator.triggered("Other");
  for (const auto& triggers : {std::vector{"Vanish"}, std::vector{"Leave", "Other"}}) {
    // "Leave" hides the node at 1 second, far beyond one step, so here the hiding comes from
    // "Other" cutting it short within the same step.
    for (const char* trigger : triggers) animator.setTrigger(trigger);
    step();
    EXPECT_FALSE(node.activeSelf());
    node.setActive(true);
    step();
    EXPECT_EQ(animator.currentState(), "Idle");
  }
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Motion, TheLastPartOfALongSequenceCompletes) {
  // In float, 1000 + 0.1 rounds to about 1000.09998, which leaves the last part 0.09998 seconds,
  // just short of its 0.1. It must complete all the same.
  tween::sequence(node).wait(1000).append(tween::scale(node, 2, 0.1f).onComplete(note("grown")));
  world().frame(2000);
  EXPECT_THAT(diary, ElementsAre("grown"));
}

TEST_F(Motion, ALoopFiresOnceALap) {
  animator.state("Beat", Clip{}.event(0.25f, note("beat")).lasting(1)).loop().initial();
  world().frame(2.5f);
  // Beats fall at 0.25, 1.25 and 2.25, and the normalized time goes on counting whole laps.
  EXPECT_EQ(diary.size(), 3U);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.5f);
}

}  // namespace
