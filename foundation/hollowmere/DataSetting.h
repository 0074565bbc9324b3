#pragma once

#include "engine/device/Json.h"
#include "foundation/Singleton.h"

namespace Hollowmere {

/// An older settings record, of the three switches only, kept under the key of today's `::DataSetting`, whose
/// first members it shares. Nothing in the game uses it. Every change is saved at once.
class DataSetting : public Singleton<DataSetting> {
 public:
  DataSetting() { InitData(); }

  bool GetGameSound() const { return save.sound; }
  bool GetMusic() const { return save.music; }
  bool GetNotification() const { return save.notification; }

  void SetGameSound(bool isOn);
  /// Also starts the menus' music, or stops the music.
  void SetMusic(bool isOn);
  void SetNotification(bool isOn);

  void InitData();
  void Save();

 private:
  static constexpr const char* SaveName = "DataSettingSave";

  struct DataSettingSave {
    bool sound = true;
    bool music = true;
    bool notification = true;
    JSON_FIELDS(sound, music, notification)
  };

  DataSettingSave save;
};

}  // namespace Hollowmere
