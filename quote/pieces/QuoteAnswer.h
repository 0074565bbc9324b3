#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

/// A blank of the quotation. It holds its answer unseen, and hint letters lie over their places in it.
class QuoteAnswer : public Component {
 public:
  Text* answerTxt = nullptr;
  Button* selfBtn = nullptr;

  /// Leaves the blank open.
  void InitSelf(int index, const std::string& answer);
  /// Shows the answer in place of the hints.
  void CoverSelf();
  void RecycleSelf();
  void SelfClick();

  bool isCovered() const { return _isCovered; }
  int answerLength() const;
  int hintCount() const { return static_cast<int>(tipList.size()); }
  bool spelledByHints() const { return hintCount() >= answerLength(); }
  /// Lays the next letter of the answer over its place. The blank must not move afterwards.
  Text& addHintLetter(Node& parent);

 protected:
  void awake() override;

 private:
  int _index = 0;
  bool _isCovered = false;
  std::vector<Text*> tipList;
};
