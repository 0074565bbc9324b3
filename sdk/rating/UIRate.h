#pragma once

#include "sdk/rating/UITipRate.h"

namespace VelmoraSDK {

/// The game's rating dialog. It reports the rating, and its first showing arms the top bar's ads guide.
class UIRate : public UITipRate {
 public:
  Button* btnclose = nullptr;
  std::vector<Node*> gameObjects;  ///< The lit stars.

  void btnCloseClick() { OnCloseClick(); }

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterClose() override;
};

}  // namespace VelmoraSDK
