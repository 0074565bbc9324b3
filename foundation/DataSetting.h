#pragma once

#include "engine/device/Json.h"
#include "foundation/Singleton.h"

/// The player's switches and volumes. Every change is saved at once.
class DataSetting : public Singleton<DataSetting> {
 public:
  DataSetting() { InitData(); }

  bool GetGameSound() const { return save.sound; }
  bool GetMusic() const { return save.music; }
  bool GetNotification() const { return save.notification; }
  float getSoundValue() const { return save.SoundValue; }
  float getMusicValue() const { return save.MusicValue; }

  void SetGameSound(bool isOn);
  /// Also starts or stops the music.
  void SetMusic(bool isOn);
  void SetNotification(bool isOn);
  void setSoundValue(float value);
  void setMusicValue(float value);

  void InitData();
  void Save();

 private:
  static constexpr const char* SaveName = "DataSettingSave";

  struct DataSettingSave {
    bool sound = true;
    bool music = true;
    bool notification = true;
    float MusicValue = 1;
    float SoundValue = 1;
    JSON_FIELDS(sound, music, notification, MusicValue, SoundValue)
  };

  DataSettingSave save;
};
