/*
 * Lends and takes back quote pieces through one free list per kind. The getters go through take(),
 * which grows an empty list, and the recyclers go through keep(), which parks a piece inactive
 * under the pool's node. Blanks and letter plates clear themselves before that.
 */
#include "quote/pieces/QuoteWordPool.h"

#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/QuoteAnswer.h"
#include "quote/pieces/UnderLine.h"

template <class T>
void QuoteWordPool::grow(Stock<T>& stock, int count) {
  // New copies pass through keep(), so they start out just as returned pieces do.
  for (int made = 0; made < count; ++made) keep(stock, stock.recipe.copyInto(node()));
}

template <class T>
T& QuoteWordPool::take(Stock<T>& stock, Node& parent) {
  if (stock.free.empty()) grow(stock, 1);
  T& piece = *stock.free.back();
  stock.free.pop_back();
  piece.node().setParent(parent, Keep::Local);
  // The last loan may have left another scale or alpha behind.
  piece.node().setScale(1);
  piece.node().alpha = 1;
  piece.setActive(true);
  return piece;
}

template <class T>
void QuoteWordPool::keep(Stock<T>& stock, T& piece) {
  // A tween still running would go on changing the piece during its next loan.
  tween::kill(piece.node());
  piece.setActive(false);
  piece.node().setParent(node(), Keep::Local);
  // A loan must end in a single return: listed twice, a piece would go to two takers.
  stock.free.push_back(&piece);
}

void QuoteWordPool::InitPool() {
  grow(quoteWords, 30);
  grow(quoteAnswers, 10);
  grow(underLines, 5);
  grow(letterPlates, 5);
  grow(flyTexts, 10);
  grow(tipTexts, 10);
}

Text& QuoteWordPool::GetQuoteWord(Node& parent) { return take(quoteWords, parent); }
QuoteAnswer& QuoteWordPool::GetQuoteAnswer(Node& parent) { return take(quoteAnswers, parent); }
UnderLine& QuoteWordPool::GetUnderline(Node& parent) { return take(underLines, parent); }
LetterPlate& QuoteWordPool::GetLetterPlate(Node& parent) { return take(letterPlates, parent); }
Text& QuoteWordPool::GetFlyTxt(Node& parent) { return take(flyTexts, parent); }
Text& QuoteWordPool::GetTipText(Node& parent) { return take(tipTexts, parent); }

void QuoteWordPool::RecycleQuoteWord(Text& word) { keep(quoteWords, word); }
void QuoteWordPool::RecycleUnderline(UnderLine& line) { keep(underLines, line); }
void QuoteWordPool::RecycleFlyText(Text& letter) { keep(flyTexts, letter); }
void QuoteWordPool::RecycleTipText(Text& letter) { keep(tipTexts, letter); }

void QuoteWordPool::RecycleQuoteAnswer(QuoteAnswer& blank) {
  blank.RecycleSelf();
  keep(quoteAnswers, blank);
}

void QuoteWordPool::RecycleLetterPlate(LetterPlate& plate) {
  plate.ClearSelf();
  keep(letterPlates, plate);
}
