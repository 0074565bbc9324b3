/*
 * Lays out pages on a horizontal strip and moves either the strip or the current page, by drag, by
 * glide or by carousel. The first `pageNum` entries of `pages` are in use and the rest are
 * inactive spares. Changes to the pages end in SetPageNum, which places them and resizes the
 * strip. Page turns from drags and the carousel go through turnTo to LocateTargetHorizontalItem,
 * which clamps the index, starts a glide and records the new current page.
 */
#include "foundation/scroll/UIScrollRectController.h"

#include "foundation/scroll/CullingScrollControl.h"

namespace VelmoraGame {
namespace {

constexpr int xAxis = 0;
constexpr int yAxis = 1;
constexpr float fallbackRowPitch = 210;

// Index 3 with a space of 1 gives 2. Index 0 gives 0 whatever the space, so the first item is not
// pushed away from the start.
float itemsBefore(int index, int space) { return static_cast<float>(index >= 1 ? index - space : 0); }

}  // namespace

void UIScrollRectController::awake() {
  if (containVerticalMove) mScrollRect->onValueChanged.add([this](Vec2) { SetPageItemsVisible(); });
}

Node* UIScrollRectController::shownPage() const {
  return currentPageIndex < std::ssize(pages) ? pages[currentPageIndex] : nullptr;
}

float UIScrollRectController::pageWidth() const { return pages.empty() ? 0 : pages.front()->size().x; }

float UIScrollRectController::rowPitch() const {
  const auto* rows = pages.empty() ? nullptr : pages.front()->get<LayoutGroup>();
  return verticalItemHeight + (rows ? rows->options.spacing.y : 0);
}

Node& UIScrollRectController::insertPage(int index) {
  Node& page = pageSample.copyInto(*horizontalScrollArea);
  pages.insert(pages.begin() + index, &page);
  if (titleSample) titles.insert(titles.begin() + index, &titleSample.copyInto(*titlesParent));
  // Indicators are copies of one sample and are matched to pages by position alone, so a new one
  // can go at the end whatever the index.
  if (toggleSample) toggles.push_back(&toggleSample.copyInto(togglesLayout->node()));
  return page;
}

void UIScrollRectController::SetMaxPageNum(int count) {
  while (std::ssize(pages) < count) insertPage(static_cast<int>(pages.size()));
  SetPageNum(count);
}

Node& UIScrollRectController::AddPage(int index) {
  // The limit is the number in use, not the number made, so the new page lands before the spares
  // and the raised count takes it in. With five pages made and three in use, index 9 becomes 3.
  Node& page = insertPage(std::clamp(index, 0, pageNum));
  SetPageNum(pageNum + 1);
  return page;
}

// The page is not destroyed but becomes the last spare, for a later SetPageNum to use again. With
// A, B, C in use and D spare, removing B leaves A, C, D, B with two in use. A page that is not in
// use is ignored.
void UIScrollRectController::RemovePage(Node& page) {
  const auto inUse = pages.begin() + pageNum;
  const auto found = std::find(pages.begin(), inUse, &page);
  if (found == inUse) return;
  std::rotate(found, found + 1, pages.end());
  SetPageNum(pageNum - 1);
}

void UIScrollRectController::SetPageNum(int count) {
  pageNum = std::clamp(count, 0, static_cast<int>(pages.size()));
  const float pitch = pageWidth() + pageSpace;
  for (int i = 0; i < std::ssize(pages); ++i) {
    pages[i]->setActive(i < pageNum);
    pages[i]->anchoredPosition = {eageSpace + pitch * static_cast<float>(i), 0};
  }
  // Each page brings one gap with it, and the last gap is taken off again. Three pages of 600 with
  // gaps of 20 and edges of 30 start at 30, 650 and 1270, and the strip is 1900 wide.
  const float stripWidth = pitch * static_cast<float>(pageNum) + 2 * eageSpace - pageSpace;
  horizontalScrollArea->setSize({stripWidth, horizontalScrollArea->size().y});
  UpdateTogglesLayout(pageNum);
  UpdateTitlesAndToggles();
  if (containVerticalMove) SetPageItemsVisible();
}

void UIScrollRectController::UpdateTogglesLayout(int count) {
  if (toggles.empty()) return;
  for (int i = 0; i < std::ssize(toggles); ++i) {
    toggles[i]->setActive(i < count);
    if (i >= count) showFirstChild(*toggles[i], false);
  }
  const auto shown = static_cast<float>(count);
  const float width = toggles.front()->size().x;
  // Equal padding on both sides centres the indicators. Three of width 40 use 180 + 16 = 196, so a
  // layout 600 wide gets a padding of 202.
  const float used = 1.5f * width * shown + 0.2f * width * (shown - 1);
  auto& padding = togglesLayout->options.padding;
  padding.left = padding.right = std::trunc((togglesLayout->node().size().x - used) / 2);
}

void UIScrollRectController::UpdateTitlesAndToggles() {
  for (int i = 0; i < std::ssize(titles); ++i) titles[i]->setActive(i == currentPageIndex);
  for (int i = 0; i < std::ssize(toggles); ++i) showFirstChild(*toggles[i], i == currentPageIndex);
}

void UIScrollRectController::SetPageItemsVisible() {
  Node* page = shownPage();
  if (!page) return;
  // The fallback keeps the divisions below from dividing by zero when no row height is set.
  const float pitch = rowPitch() > 0 ? rowPitch() : fallbackRowPitch;
  const int first = std::max(0, static_cast<int>(page->anchoredPosition.y / pitch));
  // With a pitch of 210, a page scrolled by 450 in a view of 1000 shows rows 2 to 7.
  const int end = first + itemsPerView(viewPort->size().y, pitch);
  for (int i = 0; i < page->childCount(); ++i) showFirstChild(page->child(i), i >= first && i < end);
}

ScrollView* UIScrollRectController::viewForDrag(bool isHorizontal) {
  if (!shownPage()) return nullptr;
  // A glide still running on this axis would go on writing the position that the drag now moves.
  glides_[isHorizontal ? xAxis : yAxis].stop();
  mScrollRect->horizontal = isHorizontal;
  mScrollRect->vertical = !isHorizontal;
  mScrollRect->content = isHorizontal ? horizontalScrollArea : shownPage();
  mScrollRect->decelerationRate = decelerationRate;
  return mScrollRect;
}

void UIScrollRectController::dragEnded(Vec2 travel) {
  // The direction is the one viewForDrag left in the scroll view. Dragging to the right gives a
  // positive travel and so the previous page; a travel of zero glides back to the current one.
  if (mScrollRect->horizontal && horizontalMovePage)
    turnTo(currentPageIndex - static_cast<int>(glm::sign(travel.x)), false);
  if (autoScroll) carousel_ = startRoutine(runCarousel());
}

void UIScrollRectController::turnTo(int index, bool longer) {
  // Keeps the speed left over from a drag from carrying the strip on during the glide. viewForDrag
  // sets the configured rate again for the next drag.
  mScrollRect->decelerationRate = 0;
  LocateTargetHorizontalItem(index, 0, true, longer);
}

void UIScrollRectController::LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer) {
  if (pageNum == 0) return;
  index = std::clamp(index, 0, pageNum - 1);
  const float viewWidth = viewPort->size().x;
  float offset = std::min((pageWidth() + pageSpace) * itemsBefore(index, space),
                          horizontalScrollArea->size().x - viewWidth);
  // Pages between the first and the last are centred. With pages of 600, gaps of 20, edges of 30
  // and a view of 1000, page 2 of five has an offset of 1240 - 170 = 1070. Its left side, at 1270
  // on the strip, then stands 200 into the view, with 200 free on the right.
  if (index > 0 && index < pageNum - 1) offset -= (viewWidth - pageWidth() - 2 * eageSpace) / 2;
  moveAlong(xAxis, *horizontalScrollArea, -offset, playAnim, longer);
  // Set as the glide starts, so titles and indicators change before the strip arrives.
  currentPageIndex = index;
  UpdateTitlesAndToggles();
}

