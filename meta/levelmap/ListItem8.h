#pragma once

#include "foundation/Engine.h"

class ListItem9;
class ListItem10;
struct LevelMap;

/// A chapter's row of the level map. It is recycled, and always comes back collapsed.
class ListItem8 : public Component {
 public:
  int mItemDataIndex = -1;  ///< The chapter.
  bool mIsExpand = false;
  Text* mNameText = nullptr;
  Text* mDescText = nullptr;
  Image* mBackImage = nullptr;
  std::vector<ListItem9*> listItem9s;
  std::vector<ListItem10*> listItem10s;
  Node* CompleteGold = nullptr;
  Node* masterLock = nullptr;
  Node* masterList = nullptr;  ///< All that the master lock hides.

  void SetItemData(int index, const LevelMap& chapter);
  void OnExpandBtnClicked(int levels, int section);
  /// Marks the row as collapsed, without resizing it.
  void setBack() { setExpanded(false); }
  /// Fills the level buttons from the first level of the section pressed last.
  void RefreshChildState();

 private:
  void setExpanded(bool expanded);
  void carryHeading();
  void setChildCount(const LevelMap& chapter);
  void Ani_OnExpandChanged();
};
