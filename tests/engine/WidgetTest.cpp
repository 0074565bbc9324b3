/*
 * Drives widgets on a canvas with simulated taps, drags, keys and text, then checks what they
 * report and where their nodes lie. Tests use the fixture's gestures, or push raw events and step
 * the world themselves. Points for taps and drags count from the middle of the screen, with y
 * upward. GoogleTest builds a new fixture for each test, so the click count starts at zero.
 */
#include "scene/kit/Kit.h"
#include "tests/support/WorldTest.h"

using engine::InputEvent;

namespace {

class Widgets : public WorldTest {
 protected:
  Button& countingButton(Node& parent) {
    Button& button = kit::pressable(parent, {.size = {200, 200}});
    button.onClick.add([this] { ++clicks; });
    return button;
  }

  void drag(Vec2 from, Vec2 to) {
    press(from);
    for (int i = 1; i <= 10; ++i) moveTo(engine::blend(from, to, static_cast<float>(i) / 10));
    release(to);
  }

  int clicks = 0;
};

TEST_F(Widgets, AButtonThatIsCoveredHiddenOrClippedTakesNoTap) {
  // The button reaches 100 from the middle and its holder only 50, so a tap at 80 hits the button
  // until the holder clips.
  Node& holder = kit::group(canvas(), {.size = {100, 100}});
  Button& button = countingButton(holder);
  Image& cover = kit::hidden(kit::backdrop(canvas()));
  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { cover.setActive(on); },       [&](bool on) { holder.setActive(!on); },
      [&](bool on) { holder.alpha = on ? 0 : 1; }, [&](bool on) { holder.takesInput = !on; },
      [&](bool on) { holder.clips = on; },         [&](bool on) { button.interactable = !on; }};
  for (const auto& obstacle : obstacles) {
    clicks = 0;
    obstacle(true);
    tap({80, 0});
    EXPECT_EQ(clicks, 0);
    // The second tap must count, which shows that the obstacle alone stopped the first.
    obstacle(false);
    tap({80, 0});
    EXPECT_EQ(clicks, 1);
  }
  drag({0, 0}, {400, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  world().input.push({InputEvent::Kind::Down, {10, 10}});
  world().input.push({InputEvent::Kind::Move, {20, 10}});
  world().input.push({InputEvent::Kind::Up, {20, 10}});
  const engine::Pointer& pointer = world().input.pointer();
  // This step takes Down and Move, the two points of the trail, and leaves Up for the next, so
  // that code looking once a frame still sees the press.
  step();
  EXPECT_TRUE(pointer.pressed && pointer.down && !pointer.released);
  EXPECT_EQ(pointer.trail.size(), 2U);
  step();
  EXPECT_TRUE(pointer.released && !pointer.down);
}

TEST_F(Widgets, AForeignSheetKeepsPressesAndTheBackKeyFromTheGame) {
  Node& sheets = world().root().addChild("sheets");
  sheets.add<Canvas>(Canvas::Options{.order = 1, .foreign = true});
  world().input.captureBack(kit::backdrop(sheets), [this] { ++clicks; });
  press({0, 0});
  EXPECT_FALSE(world().input.pointer().down);
  // While the sheet is shown, its handler takes Back and the game sees nothing. Once it is hidden,
  // the game sees the key and the handler is not called again.
  for (const bool shown : {true, false}) {
    sheets.setActive(shown);
    world().input.push({.kind = InputEvent::Kind::Key, .key = engine::Key::Back});
    step();
    EXPECT_EQ(world().input.pressed(engine::Key::Back), !shown);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AScrollViewCoastsSpringsBackAndSwallowsTheTap) {
  ScrollView& view = kit::scrollView(canvas(), {.size = {800, 1000}});
  view.content->sizeDelta.y = 5000;
  countingButton(*view.content).node().setPosition({0, 0, 90});
  const float& scrolled = view.content->anchoredPosition.y;

  press({0, 0});
  for (const float y : {-50.f, -200.f, -450.f}) moveTo({0, y});
  // The finger is 450 past the start, but the content follows only part of the way.
  EXPECT_THAT(scrolled, testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
  release({0, -450});
  wait(1.5f);
  EXPECT_NEAR(scrolled, 0, 0.01f);

  drag({0, 0}, {0, 400});
  const float atRelease = scrolled;
  wait(1);
  EXPECT_GT(scrolled, atRelease + 300);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AFingerCatchesMovingContentWhereItIs) {
  ScrollView& view = kit::scrollView(canvas(), {.size = {800, 1000}});
  view.content->sizeDelta.y = 5000;
  float& scrolled = view.content->anchoredPosition.y;

  drag({0, 0}, {0, 400});
  const float caughtAt = scrolled;
  press({0, 0});
  wait(0.5f);
  EXPECT_EQ(scrolled, caughtAt);

  // Moved past its start by hand under a resting finger, the content must go on from there, not
  // jump back to where the press caught it.
  scrolled = -200;
  moveTo({0, -30});
  EXPECT_NEAR(scrolled, -200, 1);
}

TEST_F(Widgets, WhatATapPostsArrivesInLaterFramesInOrderOfTime) {
  std::string arrived;
  countingButton(canvas()).onClick.add([&] {
    // Posted latest first, they arrive by delay, and even the one without a delay waits for a
    // later frame. The letter is copied because the loop's pairs are gone by then.
    for (const auto& [mark, delay] : {std::pair{'c', 0.2f}, {'b', 0.1f}, {'a', 0.f}})
      world().post(
          canvas(), [&arrived, mark = mark] { arrived += mark; }, delay);
  });
  press({0, 0});
  release({0, 0});
  EXPECT_EQ(arrived, "");
  world().frame(1);
  EXPECT_EQ(arrived, "abc");
}

TEST_F(Widgets, AToggleShowsItsValueAndReportsOnlyChanges) {
  Node& box = kit::group(canvas(), {.size = {200, 200}});
  box.add<engine::HitArea>();
  auto& toggle = box.add<Toggle>();
  toggle.onLook = &box.addChild("tick");
  std::vector<bool> reported;
  toggle.onValueChanged.add([&](bool on) { reported.push_back(on); });

  tap({0, 0});
  toggle.setOn(true);
  tap({0, 0});
  toggle.interactable = false;
  tap({0, 0});
  EXPECT_THAT(reported, testing::ElementsAre(true, false));
  EXPECT_FALSE(toggle.onLook->activeSelf());
}

TEST_F(Widgets, AGridSkipsInactiveChildrenAndFitsItsNode) {
  Node& grid = canvas().addChild("grid");
  grid.add<LayoutGroup>(
      LayoutGroup::Options{.columns = 2, .spacing = {20, 10}, .fitWidth = true, .fitHeight = true});
  for (int i = 0; i < 4; ++i) kit::group(grid, {.size = {100, 50}}).setActive(i != 1);
  step();
  // Three active cells fill two rows: 2 * 100 + 20 = 220 wide and 2 * 50 + 10 = 110 high. Child 2
  // takes the place beside child 0.
  EXPECT_EQ(grid.size(), Vec2(220, 110));
  EXPECT_EQ(grid.child(2).anchoredPosition, Vec2(60, 30));
  EXPECT_EQ(grid.child(3).anchoredPosition, Vec2(-60, -30));
}

TEST_F(Widgets, AListOfUnevenRowsKeepsFewAliveAndReachesBothEnds) {
  constexpr int count = 100'000;
  ListView& list = kit::list(canvas(), {.size = {800, 1000}}, 10);
  list.addTemplate("row", [](Node& parent) -> Node& { return kit::group(parent, {.size = {800, 0}}); });
  list.bind(count, [](ListView& view, int index) {
    Node& row = view.takeRow("row");
    row.sizeDelta.y = index % 3 == 0 ? 100 : 250;
    return &row;
  });
  // `side` is 1 for a row's top edge and -1 for its bottom. The row must be shown at that moment,
  // since its pointer is dereferenced.
  const auto edgeOf = [&](int index, float side) {
    const Node& row = *list.shownRow(index);
    return row.toScreen({0, side * row.size().y / 2}).y - screen.y / 2;
  };

  list.jumpTo(20, 40);
  EXPECT_NEAR(edgeOf(20, 1), 460, 0.5f);
  for (int flick = 0; flick < 8; ++flick) drag({0, 400}, {0, -400});
  wait(3);
  EXPECT_NEAR(edgeOf(0, 1), 500, 0.5f);
  // Row 0 is 100 high and the gap is 10, so row 1 begins at 500 - 100 - 10 = 390.
  EXPECT_NEAR(edgeOf(1, 1), 390, 0.5f);

  list.jumpTo(count - 1);
  wait(1);
  EXPECT_NEAR(edgeOf(count - 1, -1), -500, 2);
  EXPECT_LT(list.node().get<ScrollView>()->content->childCount(), 14);
}

TEST_F(Widgets, ASliderFollowsTheFinger) {
  Slider& slider = kit::slider(canvas(), {.size = {400, 120}});
  tap({100, 0});
  // The slider spans -200 to 200, so 100 lies at 300 / 400 of it. A drag that leaves it still
  // counts and stops at 0.
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
  drag({100, 0}, {-600, 300});
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(Widgets, ATextFieldCountsAndErasesWholeCharacters) {
  TextInput& field = kit::textField(canvas(), "Name", {});
  field.characterLimit = 4;
  tap({0, 0});
  // Four characters are "Zoëé", from which Backspace takes the whole é. A limit in bytes would
  // already end after ë, which has two in UTF-8.
  world().input.push({.kind = InputEvent::Kind::Text, .text = "Zoëéxtra"});
  world().input.push({.kind = InputEvent::Kind::Key, .key = engine::Key::Backspace});
  step(2);
  EXPECT_EQ(field.text, "Zoë");
  tap({0, 600});
  EXPECT_FALSE(field.focused());
}

}  // namespace
