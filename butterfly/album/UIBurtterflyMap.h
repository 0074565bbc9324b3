#pragma once

#include <array>
#include <string>
#include <vector>

#include "butterfly/Collection.h"
#include "shell/StackedDialog.h"

class Butterfly_Card;
class ButterflyFigure;

/// The album: a scene's butterflies as cards, the largest first, and below them its nine kinds.
class UIBurtterflyMap : public StackedDialog {
 public:
  static constexpr float contentWidth = 1280;
  static constexpr Vec2 cellSize{350, 540};
  static constexpr float textHeight = 116;

  UIBurtterflyMap() : StackedDialog("uIBurtterflyMap") {}

  Button* btnBack = nullptr;
  ScrollView* scrollRect = nullptr;
  Template<Butterfly_Card> butterflyCardPre;
  // These hang from the top of the scrolled list. A card's place is its upper left corner.
  Node* text_1 = nullptr;   ///< The caption of the cards.
  Node* content = nullptr;  ///< Holds the cards.
  Node* text_2 = nullptr;   ///< The caption of the kinds.
  Node* indexBox = nullptr;
  // By kind.
  std::array<ButterflyFigure*, butterflies::kinds> mapImg{};
  std::array<Text*, butterflies::kinds> mapSampleName{};
  std::array<Node*, butterflies::kinds> unlockImgs{};  ///< The mark of a kind that the scene holds.
  std::array<Node*, butterflies::kinds> lockImgs{};    ///< The mark of one still to be found.

  std::vector<Butterfly_Card*> cards;

  void InitList(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                const std::vector<int>& levels, const std::vector<std::string>& names);
  void btnBackClick();

 protected:
  void awake() override;

 private:
  void showKinds(int scene, const std::vector<int>& owned);
  void makeRoomFor(int butterNum);
};
