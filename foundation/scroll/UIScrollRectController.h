#pragma once

#include "foundation/scroll/DragRouter.h"

namespace VelmoraGame {

/// Pages side by side, each scrolling vertically, with optional titles, indicators and a carousel. One scroll
/// view serves both directions: each drag gives it the strip or the current page as its content.
class UIScrollRectController : public Component, public DragRouter {
 public:
  bool containVerticalMove = false;
  bool horizontalMovePage = true;  ///< A horizontal drag snaps to the next page.
  float pageSpace = 0;
  float eageSpace = 0;  ///< Before the first page and after the last.
  float decelerationRate = 0.168f;
  float verticalItemHeight = 0;
  ScrollView* mScrollRect = nullptr;
  Node* viewPort = nullptr;
  Node* horizontalScrollArea = nullptr;  ///< The strip that holds the pages.
  Template<> pageSample;
  /// Optional, with the node that holds the titles.
  Template<> titleSample;
  Node* titlesParent = nullptr;
  /// Optional, with the layout that holds the indicators. An indicator's first child marks the current page.
  Template<> toggleSample;
  LayoutGroup* togglesLayout = nullptr;

  /// Makes the pages.
  void SetMaxPageNum(int count);
  /// Uses only the first `count` of them.
  void SetPageNum(int count);
  Node& AddPage() { return AddPage(pageNum); }
  Node& AddPage(int index);
  void RemovePage(Node& page);
  const std::vector<Node*>& GetPages() const { return pages; }
  int currentPage() const { return currentPageIndex; }
  void UpdateTogglesLayout(int count);

  /// These scroll until `space` items are left before the one at `index`.
  void LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer = false);
  void LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer = false);

  /// Turns the pages to and fro, one every `interval` seconds.
  void StartAutoScroll(float interval);
  void StopAutoScroll();

 protected:
  void awake() override;
  void dragBegan() override { carousel_.stop(); }
  ScrollView* viewForDrag(bool isHorizontal) override;
  void dragEnded(Vec2 travel) override;

  void UpdateTitlesAndToggles();
  void SetPageItemsVisible();

 private:
  Node& insertPage(int index);
  Node* shownPage() const;
  float pageWidth() const;
  float rowPitch() const;
  void turnTo(int index, bool longer);
  void moveAlong(int axis, Node& content, float target, bool playAnim, bool longer);
  Routine glide(int axis, Node* content, float target, int steps);
  Routine runCarousel();

  std::vector<Node*> pages;
  std::vector<Node*> titles;
  std::vector<Node*> toggles;
  int pageNum = 0;
  int currentPageIndex = 0;
  bool autoScroll = false;
  bool autoScrollOrder = true;
  float autoScrollTime = 0;
  RoutineHandle carousel_;
  std::array<RoutineHandle, 2> glides_;  ///< By axis.
};

}  // namespace VelmoraGame
