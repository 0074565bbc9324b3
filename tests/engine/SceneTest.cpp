/*
 * Checks the life of nodes and components: when hooks run, in which order a frame does its work,
 * what stops or dies with a node, and how rectangles and parents relate. A probe component writes
 * each of its hooks into the fixture's diary, and routines, tweens, posts and messages write there
 * too, so that one list shows their common order. Tests empty the diary between stages to compare
 * only what the latest stage added.
 */
#include "tests/support/LoggedErrors.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// Writes down every hook that runs.
class Probe final : public Component {
 public:
  // Keeps a reference, so the diary must outlive the probe.
  explicit Probe(Diary& diary) : diary_(diary) {}
  Callback onAwake;
  Callback onLate;

 protected:
  void awake() override {
    diary_.emplace_back("awake");
    // Called after the entry is written, so whatever the callback causes appears behind "awake" in
    // the diary.
    notify(onAwake);
  }
  void onEnable() override { diary_.emplace_back("enable"); }
  void onDisable() override { diary_.emplace_back("disable"); }
  void start() override { diary_.emplace_back("start"); }
  void update() override { diary_.emplace_back("update"); }
  void lateUpdate() override {
    diary_.emplace_back("late");
    notify(onLate);
  }

 private:
  Diary& diary_;
};

// Takes the wait and the entry by value because the coroutine keeps its parameters across the
// suspension, while a reference to a temporary would dangle. The diary itself must outlive the
// routine.
Routine noteAfter(Wait wait, Diary* diary, std::string entry) {
  co_await wait;
  diary->push_back(entry);
}

// Counts once as soon as it is run, then once a frame, so the count is one ahead of the frames
// passed.
Routine countFrames(int* count) {
  for (;;) {
    ++*count;
    co_await nextFrame();
  }
}

// Converts both sides to two dimensions, so three-dimensional positions can be compared too, with
// their depth ignored.
MATCHER_P(IsNear, expected, "") { return glm::distance(Vec2{arg}, Vec2{expected}) < 0.01f; }

class Scene : public WorldTest {
 protected:
  // The node is switched off before the probe is added, which holds back its awake until a test
  // has set the callbacks and activates it.
  Probe& sleepingProbe() {
    Node& node = canvas().addChild("probe");
    node.setActive(false);
    return node.add<Probe>(diary);
  }
  Diary taken() { return std::exchange(diary, {}); }

  Diary diary;
};

TEST_F(Scene, AComponentAwakesAtOnceStartsLaterAndBothOnlyOnce) {
  Probe& probe = sleepingProbe();
  step();
  EXPECT_THAT(taken(), IsEmpty());
  probe.setActive(true);
  EXPECT_THAT(taken(), ElementsAre("awake", "enable"));
  step();
  EXPECT_THAT(taken(), ElementsAre("start", "update", "late"));
  canvas().setActive(false);
  step();
  canvas().setActive(true);
  step();
  // Switching an ancestor off and on repeats only disable and enable; awake and start are not run
  // again.
  EXPECT_THAT(taken(), ElementsAre("disable", "enable", "update", "late"));
}

TEST_F(Scene, HooksMaySwitchTheirOwnNode) {
  Probe& shy = sleepingProbe();
  shy.onAwake = [&] { shy.setActive(false); };
  shy.setActive(true);
  step();
  // Switched off during its awake, the probe is never enabled, so there is no "disable" either.
  // Its start stays owed until the later activation.
  EXPECT_THAT(taken(), ElementsAre("awake"));

  shy.onLate = [&] {
    shy.setActive(false);
    shy.setActive(true);
  };
  shy.setActive(true);
  step();
  EXPECT_THAT(taken(), ElementsAre("enable", "start", "update", "late", "disable", "enable"));
}

TEST_F(Scene, AFrameRunsItsPhasesInOrder) {
  Probe& probe = sleepingProbe();
  probe.setActive(true);
  // Gets the probe's start out of the way, so the measured frame shows only its regular phases.
  step();
  // The work is registered in another order than it is expected to run, so the result shows the
  // phases and not the order of the calls.
  probe.startRoutine(noteAfter(endOfFrame(), &diary, "end"));
  probe.node().add<Animator>().state("Run", Clip{}.event(0, [&] { diary.emplace_back("clip"); })).initial();
  tween::after(probe, 0, [&] { diary.emplace_back("tween"); });
  probe.startRoutine(noteAfter(nextFrame(), &diary, "routine"));
  world().post(probe, [&] { diary.emplace_back("completion"); });
  taken();
  world().frame(Time::nominalDelta, [&] { diary.emplace_back("draw"); });
  EXPECT_THAT(diary, ElementsAre("completion", "update", "routine", "tween", "clip", "late", "draw", "end"));
}

TEST_F(Scene, NothingOutlivesADestroyedNode) {
  Probe& probe = sleepingProbe();
  probe.setActive(true);
  const Handle<Probe> watched{&probe};
  const auto tooLate = [&] { diary.emplace_back("too late"); };
  tween::after(probe, 0.1f, tooLate);
  world().post(probe, tooLate, 0.1f);
  world().messenger.subscribe("ping", probe, tooLate);
  world().scheduler.run(probe, noteAfter(seconds(0.1f), &diary, "too late"));
  taken();

  probe.node().destroy();
  // Destruction is deferred: the probe is disabled and its callbacks are dead, but the object
  // still exists until the world moves on.
  EXPECT_TRUE(watched);
  // Twice the 0.1 seconds after which the tween, the post and the routine would have fired.
  wait(0.2f);
  world().messenger.broadcast("ping");
  EXPECT_FALSE(watched);
  EXPECT_EQ(canvas().childCount(), 0);
  EXPECT_THAT(diary, ElementsAre("disable"));
}

