#pragma once

#include <vector>

#include "foundation/Engine.h"

class ListItem20;

/// A row of the quote chapter list: the chapter's levels in lines of four, or what it takes to unlock them.
class ListItem19 : public Component {
 public:
  std::vector<ListItem20*> items;  ///< Under `unLockContent`, so that a locked row has none to press.
  Node* unLockContent = nullptr;
  Node* lockContent = nullptr;
  Text* lockText = nullptr;

  void SetItemData(int chapter);
  /// Leaves quote mode for the classic level that leads towards the unlock.
  static void GotoClassic();

 private:
  void carryTitle(bool first);
};
