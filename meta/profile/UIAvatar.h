#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/UIDialog.h"

class AvatarItem;

/// Lets the player choose a name and a picture. Nothing is stored until a valid name is confirmed.
class UIAvatar : public VelmoraGame::UIDialog {
 public:
  Button* btnConfirm = nullptr;
  Button* btnClose = nullptr;
  TextInput* nameInput = nullptr;
  Text* nameWarningTxt = nullptr;
  ScrollView* scroll = nullptr;
  std::vector<AvatarItem*> avatarItems;

  /// In UTF-16 units, which is also the most that the name field takes: the letters allowed need one each.
  static constexpr int longestName = 16;

  /// The first rule that the name breaks; empty when it is fine.
  static std::string_view objectionTo(std::string_view name);

  void ConfirmClick();
  void CloseClick();
  void SetSelectingID(int id);
  void RefreshItemsCircle(int id);
  bool JudgeNameInput(std::string_view nameStr);
  /// The empty text hides it.
  void ShowNameWarning(std::string_view str);

 protected:
  void awake() override;
  void BeforeShow() override;
  void AfterShow() override { scroll->setEnabled(true); }
  void BeforeClose() override { scroll->setEnabled(false); }

 private:
  void adopt(const std::string& name);

  int _selectingID = 0;
};
