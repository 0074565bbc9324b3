#pragma once

#include "foundation/UIDialog.h"

/// The first screen: a bar that follows the boot, and then the hand-over to the tutorial or the home screen.
class UIloading : public VelmoraGame::UIDialog {
 public:
  int mProgress = 0;
  Callback mLoadingCompleteCallback;
  Image* bar = nullptr;

  void Loading();
  bool IsEnd() const { return isEnd; }

 protected:
  void AfterClose() override;

 private:
  Routine RunProgress();

  bool isEnd = false;
};
