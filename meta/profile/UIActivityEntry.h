#pragma once

#include <array>
#include <string_view>

#include "butterfly/Collection.h"
#include "shell/StackedDialog.h"

/// The profile: the player's name, avatar and statistics on one tab, and the butterfly scenes on the other.
class UIActivityEntry : public StackedDialog {
 public:
  struct SceneCard {
    Button* button = nullptr;
    Image* bar = nullptr;
    Text* barInfo = nullptr;
    Node* openingMark = nullptr;  ///< The event is running here.
  };

  UIActivityEntry() : StackedDialog("uIActivityEntry") {}

  Button* btnBack = nullptr;
  Button* btnNameEdit = nullptr;
  Button* avatarBtn = nullptr;
  Button* btnAchieveMode = nullptr;
  Button* btnButterFlyMode = nullptr;

  Text* titleNameTxt = nullptr;
  Image* titleAvatarImg = nullptr;
  Image* avatarImg = nullptr;
  Node* TitleContent = nullptr;
  Image* titleBadge = nullptr;

  Text* scoreTxt = nullptr;
  Text* levelTxt = nullptr;
  Text* answerWordTxt = nullptr;
  Text* wrongWordTxt = nullptr;    ///< All words found, extra ones included.
  Text* starCollectTxt = nullptr;  ///< Pupas.
  Text* cocoonsTxt = nullptr;      ///< Quotes solved.
  Text* lastMonthAccumTxt = nullptr;
  Text* bestMonthAccumTxt = nullptr;

  ScrollView* ButterflyScrollRect = nullptr;
  std::array<SceneCard, butterflies::scenes> sceneCards;

  void RefreshData();
  void UpdateAvatarAndName();
  static int CalculateLengthOfText(std::string_view message, const Text& text);

  void SwitchToAchieveMode() { switchTo(Tab::Statistics, "Switch_Ava"); }
  void SwitchToButterFlyMode() { switchTo(Tab::Scenes, "Switch_Butter"); }
  void AvatarClick();
  void NameEditClick() { AvatarClick(); }
  /// The profile stays open below the scene.
  void btnActivityClick(int scene);
  void btnBackClick();

 protected:
  void awake() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;
  void AfterClose() override;

 private:
  enum class Tab { Statistics, Scenes };

  void switchTo(Tab tab, std::string_view trigger);
  void showIdentity(int namePadding);
  void showScenes();

  Tab btnState = Tab::Statistics;
};
