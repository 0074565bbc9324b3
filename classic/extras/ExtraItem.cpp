/*
 * Shows one word in a pooled row and, on a tap, opens the dictionary with that word as its only
 * page. The label itself holds the word, so Close() clears both.
 */
#include "classic/extras/ExtraItem.h"

#include "classic/dictionary/UIDictionary.h"
#include "foundation/GameMusic.h"
#include "shell/UIControl.h"

void ExtraItem::start() {
  btnclick->onClick.add([this] { btnClickShow(); });
}

void ExtraItem::setInfo(std::string word, Vec2 position) {
  info->text = std::move(word);
  node().anchoredPosition = position;
  coin->setActive(true);
}

void ExtraItem::Close() {
  info->text.clear();
  coin->setActive(false);
}

void ExtraItem::btnClickShow() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIDictionary->Show();
  ui().uIDictionary->Init({info->text});
}
