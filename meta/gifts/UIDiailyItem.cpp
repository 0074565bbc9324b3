/*
 * Copies one day's texts, colour and sprites into the row's widgets, labelling index 0 as day 1.
 */
#include "meta/gifts/UIDiailyItem.h"

void UIDiailyItem::show(int dayIndex, const Day& day) {
  index = dayIndex;
  information->text = day.information;
  dayText->text = std::to_string(dayIndex + 1);
  itemBkg->color = day.background;
  leftBkg->sprite = day.left;
  leftText->text = day.leftText;
  rightBkg->sprite = day.right;
  rightText->text = day.rightText;
}
