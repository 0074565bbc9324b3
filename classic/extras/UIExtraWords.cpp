/*
 * Lays the found words out in pooled rows, in columns of five and pages of fifteen that follow one
 * another downwards. Init() sizes the content and places the rows, and scrolling is on only
 * between AfterShow() and AfterClose().
 */
#include "classic/extras/UIExtraWords.h"

#include "classic/Pooling.h"
#include "classic/extras/ExtraItem.h"

namespace {

constexpr int wordsPerColumn = 5;
constexpr int wordsPerPage = 3 * wordsPerColumn;

}  // namespace

void UIExtraWords::start() {
  btnClose->onClick.add([this] { btnCloseShow(); });
}

void UIExtraWords::BeforeShow() {
  StackedDialog::BeforeShow();
  contentRect->sizeDelta = Vec2{0};
}

void UIExtraWords::Init(const std::vector<std::string>& words) {
  // An opening that cuts a closing short finds the old rows still there.
  clearPool();
  const int count = static_cast<int>(words.size());
  // A page is added for each full fifteen words: 32 words give 32 / 15 + 1 = 3 pages, 1518 high.
  contentRect->sizeDelta = pageSize * Vec2{1, count / wordsPerPage + 1};
  contentRect->anchoredPosition = Vec2{0};
  infoTraList = takeFromPool(*infoListPool, info, *contentRect, count);
  for (int index = 0; index < count; ++index)
    infoTraList[index]->setInfo(words[index], caluateParentPos(index));
  emptyNote->setActive(words.empty());
}

// Index 22 is on page 1, column 1, row 2, which gives x = 10 and y = -450 - 80 - 180 = -710.
Vec2 UIExtraWords::caluateParentPos(int index) {
  const int page = index / wordsPerPage;
  const int column = index % wordsPerPage / wordsPerColumn;
  const int row = index % wordsPerColumn;
  return Vec2{380 * column - 370, -450 * page - 80 - 90 * row};
}

void UIExtraWords::AfterShow() { scrollRect->setEnabled(true); }

void UIExtraWords::btnCloseShow() { dismiss(); }

void UIExtraWords::AfterClose() {
  StackedDialog::AfterClose();
  scrollRect->setEnabled(false);
  clearPool();
}

void UIExtraWords::clearPool() {
  for (ExtraItem* row : infoTraList) row->Close();
  returnToPool(*infoListPool, infoTraList);
}
