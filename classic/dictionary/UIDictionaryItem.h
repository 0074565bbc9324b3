#pragma once

#include <string>

#include "foundation/Engine.h"

class DicScrollRect;

/// One page of the dictionary: a word above its definition. A long definition is set smaller, and one too
/// long for the page at the smallest size scrolls. A page is fitted once it comes near the pager's view,
/// so that filling the panel with a level's words costs no text layout while the panel is away.
class UIDictionaryItem : public Component {
 public:
  Text* info = nullptr;
  Node* textRect = nullptr;  ///< The content of the page's scroll view.
  DicScrollRect* dicScrollRect = nullptr;
  /// A picture at the foot of the page, from the bottom of the view up to `pictureTop`. It gives way to a
  /// definition that reaches down to it.
  Node* picture = nullptr;
  float pictureTop = 0;
  float largestSize = 60;
  float smallestSize = 44;

  std::string word;

  void Init(const std::string& definition, std::string headword);
  void lateUpdate() override;

 private:
  /// Within a page of the part of the pager that shows.
  bool nearView() const;
  /// Sets the largest size at which the text fits the page, and shows the picture where the text clears it.
  void fit();

  bool fitted_ = true;
};
