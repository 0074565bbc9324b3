#pragma once

#include "foundation/Engine.h"

/// How many of something a reward or a product holds: "x240".
inline std::string amountText(int amount) { return "x" + std::to_string(amount); }

/// One amount for each text.
inline void showAmounts(const std::vector<Text*>& texts, const std::vector<int>& amounts) {
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->text = amountText(amounts.at(i));
}
