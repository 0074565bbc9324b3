#pragma once

#include "engine/device/Json.h"
#include "foundation/SettingSwitches.h"

namespace Hollowmere {

struct DataSettingSave {
  bool sound = true;
  bool music = true;
  bool notification = true;
  JSON_FIELDS(sound, music, notification)
};

/// An older settings record, of the three switches only, kept under the key of today's `::DataSetting`, whose
/// first members it shares. Nothing in the game uses it. Every change is saved at once.
class DataSetting : public SettingSwitches<DataSetting, DataSettingSave> {
 public:
  /// The switch starts the menus' music.
  static constexpr bool musicOfPlay = false;

  DataSetting() { InitData(); }

  void InitData() { load(); }
};

}  // namespace Hollowmere
