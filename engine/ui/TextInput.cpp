/*
 * Edits a UTF-8 string while focused. An update applies the frame's keys before it decides whether
 * focus ends, so characters typed in the same frame as Enter still count. The layout then copies
 * the string to the label, whose character boxes place the caret.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// Removes bytes up to and including a lead byte: for é, stored as C3 A9, first A9 and then C3.
void dropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const bool whole = beginsCharacter(text.back());
    text.pop_back();
    if (whole) return;
  }
}

}  // namespace

void TextInput::update() {
  if (!focused_) return;
  edit();
  const Input& input = world().input;
  const bool pressedElsewhere =
      input.pointer().pressed && !node().rect().contains(node().fromScreen(input.pointer().position));
  if (input.pressed(Key::Enter) || pressedElsewhere) focused_ = false;
}

void TextInput::edit() {
  const std::string before = text;
  const Input& input = world().input;
  if (input.pressed(Key::Backspace)) dropLastCharacter(text);
  text += input.typed();
  if (text == before) return;
  // With a limit of 3, abcd is cut back to abc, and the second comparison then keeps the signal
  // quiet.
  while (characterLimit > 0 && std::ranges::count_if(text, beginsCharacter) > characterLimit)
    dropLastCharacter(text);
  if (text != before) onValueChanged(text);
}

void TextInput::layout() {
  label->text = text;
  if (placeholder) placeholder->setActive(text.empty() && !focused_);
  if (!caret) return;
  caret->setActive(focused_ && std::fmod(world().time.realNow, 1.0) < 0.6);
  if (!focused_) return;
  const std::vector<Rect> boxes = label->characterBoxes();
  const float start = label->align == Align::Left ? label->node().rect().min.x : 0;
  caret->setLocalPosition({boxes.empty() ? start : boxes.back().max.x + caret->size().x, 0, 0});
}

}  // namespace engine
