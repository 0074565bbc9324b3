#pragma once

#include <array>

#include "butterfly/Collection.h"
#include "shell/StackedDialog.h"

/// The event's screen, which lies over one of the tree scenes. In the open scene it hatches the butterflies
/// that wait, one after the other.
class UIButterfly : public StackedDialog {
 public:
  static constexpr const char* stackName = "UIButterfly";
  static constexpr float barSize = 850;
  static constexpr float barHeight = 50;

  UIButterfly() : StackedDialog(stackName) {}

  Button* btnBack = nullptr;
  Button* btnButterflyMap = nullptr;
  Button* btnStar = nullptr;
  Button* btnTreeLevel = nullptr;
  Text* titleText = nullptr;
  Image* titleBkg = nullptr;
  std::array<Sprite, butterflies::scenes> titleBkbList;
  Node* timeTrans = nullptr;
  Text* timeText = nullptr;
  Node* pupaBar = nullptr;
  Node* barRect = nullptr;
  Text* barText = nullptr;
  Image* pupaBkg = nullptr;
  std::array<Sprite, butterflies::pupaTypes> pupas;
  Image* treeImg = nullptr;  ///< The way to the tree's next stage.

  int activityIndex = 0;  ///< The scene shown.

  /// Switches to the event's canvas, and shows this screen over that scene.
  void visit(int scene);
  void Init(int index);
  void refreshTitleName(int index);
  void setPupaBkg();
  void refreshBar();
  void setEndDay(const engine::DateTime& date) { EndDay = date; }
  /// Offers the next butterfly that waits, if there is one.
  void checkNewEvent();

  void updateTreeData(int a1, int f1, int g1, bool isFirst);
  /// The animated form goes on to grow the tree, if it is due to.
  void refreshTreeBar(bool ani);
  void grwoTreeBar();

  void btnBackClick();
  void starNextClick();
  void btnMapClick();
  void btnTreeInfoClick();

 protected:
  void awake() override;
  void update() override;
  void BeforeShow() override;
  void AfterClose() override;

 private:
  bool showsOpenScene() const;
  void takeTreeLevels(bool redraw);

  /// The bar follows these, which trail the record's levels until the player has watched the tree grow.
  std::array<int, butterflies::scenes> drawnTreeLevels{};
  engine::DateTime EndDay;
  bool countTime = false;
};
