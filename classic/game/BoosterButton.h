#pragma once

#include "foundation/Engine.h"

/// The button of a paid booster, which shows the free uses left or, without any, the price.
struct BoosterButton {
  Button* button = nullptr;
  Node* countBadge = nullptr;
  Text* countText = nullptr;
  Node* priceBadge = nullptr;
  Text* priceText = nullptr;

  void show(int count, int price) const {
    countText->text = std::to_string(count);
    priceText->text = std::to_string(price);
    countBadge->setActive(count > 0);
    priceBadge->setActive(count <= 0);
  }
};
