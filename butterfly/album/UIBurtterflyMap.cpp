/*
 * Builds the album from parallel lists, in which one index describes one butterfly. `InitList`
 * marks the kinds found, sizes the scrolled list for the number of cards, and then replaces the
 * old cards with new ones. The scene comes from the event screen, so its `activityIndex` must be
 * set before.
 */
#include "butterfly/album/UIBurtterflyMap.h"

#include "butterfly/ButterflyFigure.h"
#include "butterfly/UIButterfly.h"
#include "butterfly/album/Butterfly_Card.h"
#include "shell/UIControl.h"

namespace {

constexpr int cellNumPerLine = 3;
constexpr float space = 30;
constexpr float topOffset = 100;
/// Of the list without any card.
constexpr float staticHeight = 1632;
constexpr Vec2 pitch = UIBurtterflyMap::cellSize + space;

/// A last row that is not full is centred.
Vec3 placeOf(int index, int count) {
  // A step is 380 by 570, and the added `space` takes off the gap after the row's last card. A
  // full row starts at (1280 - 1140 + 30) / 2 = 85. With four cards, index 3 stands alone in row
  // 1, at x 465 and y -130 - 570 = -700.
  const int row = index / cellNumPerLine;
  const int inRow = std::min(count - row * cellNumPerLine, cellNumPerLine);
  const float left = (UIBurtterflyMap::contentWidth - pitch.x * static_cast<float>(inRow) + space) / 2;
  return {Vec2{left, -topOffset - space} + pitch * Vec2{index % cellNumPerLine, -row}, 0};
}

}  // namespace

void UIBurtterflyMap::awake() {
  StackedDialog::awake();
  btnBack->onClick.add([this] { btnBackClick(); });
}

void UIBurtterflyMap::InitList(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                               const std::vector<int>& levels, const std::vector<std::string>& names) {
  const int scene = ui().uIButterfly->activityIndex;
  showKinds(scene, kinds);
  makeRoomFor(butterNum);

  for (Node* old : content->children()) old->destroy();
  cards.clear();
  // One pass per level puts the largest first and keeps the given order within a level.
  // `cards.size()` is the next free place, so a card is positioned before it is added.
  for (int level = butterflies::largest; level >= 0; --level) {
    for (int i = 0; i < butterNum; ++i) {
      if (levels[i] != level) continue;
      Butterfly_Card& card = butterflyCardPre.copyInto(*content);
      card.InitSelf(ids[i], kinds[i], level, names[i], scene);
      card.node().setLocalPosition(placeOf(static_cast<int>(cards.size()), butterNum));
      cards.push_back(&card);
    }
  }
  tween::moveAnchored(*scrollRect->content, {0, 0}, 0.1f);
}

void UIBurtterflyMap::showKinds(int scene, const std::vector<int>& owned) {
  for (int kind = 0; kind < butterflies::kinds; ++kind) {
    mapImg[kind]->show(scene, kind);
    mapSampleName[kind]->text = butterflies::nameOf(scene, kind);
    unlockImgs[kind]->setActive(holds(owned, kind));
    lockImgs[kind]->setActive(!holds(owned, kind));
  }
}

void UIBurtterflyMap::makeRoomFor(int butterNum) {
  // Rounds up: four cards take two rows, which makes the height 2 * 570 + 200 = 1340 and the
  // scrolled list 2972. Without cards their caption turns invisible and the caption of the kinds
  // moves up to the top.
  const int rows = (butterNum + cellNumPerLine - 1) / cellNumPerLine;
  const float height = rows == 0 ? 0 : pitch.y * static_cast<float>(rows) + 2 * topOffset;
  text_1->alpha = rows == 0 ? 0 : 1;
  text_2->anchoredPosition = {0, rows == 0 ? 0 : -(height + 1.5f * textHeight)};
  content->anchoredPosition = {-contentWidth / 2, -textHeight};
  content->sizeDelta = {contentWidth, height};
  indexBox->anchoredPosition = {0, -(height + 2 * textHeight)};
  scrollRect->content->sizeDelta.y = height + staticHeight;
}

void UIBurtterflyMap::btnBackClick() { dismiss(); }
