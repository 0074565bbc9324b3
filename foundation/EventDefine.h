/*
 * Holds shared event keys, log categories and store item kinds as constants only, and lifts their
 * names into the global namespace at the end, so that code there needs no qualifier.
 */
#pragma once

namespace VelmoraGame {

/// Events of the messengers, and the categories of the debug log.
struct EventDefine {
  enum class DebugType { DATA_ACCESS, DATA_INFO, DATA_ERROR, GAMEPLAY_INFO, STAT_INFO };

  // Sender and listener should both use the constant, since a misspelt literal would still
  // compile.
  static constexpr const char* FLOAT_DIALOG_SHOW = "float_dialog_show";
  static constexpr const char* FLOAT_DIALOG_HIDE = "float_dialog_hide";
  static constexpr const char* PURCHASE_REQUEST = "purchase_request";
  static constexpr const char* PURCHASE_SUCCESS = "purchase_success";
  static constexpr const char* PURCHASE_FAIL = "purchase_fail";
  static constexpr const char* ATT_READY = "att_ready";
  static constexpr const char* SDK_READY = "sdk_ready";
};

struct Define {
  enum class StoreItemType { COINS, NO_ADS, PACK };
};

}  // namespace VelmoraGame

using VelmoraGame::Define;
using VelmoraGame::EventDefine;
using DebugType = EventDefine::DebugType;
