/*
 * Fills the title list on demand and keeps it resting on whole rows. awake binds OnGetItemByIndex
 * as the callback that builds a row. While a drag lasts, update works out page_ from the offset
 * and speed; once it ends, the offset eases towards page_, and the dots follow page_ in both
 * cases.
 */
#include "meta/titles/PageControl.h"

#include <cmath>

#include "foundation/GameUser.h"
#include "meta/levelmap/DataSourceMgr.h"
#include "meta/titles/ListItem14.h"
#include "shell/UIControl.h"

namespace {

/// Faster than this, in units a second, the list turns to the next page rather than the nearest.
constexpr float flickSpeed = 200;
// Share of the remaining way covered per second: a frame of 0.02 s moves the list a fifth of it.
constexpr float snapRate = 10;

}  // namespace

void PageControl::awake() {
  node().get<ListView>()->bind(mPageCount, std::bind_front(&PageControl::OnGetItemByIndex, this));
}

Node* PageControl::OnGetItemByIndex(ListView& list, int index) {
  if (index < 0 || index >= mPageCount) return nullptr;
  Node& row = list.takeRow(rowTemplate);
  const int playersTitle = ui().returnUserTitleName(user().Brilliance);
  int title = index * ListItem14::titlesPerRow;
  for (const ListItem14Elem& cell : row.get<ListItem14>()->elements) {
    const bool exists = DataSourceMgr::Instance().GetItemDataByIndex(title) != nullptr;
    // The last row may have more cells than titles are left; the spare ones are hidden.
    cell.mRootObj->setActive(exists);
    if (exists) cell.show(title, index, playersTitle);
    ++title;
  }
  return &row;
}

void PageControl::showPage(int page) {
  page_ = page;
  node().get<ListView>()->jumpTo(page);
}

void PageControl::update() {
  ScrollView& view = *node().get<ScrollView>();
  float& offset = view.content->anchoredPosition.y;
  const float pageHeight = node().size().y;
  const float position = offset / pageHeight;
  if (view.dragging()) {
    page_ = pageFor(position, view.velocity.y);
  } else {
    // What is left of a drag's speed, or a turn of the wheel.
    if (const float speed = std::exchange(view.velocity.y, 0); std::abs(speed) > flickSpeed)
      page_ = pageFor(position, speed);
    // The cap of 1 keeps a frame longer than 0.1 s from overshooting the page.
    offset +=
        (static_cast<float>(page_) * pageHeight - offset) * std::min(1.f, snapRate * world().time.delta);
  }
  for (int index = 0; Node * dot : mDotElemList) dot->setActive(index++ == page_);
}

int PageControl::pageFor(float position, float speed) const {
  constexpr float overHalfAPage = 0.55f;
  // From position 1.2, a speed of 300 gives 1.75 and so page 2, while a speed of 100 adds no lead
  // and gives page 1.
  const float lead = std::abs(speed) > flickSpeed ? std::copysign(overHalfAPage, speed) : 0;
  return std::clamp(static_cast<int>(std::lround(position + lead)), 0, mPageCount - 1);
}
