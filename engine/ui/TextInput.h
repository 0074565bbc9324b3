#pragma once

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

class Text;

/// One line that the player types. A tap begins the editing; Enter or a press elsewhere ends it.
class TextInput final : public Component, public PressHandler {
 public:
  std::string text;
  /// In characters; 0 sets no limit.
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;
  Text* label = nullptr;
  Node* caret = nullptr;        ///< A child of the label's node.
  Node* placeholder = nullptr;  ///< Shown while there is no text.

  bool focused() const { return focused_; }
  void onTap(const PointerEvent&) override { focused_ = true; }

 protected:
  void onDisable() override { focused_ = false; }
  void update() override;
  void layout() override;

 private:
  void edit();

  bool focused_ = false;
};

}  // namespace engine
