#pragma once

#include <string>

#include "foundation/Engine.h"

class DicScrollRect;

/// One page of the dictionary: a word above its definition, which scrolls when it is long.
class UIDictionaryItem : public Component {
 public:
  Text* info = nullptr;
  Node* textRect = nullptr;  ///< The content of the page's scroll view.
  DicScrollRect* dicScrollRect = nullptr;

  std::string word;

  void Init(const std::string& definition, std::string headword);
};
