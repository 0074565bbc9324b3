#pragma once

#include "shell/StackedDialog.h"

/// The list of quote chapters: a row for each unlocked one, and a locked row for the next.
class UILevels_Challenge : public StackedDialog {
 public:
  static constexpr const char* rowTemplate = "chapItem";

  UILevels_Challenge() : StackedDialog("UILevelChallenge") {}

  ListView* listView = nullptr;
  Button* exitBtn = nullptr;
  Button* goBottomBtn = nullptr;
  Node* title = nullptr;  ///< Rides on the first row.

  void InitListView();
  /// For when chapters have been unlocked. Goes back to the top.
  void recountRows();

 protected:
  void awake() override;
  void update() override;
  void BeforeShow() override;
  void AfterClose() override;

 private:
  static Node* OnGetItemByIndex(ListView& list, int index);
  void ExitClick();
  void GoBottomClick();
};
