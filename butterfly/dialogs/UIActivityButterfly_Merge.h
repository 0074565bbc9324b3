#pragma once

#include <array>

#include "butterfly/dialogs/butter.h"
#include "shell/StackedDialog.h"

class ButterflyFigure;

/// Shows the merges of a hatched butterfly, opening once for each. The "merge" clip raises, in this order,
/// `StartMergeSoundEvent`, `isTimeToIn` and, later, `isTimeToOut` of its `UIActivityButterfly_Merge_Ani`, and
/// `getToTarget` of this dialog between the last two.
class UIActivityButterfly_Merge : public StackedDialog {
 public:
  UIActivityButterfly_Merge() : StackedDialog("uIActivityButterfly_Merge") {}

  Button* btnMerge = nullptr;
  Animator* mergeAni = nullptr;
  Text* mergeText = nullptr;
  Text* levelInfo = nullptr;
  std::array<ButterflyFigure*, 2> pair{};
  Node* bornPositon = nullptr;

  /// The butterfly that all the merges end in, and the ids that go into it.
  void Init(int kind, int level, int id, const std::vector<int>& merged);
  /// Dresses the dialog for the next step.
  void creMergeFly();
  void btnMergerClick();
  /// Replaces the two butterflies of this step in the tree with the larger one.
  void butterflyIn();
  void getToTarget();

 protected:
  void awake() override;

 private:
  void goOn();

  butter fakeButter;
  std::vector<int> mergeTimes;  ///< The ids still to be played.
};
