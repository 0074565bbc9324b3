/*
 * Drives the scrolling lists, strips and pages with real presses and moves, and looks at where the
 * content ends up and which rows are shown. The fixture builds a view, its ScrollView and its
 * content, and leaves the view inactive. A test adds and fills in its controls, then activates the
 * view and drags or waits.
 */
#include "foundation/scroll/HorizontalScrollControl.h"
#include "foundation/scroll/UIScrollRectController.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace VelmoraGame;

/// A view of 600 by 400 over content that starts at its top left.
class ScrollControl : public WorldTest {
 protected:
  ScrollControl() {
    view.sizeDelta = {600, 400};
    scroll.content = &content;
    content.add<engine::HitArea>();
    // Kept inactive until a test has set the controls' fields, so that they do not start with
    // empty pointers.
    view.setActive(false);
  }

  // With anchor and pivot both at the parent's top left, position (0, 0) is that corner, and y
  // falls going down: row 3 lies at -300.
  static Node& topLeft(Node& parent, Vec2 size) {
    Node& child = parent.addChild("part");
    child.setAnchors({0, 1});
    child.pivot = {0, 1};
    child.sizeDelta = size;
    return child;
  }
  static void addRows(Node& list) {
    for (int i = 0; i < 10; ++i) {
      Node& row = topLeft(list, {600, 100});
      row.anchoredPosition.y = -100.f * static_cast<float>(i);
      row.addChild("face");
    }
  }
  // One character for each row from the top, '#' where its face is active. The row's child is
  // read, not the row itself.
  static std::string shownRows(const Node& list) {
    std::string shown;
    for (const Node* row : list.children()) shown += row->child(0).activeSelf() ? '#' : '.';
    return shown;
  }
  void drag(Vec2 by) {
    press({0, 0});
    // The pointer moves in three steps, so the controls see the drag grow and can tell its
    // direction before the release.
    for (const float share : {0.3f, 0.6f, 1.f}) moveTo(by * share);
    release(by);
  }
  UIScrollRectController& threePages() {
    auto& pager = content.add<UIScrollRectController>();
    pager.mScrollRect = &scroll;
    pager.viewPort = &view;
    pager.horizontalScrollArea = &content;
    pager.containVerticalMove = true;
    pager.verticalItemHeight = 100;
    // Makes a page on demand, 600 wide like the view and with ten rows of 100.
    pager.pageSample = [](Node& parent) -> Node& {
      Node& page = topLeft(parent, {600, 1000});
      addRows(page);
      return page;
    };
    view.setActive(true);
    pager.SetMaxPageNum(3);
    return pager;
  }

  // These three are made in this order, each from the one before, and all exist when the
  // constructor's body runs.
  Node& view = canvas().addChild("view");
  ScrollView& scroll = view.add<ScrollView>();
  Node& content = topLeft(view, {600, 1000});
};

TEST_F(ScrollControl, AListShowsOnlyTheRowsNearItsView) {
  addRows(content);
  auto& list = view.add<VerticalScrollControl>();
  list.mScrollRect = &scroll;
  list.viewPort = &view;
  list.itemsParent = &content;
  list.verticalItemHeight = 100;
  view.setActive(true);

  content.anchoredPosition.y = 250;
  list.SetItemsVisible();
  // The direct call hides just the rows above the view; the frames that follow also hide those far
  // below.
  EXPECT_EQ(shownRows(content), "..########");
  step(5);
  EXPECT_EQ(shownRows(content), "...#####..");
}

TEST_F(ScrollControl, AStripHandsUprightDragsToItsList) {
  content.sizeDelta.x = 2000;
  Node& column = topLeft(content, {600, 400});
  VerticalScrollControl& list = column.add<VerticalScrollControl>();
  list.mScrollRect = &column.add<ScrollView>();
  list.viewPort = &column;
  // The control and its ScrollView must share one content node, or the rows checked would not be
  // the ones that move.
  list.itemsParent = list.mScrollRect->content = &topLeft(column, {600, 1000});
  list.itemsParent->add<engine::HitArea>();
  // The strip's control sits on the list's content, where the press lands, and passes upright
  // drags on through verticalScroll.
  auto& strip = list.itemsParent->add<HorizontalScrollControl>();
  strip.mScrollRect = &scroll;
  strip.viewPort = &view;
  strip.itemsParent = &content;
  strip.verticalScroll = &list;
  view.setActive(true);

  drag({10, 150});
  EXPECT_GT(list.itemsParent->anchoredPosition.y, 0);
  EXPECT_EQ(content.anchoredPosition, Vec2(0, 0));
  drag({-150, 10});
  EXPECT_LT(content.anchoredPosition.x, 0);
}

TEST_F(ScrollControl, SidewaysDragsTurnPagesAndUprightOnesScrollThem) {
  auto& pager = threePages();
  drag({-200, 20});
  wait(1);
  EXPECT_EQ(pager.currentPage(), 1);
  // One page to the right is one page width, so the content rests at -600.
  EXPECT_FLOAT_EQ(content.anchoredPosition.x, -600);

  Node& page = *pager.GetPages()[1];
  drag({20, 150});
  EXPECT_GT(page.anchoredPosition.y, 0);
  wait(3);
  // The slight sideways part of an upright drag must not shift the page, which keeps its place at
  // 600.
  EXPECT_EQ(page.anchoredPosition.x, 600);
  EXPECT_EQ(pager.currentPage(), 1);

  pager.LocateTargetVerticalItem(3, 1, false);
  EXPECT_EQ(shownRows(page), "..######..");
}

TEST_F(ScrollControl, TheCarouselGoesToAndFro) {
  auto& pager = threePages();
  pager.StartAutoScroll(1);
  // Half an interval first, so that each reading falls midway between two turns. The carousel
  // turns round at page 2 and again at page 0, without jumping from the last page to the first.
  wait(0.5f);
  std::string visited;
  for (int i = 0; i < 6; ++i, wait(1)) visited += std::to_string(pager.currentPage());
  EXPECT_EQ(visited, "012101");
}

}  // namespace
