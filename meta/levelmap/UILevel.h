#pragma once

#include "foundation/UIDialog.h"

class ChangeItemHeightDemoScript;
class ListItem8;
class ListItem9;

/// The level map: a list of the chapters, of which one at a time is expanded to the levels of a section.
class UILevel : public UIDialog {
 public:
  /// Until this many levels are won, the list ends with a locked row.
  static constexpr int masterLevel = 5520;
  static constexpr int masterRow = 70;
  static constexpr int allRows = 222;
  static constexpr float collapsedHeight = 710;
  static constexpr int levelsPerLine = 4;
  static constexpr float lineHeight = 260;

  Node* LevelTitleName = nullptr;  ///< The heading, which travels with the first row.
  ListView* listView = nullptr;
  ScrollView* scrollRect = nullptr;
  Node* ItemContent = nullptr;
  ChangeItemHeightDemoScript* changeItemHeightDemoScript = nullptr;
  Node* BaseLine = nullptr;        ///< An opening row is scrolled to it.
  Node* CenterBaseLine = nullptr;  ///< A closing row is moved to it.
  Node* ClickMask = nullptr;       ///< Blocks the pointer while rows resize.
  Button* btnClose = nullptr;

  int Paged = -1;  ///< The expanded row.
  // The section that was pressed last: its row, its place in the row, and its number of levels.
  int InPage = -1;
  int pageRoot = -1;
  int childcount = -1;
  ListItem9* chooseListIte9 = nullptr;
  bool starMove = false;  ///< The automatic scroll is running.

  void btnCloseClick();
  /// Shows the player's current section.
  void OnJumpBtnClicked();
  void setPageIdnex(int row, int levels, int section);
  void Ani_ChangeExpand_Open(ListItem8& row);
  void Ani_ChangeExpand_Close(ListItem8& row);
  /// Starts the automatic scroll that brings the row to the base line.
  void Up_baseCenter(Node& row);
  void openHiden() { ClickMask->setActive(true); }
  /// `reset` also forgets the expanded row.
  void closeHiden(bool reset);
  Routine DoWaitfor(float duration, Callback callback);

 protected:
  void awake() override;
  void update() override;
  void BeforeShow() override;
  void AfterShow() override;

 private:
  Tween resize(Node& row, float height, float duration);
  void expand(Node& row);
  void centre(Node& row);
  /// False when an end of the list was in the way.
  bool scrollBy(float distance);

  ListItem8* beforeItem = nullptr;
  Node* items = nullptr;  ///< The row that the automatic scroll follows.
  int arrow = 1;          ///< Its direction: 1 is up.
  int space = 1;          ///< Its speed factor.
};
