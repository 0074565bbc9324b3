/*
 * Runs the level map: it opens at the player's section, resizes rows as they expand and collapse,
 * and scrolls the row concerned into place. setPageIdnex must precede the two Ani_ChangeExpand
 * methods, which read the pressed row and its number of levels. Resizing and the closing scroll
 * are tweens, while the opening scroll advances in update until it arrives or is stopped.
 */
#include "meta/levelmap/UILevel.h"

#include "foundation/GameUser.h"
#include "foundation/Utils.h"
#include "meta/levelmap/ChangeItemHeightDemoScript.h"
#include "meta/levelmap/ListItem8.h"
#include "meta/levelmap/ListItem9.h"
#include "shell/UIControl.h"

namespace {

constexpr const char* stackName = "UILevel";
constexpr float expandedBaseHeight = 720;
constexpr float expandSeconds = 0.4f;
constexpr float giveWaySeconds = 0.2f;
constexpr float collapseSeconds = 0.24f;

// The automatic scroll. Distances are in world units, the speed in canvas units.
constexpr float scrollSpeed = 1200;
constexpr float closeEnough = 0.4f;
constexpr float farAway = 1;

/// Negative when the row lies above the line.
float distanceUpTo(const Node& line, const Node& row) { return line.position().y - row.position().y; }

}  // namespace

void UILevel::awake() {
  UIDialog::awake();
  ClickMask->setActive(false);
  btnClose->onClick.add([this] { btnCloseClick(); });
}

void UILevel::BeforeShow() {
  ui().UIStack.pushOnce(stackName);
  OnJumpBtnClicked();
}

void UILevel::AfterShow() { scrollRect->setEnabled(true); }

void UILevel::btnCloseClick() {
  scrollRect->setEnabled(false);
  ui().UIStack.remove(stackName);
  dismiss();
}

// Presses the tile of the player's section as a click would, so the row opens by the usual path.
// If the list has no shown row for that chapter, the map stays collapsed.
void UILevel::OnJumpBtnClicked() {
  const GameUser& player = user();
  changeItemHeightDemoScript->setItemCount(player.levelProcress < masterLevel ? masterRow + 1 : allRows);
  listView->jumpTo(player.levelPage);
  const Node* row = listView->shownRow(player.levelPage);
  if (!row) return;
  for (ListItem9* tile : row->get<ListItem8>()->listItem9s)
    if (tile->activeSelf() && tile->index == player.levelPageItemIndex) tile->btnShowChild();
}

void UILevel::setPageIdnex(int row, int levels, int section) {
  InPage = row;
  childcount = levels;
  pageRoot = section;
}

// With row 2 open and row 5 pressed, row 2 shrinks for 0.2 seconds and only then does row 5 grow.
// Paged and beforeItem are set together, so beforeItem is not null once Paged differs from -1.
// Rows are recycled, so beforeItem may also be hidden, collapsed or the very row that opens; then
// there is nothing to shrink.
void UILevel::Ani_ChangeExpand_Open(ListItem8& row) {
  const bool anotherIsOpen = Paged != -1 && Paged != row.mItemDataIndex && beforeItem != &row &&
                             beforeItem->activeSelf() && beforeItem->mIsExpand;
  openHiden();
  if (anotherIsOpen) {
    beforeItem->setBack();
    resize(beforeItem->node(), collapsedHeight, giveWaySeconds).onComplete([this, &row] {
      closeHiden(false);
      // The row may have been filled anew during the wait, which collapses it.
      if (row.mIsExpand) expand(row.node());
    });
  } else {
    expand(row.node());
  }
  Paged = InPage;
  beforeItem = &row;
}

void UILevel::expand(Node& row) {
  // 20 levels make 20 / 4 = 5 lines, and so a height of 5 * 260 + 720 = 2020.
  const int lines = childcount / levelsPerLine;
  Up_baseCenter(row);
  resize(row, static_cast<float>(lines) * lineHeight + expandedBaseHeight, expandSeconds).onComplete([this] {
    closeHiden(false);
  });
}

void UILevel::Ani_ChangeExpand_Close(ListItem8& row) {
  // A running opening scroll would pull against the centring.
  starMove = false;
  resize(row.node(), collapsedHeight, collapseSeconds);
  if (InPage == 0) closeHiden(true);
  else centre(row.node());
}

// The scale turns world units into the content's own: a distance of 3 at scale 0.01 becomes 300.
void UILevel::centre(Node& row) {
  const float distance = distanceUpTo(*CenterBaseLine, row) / row.worldScale().y;
  // In steps, since the list may shift its content meanwhile.
  const auto follow = [this, moved = 0.f](float soFar) mutable {
    // soFar is the total, so values of 10 and then 25 scroll by 10 and then 15.
    scrollBy(soFar - std::exchange(moved, soFar));
  };
  openHiden();
  tween::value(*this, 0, distance, collapseSeconds, follow).onComplete([this] { closeHiden(true); });
}

Tween UILevel::resize(Node& row, float height, float duration) {
  // Two tweens on one row would fight over its height. The list is arranged on each update so that
  // the neighbours follow the changing edge.
  tween::kill(row);
  return tween::sizeDelta(row, {row.sizeDelta.x, height}, duration).onUpdate([this] { listView->arrange(); });
}

void UILevel::closeHiden(bool reset) {
  ClickMask->setActive(false);
  if (reset) InPage = Paged = pageRoot = -1;
}

Routine UILevel::DoWaitfor(float duration, Callback callback) {
  return Utils::DoWaitFor(duration, std::move(callback));
}

void UILevel::Up_baseCenter(Node& row) {
  const float distance = distanceUpTo(*BaseLine, row);
  arrow = distance < 0 ? -1 : 1;
  if (std::abs(distance) > farAway) space = 2;
  items = &row;
  starMove = true;
}

void UILevel::update() {
  if (!starMove) return;
  // Negative once the row has passed the line.
  const float toGo = distanceUpTo(*BaseLine, *items) * static_cast<float>(arrow);
  // A drag by the player wins over the automatic scroll, and a row that is no longer active has no
  // useful position to follow.
  if (toGo < closeEnough || scrollRect->dragging() || !items->activeSelf()) {
    starMove = false;
    return;
  }
  const float step = world().time.delta * static_cast<float>(space) * scrollSpeed;
  // Capping the step keeps the row from overshooting: at factor 1 a frame of 0.02 seconds allows
  // 24 units, but with 10 left it moves by 10.
  const bool moved = scrollBy(std::min(step, toGo / items->worldScale().y) * static_cast<float>(arrow));
  // While the row still grows, so does the list, and its end recedes.
  starMove = moved || ClickMask->activeSelf();
}

bool UILevel::scrollBy(float distance) {
  // If 500 is wanted and settle() leaves the content at 450, an end was reached and the result is
  // false. Differences below 1 count as rounding.
  const float wanted = ItemContent->anchoredPosition.y += distance;
  scrollRect->settle();
  return std::abs(ItemContent->anchoredPosition.y - wanted) < 1;
}
