/*
 * Builds the calendar's rows on the first showing only, copying a template for each day and
 * marking it past, today or ahead from the saved gift count.
 */
#include "meta/gifts/UIDailyGift.h"

#include "foundation/GameUser.h"

namespace {

UIDiailyItem::State stateOf(int index) {
  using enum UIDiailyItem::State;
  // With 3 saved, indices 0 to 2 are Past, 3 is Today and 4 onwards are Ahead.
  const int claimed = user().dailyGiftSaveDay;
  return index < claimed ? Past : index == claimed ? Today : Ahead;
}

}  // namespace

void UIDailyGift::AfterShow() {
  if (std::exchange(isInit, true)) return;
  for (int index = static_cast<int>(days.size()) - 1; index >= 0; --index) {
    UIDiailyItem& row = dailyItem.copyInto(*ItemConten);
    row.show(index, days[static_cast<std::size_t>(index)]);
    row.updateState(stateOf(index));
    uIDiailyItems.push_back(&row);
  }
}

void UIDailyGift::update() {
  engine::log::debug("({}, {})", ItemConten->anchoredPosition.x, ItemConten->anchoredPosition.y);
}
