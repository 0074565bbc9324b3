#pragma once

#include <string>

#include "foundation/Engine.h"

/// One word of the extra-words panel. A tap looks it up.
class ExtraItem : public Component {
 public:
  Text* info = nullptr;
  Node* coin = nullptr;
  Button* btnclick = nullptr;

  void setInfo(std::string word, Vec2 position);
  void Close();
  void btnClickShow();

 protected:
  void start() override;
};
