#pragma once

#include "foundation/Engine.h"

/// Stacks the quotation above its author, and is as high as the two together.
class VictoryQuoteContainer : public Component {
 public:
  Text* quote = nullptr;
  Text* author = nullptr;
  float spaceY = 100;

  void DoArrange() {
    const float quoteHeight = quote->node().sizeDelta.y = quote->preferredSize().y;
    const float authorHeight = author->node().sizeDelta.y;
    const float height = node().sizeDelta.y = quoteHeight + spaceY + authorHeight;
    quote->node().setLocalPosition({0, (height - quoteHeight) / 2, 0});
    author->node().setLocalPosition({0, (authorHeight - height) / 2, 0});
  }
};
