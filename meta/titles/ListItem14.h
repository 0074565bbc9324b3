#pragma once

#include "foundation/Engine.h"

/// The cell of one title.
struct ListItem14Elem {
  Node* mRootObj = nullptr;
  Image* mTitleBkg = nullptr;
  Image* mBkg = nullptr;
  Image* mshadow = nullptr;
  Node* mGet = nullptr;  ///< Marks a title that the player has passed.
  Text* mTitle = nullptr;
  Text* mDesc = nullptr;
  Node* TilteLight = nullptr;  ///< Marks a title that lies ahead.
  /// These two mark the player's own.
  Image* star = nullptr;
  Image* mBkgBig = nullptr;

  void show(int title, int row, int playersTitle) const;
};

/// One row of the title list.
class ListItem14 : public Component {
 public:
  static constexpr int titlesPerRow = 5;

  std::vector<ListItem14Elem> elements;
};