void UIScrollRectController::LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer) {
  Node* page = shownPage();
  if (!page) return;
  float offset = rowPitch() * itemsBefore(index, space);
  // A page taller than the view stops with its end at the view's end: 2500 in a view of 1000
  // scrolls by 1500 at most.
  if (const float hidden = page->size().y - viewPort->size().y; hidden > 0) offset = std::min(offset, hidden);
  moveAlong(yAxis, *page, offset, playAnim, longer);
}

void UIScrollRectController::moveAlong(int axis, Node& content, float target, bool playAnim, bool longer) {
  const int steps = !playAnim ? 1 : longer ? 25 : 10;
  glides_[axis].stop();
  glides_[axis] = world().scheduler.run(*this, glide(axis, &content, target, steps));
}

Routine UIScrollRectController::glide(int axis, Node* content, float target, int steps) {
  const float from = content->anchoredPosition[axis];
  for (int step = 1; step <= steps; ++step) {
    content->anchoredPosition[axis] =
        engine::blend(from, target, static_cast<float>(step) / static_cast<float>(steps));
    if (axis == yAxis) SetPageItemsVisible();
    // Two steps share a frame, so 10 steps wait five times and 25 steps twelve times. A single
    // step reaches the target without waiting.
    if (step % 2 == 0) co_await nextFrame();
  }
}

void UIScrollRectController::StartAutoScroll(float interval) {
  autoScrollTime = interval;
  autoScroll = autoScrollOrder = true;
  carousel_.stop();
  carousel_ = startRoutine(runCarousel());
}

void UIScrollRectController::StopAutoScroll() {
  autoScroll = false;
  carousel_.stop();
}

Routine UIScrollRectController::runCarousel() {
  while (true) {
    co_await seconds(autoScrollTime);
    // The direction flips at either end, so three pages run 0, 1, 2, 1, 0. With a single page the
    // flag flips each time and the clamp in LocateTargetHorizontalItem keeps the index at 0.
    if (autoScrollOrder ? currentPageIndex >= pageNum - 1 : currentPageIndex < 1)
      autoScrollOrder = !autoScrollOrder;
    turnTo(currentPageIndex + (autoScrollOrder ? 1 : -1), true);
  }
}

}  // namespace VelmoraGame
