/*
 * Keeps one blank of a quotation: its answer text, transparent until covered, and the hint letters
 * laid over it. These come from `QuotePool` and go back when the blank is covered or recycled.
 */
#include "quote/pieces/QuoteAnswer.h"

#include "quote/UIQuoteGame.h"
#include "quote/pieces/Lettering.h"
#include "quote/pieces/QuoteWordPool.h"
#include "shell/UIControl.h"

void QuoteAnswer::awake() {
  selfBtn->onClick.add([this] { SelfClick(); });
}

void QuoteAnswer::InitSelf(int index, const std::string& answer) {
  _index = index;
  setWord(*answerTxt, answer);
  // Invisible but present, as hints take their letters and places from it.
  answerTxt->color = Color::black(0);
  node().sizeDelta.x = answerTxt->node().sizeDelta.x;
}

void QuoteAnswer::CoverSelf() {
  // First, since recycling also clears the covered flag.
  RecycleSelf();
  answerTxt->color = Color::black();
  _isCovered = true;
}

void QuoteAnswer::RecycleSelf() {
  _isCovered = false;
  for (Text* letter : std::exchange(tipList, {})) ui().QuotePool->RecycleTipText(*letter);
}

void QuoteAnswer::SelfClick() {
  UIQuoteGame& game = *ui().uiQuoteGame;
  if (!_isCovered && game.gameState == QuoteGameState::PLAY) game.SwitchCurBlank(_index);
}

int QuoteAnswer::answerLength() const { return static_cast<int>(engine::utf8Length(answerTxt->text)); }

Text& QuoteAnswer::addHintLetter(Node& parent) {
  Text& letter = ui().QuotePool->GetTipText(parent);
  // The number of hints so far is the index of the next letter: after 2 hints on "word" comes "r".
  letter.text = GetListFromString(answerTxt->text).at(tipList.size());
  letter.node().setPosition(GetPosAtText(*answerTxt, tipList.size()));
  return *tipList.emplace_back(&letter);
}
