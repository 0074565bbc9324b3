#pragma once

#include <vector>

#include "shell/StackedDialog.h"

/// Tells the player's final place in the last race. The rewards follow when it closes.
class UIPVP_PostEnd : public StackedDialog {
 public:
  UIPVP_PostEnd() : StackedDialog("UIPVP_PostEnd") {}

  Text* Title_Text = nullptr;
  Text* Last_Rank_Text = nullptr;  ///< For a place below the podium.
  Node* Top3_Obj = nullptr;
  std::vector<Node*> top3Objs;
  Image* Light_Img = nullptr;
  Button* Continue_Btn = nullptr;

  void Init();
  void ContinueClick();

 protected:
  void awake() override;
  void BeforeShow() override;
  void AfterShow() override;
  void AfterClose() override;
};
