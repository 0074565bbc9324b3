#pragma once

#include "foundation/UIDialog.h"
#include "sdk/promotion/PromotedApp.h"

namespace VelmoraSDK {

/// A dialog around the picture of a promotion, made for one showing. The back key closes it.
class PromotionDialog : public UIDialog {
 public:
  Image* uiAdImage = nullptr;
  Button* uiCloseBtn = nullptr;

  void SetAd(SelfAdUnit unit);
  /// Opens the app's store page, and leaves the dialog open.
  virtual void OnAdClick();

 protected:
  void awake() override;
  void AfterClose() override { node().destroy(); }
  /// Opens once the picture has loaded, or has failed to.
  void showWithPicture() { world().scheduler.run(*this, loadAndShow()); }

  SelfAdUnit adUnit;

 private:
  Routine loadAndShow();
};

}  // namespace VelmoraSDK