TEST_F(Scene, OnlyAComponentsOwnRoutinesStopWithItsNode) {
  Probe& probe = sleepingProbe();
  probe.setActive(true);
  int own = 0;
  int scheduled = 0;
  probe.startRoutine(countFrames(&own));
  world().scheduler.run(probe, countFrames(&scheduled), "counting");
  step();
  probe.setActive(false);
  probe.setActive(true);
  step(3);
  world().scheduler.stop("counting");
  step();
  // One count at the start and one for the first step; switching the node off ends the routine,
  // and switching it on does not revive it.
  EXPECT_EQ(own, 2);
  // One at the start, one for the first step and three more, up to the stop by name. The
  // deactivation between them changes nothing.
  EXPECT_EQ(scheduled, 5);
}

Routine twoWaits(Diary* diary) {
  // Awaiting a routine runs it to its end first, and the outer one goes on in the same frame.
  co_await noteAfter(seconds(0.5f), diary, "inner");
  diary->emplace_back("outer");
}

TEST_F(Scene, TimedWaitsFollowTheTimeScale) {
  world().scheduler.run(canvas(), twoWaits(&diary));
  // A post counts real seconds, so it arrives while the time scale is 0 and the routine's wait
  // stands still.
  world().post(
      canvas(), [&] { diary.emplace_back("real"); }, 0.5f);
  world().time.scale = 0;
  wait(1);
  EXPECT_THAT(taken(), ElementsAre("real"));
  world().time.scale = 1;
  // Half a second is 30 frames of 1/60, so nothing may show after 29 of them.
  step(29);
  EXPECT_THAT(taken(), IsEmpty());
  step();
  EXPECT_THAT(taken(), ElementsAre("inner", "outer"));
}

TEST_F(Scene, ListenersMayLeaveDuringABroadcastAndMustMatchItsArguments) {
  Node& first = canvas().addChild("first");
  Node& second = canvas().addChild("second");
  Messenger& messenger = world().messenger;
  messenger.subscribe<std::string>("paid", first, [&](const std::string& id) {
    diary.push_back(id);
    // The second listener is removed before its turn in this very broadcast, so it must be
    // skipped.
    messenger.unsubscribe("paid", second);
  });
  messenger.subscribe<std::string>("paid", second, [&](const std::string&) { diary.emplace_back("second"); });
  // The two messengers share no subscribers: "elsewhere" must not reach the diary.
  world().sdkMessenger.broadcast<std::string>("paid", "elsewhere");
  messenger.broadcast<std::string>("paid", "order");
  EXPECT_THAT(diary, ElementsAre("order"));

  expectLoggedError("other arguments");
  messenger.broadcast<int>("paid", 1);
}

TEST_F(Scene, ACopyIsWiredBeforeItAwakes) {
  const Template<Probe> recipe{[&](Node& parent) -> Probe& {
    auto& probe = parent.addChild("copy").add<Probe>(diary);
    // Set after the probe is added to an active parent, and still in time: copyInto holds back the
    // awake until the recipe has returned.
    probe.onAwake = [&] { diary.push_back(probe.node().path()); };
    return probe;
  }};
  recipe.copyInto(canvas());
  EXPECT_THAT(diary, ElementsAre("awake", "canvas/copy", "enable"));
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndConvertBetweenSpaces) {
  Node& bar = canvas().addChild("bar");
  bar.stretch();
  // Both anchors now lie on the top edge, while the width still stretches with the parent.
  bar.anchorMin.y = 1;
  bar.pivot = {0, 1};
  bar.setOffsets({40, -200}, {-40, 0});
  // A flat node has no invertible depth, yet the conversion from the screen below must still work.
  bar.scale.z = 0;
  // The canvas is 1280 wide here: 1280 - 40 - 40 = 1200.
  EXPECT_THAT(bar.size(), IsNear(Vec2{1200, 200}));
  EXPECT_THAT(bar.toScreen(), IsNear(Vec2{40, 2276}));
  EXPECT_THAT(bar.position(), IsNear(Vec2{-600, 1138} * 0.0026f));
  EXPECT_THAT(bar.fromScreen({140, 2176}), IsNear(Vec2{100, -100}));

  world().resize({768, 1138});
  // The canvas is now 1536 units across 768 pixels, so the bar is 1536 - 80 = 1456 wide and its
  // left edge lies at 40 / 2 = 20 pixels.
  EXPECT_THAT(bar.size(), IsNear(Vec2{1456, 200}));
  EXPECT_THAT(bar.toScreen(), IsNear(Vec2{20, 1138}));
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPlace) {
  Node& zoomed = canvas().addChild("zoomed");
  zoomed.anchoredPosition = {100, 0};
  zoomed.setScale(2);
  Node& piece = canvas().addChild("piece");
  piece.anchoredPosition = {300, 40};

  piece.setParent(zoomed);
  // The world place is kept by undoing the parent's offset and scale: (300 - 100) / 2 = 100 and 40
  // / 2 = 20.
  EXPECT_THAT(piece.anchoredPosition, IsNear(Vec2{100, 20}));
  EXPECT_FLOAT_EQ(piece.scale.x, 0.5f);
  piece.setParent(canvas(), Keep::Local);
  EXPECT_THAT(piece.anchoredPosition, IsNear(Vec2{100, 20}));
  zoomed.setSiblingIndex(30);
  // An index beyond the end is clamped to the last of the two children.
  EXPECT_EQ(zoomed.siblingIndex(), 1);
}

}  // namespace
