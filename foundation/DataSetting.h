#pragma once

#include "engine/device/Json.h"
#include "foundation/SettingSwitches.h"

struct DataSettingSave {
  bool sound = true;
  bool music = true;
  bool notification = true;
  float MusicValue = 1;
  float SoundValue = 1;
  JSON_FIELDS(sound, music, notification, MusicValue, SoundValue)
};

/// The player's switches and volumes. Every change is saved at once.
class DataSetting : public SettingSwitches<DataSetting, DataSettingSave> {
 public:
  /// The switch starts the music of play, not that of the menus.
  static constexpr bool musicOfPlay = true;

  DataSetting() { InitData(); }

  float getSoundValue() const { return save.SoundValue; }
  float getMusicValue() const { return save.MusicValue; }
  void setSoundValue(float value);
  void setMusicValue(float value);

  void InitData();
};
