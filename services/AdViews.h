#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

/// Where an ad network draws: a strip along one edge, and modal views in front of the whole game, during
/// which the game's time stands still. The scene provides it.
class AdViews {
 public:
  struct Banner {
    std::string network;
    bool atTop = false;
    engine::Callback clicked = {};
  };
  struct FullScreen {
    std::string network;
    float videoSeconds = 0;  ///< 0 for a still picture.
    engine::Callback clicked = {};
    engine::Callback playedToEnd = {};
    engine::Callback closed = {};
  };

  virtual ~AdViews() = default;

  /// Takes the place of the banner that shows.
  virtual void showBanner(Banner banner) = 0;
  virtual void hideBanner() = 0;
  /// False while another one shows.
  virtual bool showFullScreen(FullScreen ad) = 0;
};
