#pragma once

#include <string>
#include <string_view>

#include "foundation/analytics/TAEventNames.h"
#include "services/Properties.h"

namespace VelmoraGame {

enum class TAEventType { ONCE, ADD, SET };

/// Product analytics. Once the content server has confirmed the whitelist, only the event and user-property
/// names on it are sent; until then all are. A new name therefore goes into "ta_keys.json" too.
class TAEvent : public TAEventNames {
 public:
  static void Init();
  static void SetUserId();
  static void LoadEventConfig(bool isUpdate);
  static bool IsEventEnabled(std::string_view key);

  /// Both are empty before `Init`. The device id also keys the player's leaderboard rows and reward mail.
  static const std::string& DeviceID();
  static const std::string& DistinctId();

  static void SendEvent(std::string_view key, const Properties& prop);
  static void SendSimpleEvent(std::string_view key);
  static void SendUserProps(TAEventType type, std::string_view key, const PropertyValue& val);
  static void SendGlobalEvent(TAEventType type, std::string_view key, const Properties& prop);
  static void SendDevdiceOnceEvent(std::string_view key, const Properties& prop);
  static void SendAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                          std::string_view situation);

 private:
  /// Whether the name is enabled; a refused one is logged, so that a name missing from the list shows.
  static bool mayBeSent(std::string_view key);
};

}  // namespace VelmoraGame

using VelmoraGame::TAEvent;
using VelmoraGame::TAEventType;
