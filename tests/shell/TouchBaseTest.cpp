/*
 * Feeds invented input events into a bare world and records what TouchBase reports, one type and
 * one point for each call. The tests then compare the two lists.
 */
#include "shell/TouchBase.h"

#include <gmock/gmock.h>

#include "tests/support/TempDir.h"

using namespace testing;
using Kind = engine::InputEvent::Kind;

namespace {

struct Touch : Test {
  Touch() {
    touch.RegistTouchFunc([this](int, TouchBase::TouchBaseType type, Vec3 point) {
      types.push_back(type);
      points.emplace_back(point);
    });
    bare.begin();
  }

  // Queues the events, lets the world take them in, and only then updates the touch, which
  // therefore sees all of them in one go.
  void frame(std::initializer_list<engine::InputEvent> events = {}) {
    for (const auto& event : events) bare.input.push(event);
    bare.frame(engine::Time::nominalDelta);
    touch.InvokeUpdate();
  }

  ::TempDir data;
  engine::World bare{{.dataDir = data.path(), .resourceDir = engine::Resources::ofThisProgram()},
                     {1080, 1920}};
  TouchBase& touch = bare.root().add<TouchBase>();
  std::vector<TouchBase::TouchBaseType> types;
  std::vector<Vec2> points;
};

TEST_F(Touch, ARestingFingerMovesOnceAFrame) {
  // A move with no finger down must report nothing, and neither must the frame after the finger is
  // lifted. The two empty frames in between give one move each.
  frame({{Kind::Move, {5, 5}}});
  frame({{Kind::Down, {100, 100}}});
  frame();
  frame();
  frame({{Kind::Up, {100, 100}}});
  frame();
  EXPECT_THAT(types, ElementsAre(TouchBase::TouchBegan, TouchBase::TouchMove, TouchBase::TouchMove,
                                 TouchBase::TouchFinished));
}

TEST_F(Touch, ASwipeWithinOneFrameLeavesNoGap) {
  frame(
      {{Kind::Down, {100, 100}}, {Kind::Move, {700, 100}}, {Kind::Move, {700, 600}}, {Kind::Up, {100, 600}}});
  frame();
  EXPECT_EQ(types.front(), TouchBase::TouchBegan);
  EXPECT_EQ(types.back(), TouchBase::TouchFinished);
  EXPECT_THAT(points, IsSupersetOf({Vec2(100, 100), Vec2(700, 100), Vec2(700, 600), Vec2(100, 600)}));
  // The finger travels 600 + 500 + 600 = 1700 units in a single frame. Steps below 20 mean that
  // the gaps are filled with points in between, not just the corners reported.
  for (std::size_t i = 1; i < points.size(); ++i) ASSERT_LT(glm::distance(points[i - 1], points[i]), 20);
}

}  // namespace
