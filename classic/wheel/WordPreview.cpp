/*
 * Sizes the plate by the word's length in bytes, not by its glyphs: at the default widths WHO
 * makes a plate of 328 and a text box of 278.
 */
#include "classic/wheel/WordPreview.h"

#include "engine/device/Log.h"

void WordPreview::show(const std::string& word) {
  constexpr float height = 120;
  const float letters = letterWidth * static_cast<float>(word.size());
  TipLetter->node().sizeDelta = {word.empty() ? 0 : TipWidth + letters, height};
  tipLetterText->node().sizeDelta = {word.empty() ? 0 : letters + 50, height};
  tipLetterText->text = word;
}

void WordPreview::dropFlights() {
  for (Node* flight : flights->children()) {
    engine::log::debug("DESTROY GAMEOBJ");
    flight->destroy();
  }
}
