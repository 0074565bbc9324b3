#pragma once

#include <vector>

#include "shell/StackedDialog.h"
#include "shell/TouchBase.h"

class UIPVP_RankItem;
struct PlayersData;

/// The race's standings, which move while the player watches.
class UIPVP_Rank : public StackedDialog {
 public:
  UIPVP_Rank() : StackedDialog("UIPVP_Rank") {}

  static constexpr float itemPositionY(int place) { return -100 - 180 * static_cast<float>(place); }

  TouchBase* touchbase = nullptr;
  Text* Time_CountDown_Text = nullptr;
  Button* Exit_Btn = nullptr;
  ScrollView* scrollRect = nullptr;
  std::vector<UIPVP_RankItem*> rankItems;
  std::vector<Sprite> titleIcons;    ///< Of the first three places.
  std::vector<Sprite> giftBoxIcons;  ///< By kind of box.
  Node* Gift_Form_Obj = nullptr;     ///< The tooltip that tells what a box holds.
  std::vector<Node*> giftForms;      ///< Its contents, by kind of box.
  int showGiftGormID = -1;           ///< The racer whose tooltip was opened last.

  /// Both take the rows in the order of the standings.
  void Init(const std::vector<PlayersData*>& rows);
  void CheckAllItemsIndexChange(const std::vector<PlayersData*>& rows);

  void ShowGiftForm(int place, Vec3 position);
  void HideGiftForm() { Gift_Form_Obj->setActive(false); }
  void OnTouch(TouchBase::TouchBaseType type, Vec2 pixel);
  void StartTouch(Vec2 inWorld);
  void ExitClick();

 protected:
  void awake() override;
  void update() override;
  void BeforeShow() override;
  void AfterShow() override { scrollRect->setEnabled(true); }
  void BeforeClose() override;
  void AfterClose() override;
};
