/*
 * Shows one message at a time: open() claims the banner through isEnd, and setEndState() frees it.
 */
#include "classic/extras/UITipsBanner.h"

void UITipsBanner::open(const Node& message) {
  if (!std::exchange(isEnd, false)) return;
  animator->setTrigger("Open");
  for (Node* each : {iformationRepeat, informationNo3Word}) each->setActive(each == &message);
}

void UITipsBanner::endTipBanner() {
  if (!isEnd) animator->setTrigger("Close");
}
