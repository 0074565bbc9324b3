#include "meta/titles/PageControl.h"

#include <cmath>

#include "foundation/GameUser.h"
#include "meta/levelmap/DataSourceMgr.h"
#include "meta/titles/ListItem14.h"
#include "shell/UIControl.h"

namespace {

/// Slower than this, in units a second, a coasting list is drawn to its nearest page.
constexpr float snapSpeed = 600;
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
    cell.mRootObj->setActive(exists);
    if (exists) cell.show(title, index, playersTitle);
    ++title;
  }
  return &row;
}

void PageControl::update() {
  const int page = nearestPage();
  for (int index = 0; Node * dot : mDotElemList) dot->setActive(index++ == page);

  ScrollView& view = *node().get<ScrollView>();
  if (view.dragging() || std::abs(view.velocity.y) > snapSpeed) return;
  view.velocity = {0, 0};
  float& offset = view.content->anchoredPosition.y;
  offset += (static_cast<float>(page) * pageHeight() - offset) * std::min(1.f, snapRate * world().time.delta);
}

int PageControl::nearestPage() const {
  const float offset = node().get<ScrollView>()->content->anchoredPosition.y;
  return std::clamp(static_cast<int>(std::lround(offset / pageHeight())), 0, mPageCount - 1);
}
