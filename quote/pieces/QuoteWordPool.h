#pragma once

#include <vector>

#include "foundation/Engine.h"

class LetterPlate;
class QuoteAnswer;
class UnderLine;

/// Lends the quote screens their pieces, and makes more when it runs out. Free pieces lie under its node.
class QuoteWordPool : public Component {
 public:
  /// The pieces of one kind.
  template <class T>
  struct Stock {
    Template<T> recipe;
    std::vector<T*> free;
  };

  Stock<Text> quoteWords;
  Stock<QuoteAnswer> quoteAnswers;
  Stock<UnderLine> underLines;
  Stock<LetterPlate> letterPlates;
  Stock<Text> flyTexts;
  Stock<Text> tipTexts;

  void InitPool();

  // A piece comes active, opaque and unscaled.
  Text& GetQuoteWord(Node& parent);
  QuoteAnswer& GetQuoteAnswer(Node& parent);
  UnderLine& GetUnderline(Node& parent);
  LetterPlate& GetLetterPlate(Node& parent);
  Text& GetFlyTxt(Node& parent);
  Text& GetTipText(Node& parent);

  void RecycleQuoteWord(Text& word);
  void RecycleQuoteAnswer(QuoteAnswer& blank);
  void RecycleUnderline(UnderLine& line);
  void RecycleLetterPlate(LetterPlate& plate);
  void RecycleFlyText(Text& letter);
  void RecycleTipText(Text& letter);

 private:
  template <class T>
  void grow(Stock<T>& stock, int count);
  template <class T>
  T& take(Stock<T>& stock, Node& parent);
  template <class T>
  void keep(Stock<T>& stock, T& piece);
};
