#pragma once

#include "foundation/Singleton.h"
#include "foundation/analytics/GAEventNames.h"

namespace VelmoraGame {

/// Design analytics. "The level" is the number shown on the classic game screen, or 1 when that is closed.
class GAEvent : public Singleton<GAEvent>, public GAEventNames {
 public:
  static constexpr int levelStart = 1;
  static constexpr int levelComplete = 2;
  static constexpr int levelFail = 3;

  void SendProgression(int status);
  /// For the ad layer's current level, if it names one.
  void SendProgression(int status, int score);
  void SendStartNewLevel();
  void SendCompleteNewLevel();

  void SendSimple(std::string_view key);
  /// Fills the level into the key.
  void SendCustom(std::string_view key);
  void SendCustom(std::string_view key, float value);
  /// Fills the texts into "{0}", "{1}" and "{2}".
  void SendFlow(std::string_view key, std::string_view first = {}, std::string_view second = {},
                std::string_view third = {});

  void SetTag(int index, std::string_view tag);
  void GetResource(std::string_view currency, float amount, std::string_view itemType,
                   std::string_view itemId);
  void CostResource(std::string_view currency, float amount, std::string_view itemType,
                    std::string_view itemId);
  /// `amount` is in US dollars.
  void SendPurchase(float amount, std::string_view purduceName, std::string_view itemId,
                    std::string_view itemType);
};

}  // namespace VelmoraGame

using VelmoraGame::GAEvent;
