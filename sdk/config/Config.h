#pragma once

namespace VelmoraSDK {

/// The ad layer's packaged settings.
struct Config {
  static constexpr const char* VERSION = "1.6.0";

  int BANNER_POSITION = 0;   ///< 1 is the top of the screen.
  int AD_ORIENTATION = 0;    ///< 1 promotes with landscape pictures.
  int BIDDING_TIMEOUT = 10;  ///< Seconds.

  static Config& current();
  /// False when the settings file cannot be read.
  static bool Init();
};

}  // namespace VelmoraSDK
