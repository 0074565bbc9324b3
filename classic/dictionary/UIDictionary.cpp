/*
 * Lays out one page and one dot for each word, and keeps the title, buttons and dots in step with
 * the current page. Every page change goes through makeCurrent(), which clamps the index and
 * refreshes them. JumoIndex() then places the pager at once, while aniJump() only returns the
 * position to which the caller glides it. Pages and dots are borrowed from pools and go back at
 * the next Init().
 */
#include "classic/dictionary/UIDictionary.h"

#include <algorithm>

#include "classic/Pooling.h"
#include "classic/dictionary/DicScrollRect.h"
#include "classic/dictionary/ExistingDBScript.h"
#include "classic/dictionary/UIDictionaryDot.h"
#include "classic/dictionary/UIDictionaryItem.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "shell/UIControl.h"

void UIDictionary::start() {
  btnClose->onClick.add([this] { btnCloseClick(); });
  btnUp->onClick.add([this] { btnUpper(); });
  btnBack->onClick.add([this] { btnLower(); });
}

void UIDictionary::BeforeShow() {
  // The pager stays still until AfterShow() switches it on, along with the pages that Init() has
  // made by then.
  dicScrollRect->setScrolls(false);
  GAEvent::Instance().SendCustom(GAEvent::Dictionary_Click);
  StackedDialog::BeforeShow();
}

void UIDictionary::AfterShow() {
  dicScrollRect->setScrolls(true);
  for (UIDictionaryItem* page : uIDictionaryItems) page->dicScrollRect->setScrolls(true);
}

void UIDictionary::Init(const std::vector<std::string>& diction) {
  deleteAllData();
  const int count = static_cast<int>(diction.size());
  // One page wide for each word: three words make the content 3000 by 1100, with pages at x = 0,
  // 1000 and 2000.
  rectContent->sizeDelta = pageSize * Vec2{count, 1};
  rectContent->anchoredPosition = {0, -10};
  uIDictionaryItems = takeFromPool(*textPool, dicItem, *rectContent, count);
  uIDictionaryDots = takeFromPool(*dotPool, dotItem, *dotParent, count);
  for (int number = 0; number < count; ++number) {
    UIDictionaryItem& page = *uIDictionaryItems[number];
    page.node().anchoredPosition = pageSize * Vec2{number, 0};
    page.Init(ui().existingDBScript->findDictoanary(diction[number]), diction[number]);
    page.dicScrollRect->setScrolls(false);
  }
  JumoIndex(0);
}

void UIDictionary::deleteAllData() {
  returnToPool(*dotPool, uIDictionaryDots);
  returnToPool(*textPool, uIDictionaryItems);
}

void UIDictionary::btnJumpDicIndex(const std::vector<std::string>& dic) {
  // The empty case is tested first, since front() needs an element.
  const auto found = dic.empty() ? uIDictionaryItems.end()
                                 : std::ranges::find(uIDictionaryItems, dic.front(), &UIDictionaryItem::word);
  JumoIndex(found == uIDictionaryItems.end() ? 0 : static_cast<int>(found - uIDictionaryItems.begin()));
}

void UIDictionary::btnUpper() {
  if (index + 1 >= childCount()) return;
  playSound(GameMusic::BTN_CLICK);
  JumoIndex(index + 1);
}

void UIDictionary::btnLower() {
  if (index == 0) return;
  playSound(GameMusic::BTN_CLICK);
  JumoIndex(index - 1);
}

void UIDictionary::btnCloseClick() { dismiss(); }

float UIDictionary::aniJump(Turn type) {
  makeCurrent(type == Turn::Next ? index + 1 : type == Turn::Previous ? index - 1 : index);
  // The index as a share of the way to the last page: with four pages, index 1 gives 1/3 and index
  // 3 gives 1. A single page returns 0, which avoids a division by zero.
  return childCount() > 1 ? static_cast<float>(index) / static_cast<float>(childCount() - 1) : 0;
}

void UIDictionary::JumoIndex(int page) {
  makeCurrent(page);
  // A glide still running would go on moving the content away from the place set next.
  dicScrollRect->stopMove();
  rectContent->anchoredPosition.x = -pageSize.x * static_cast<float>(index);
}

void UIDictionary::makeCurrent(int page) {
  // The lower bound is applied last: without pages the upper one is -1, and the index must still
  // end at 0.
  index = std::max(std::min(page, childCount() - 1), 0);
  if (childCount() > 0) titleText->text = uIDictionaryItems[index]->word;
  refreshButton();
  refreshDot();
}

void UIDictionary::refreshButton() {
  btnBack->setActive(index > 0);
  btnUp->setActive(index + 1 < childCount());
}

void UIDictionary::refreshDot() {
  dotParent->setActive(childCount() > 1);
  for (int page = 0; UIDictionaryDot * dot : uIDictionaryDots) dot->refreshDot(page++ == index);
}
