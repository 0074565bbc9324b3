/*
 * Keeps both volumes between 0 and 1, whether they come from a setter or from the stored record.
 */
#include "foundation/DataSetting.h"

namespace {

// NaN fails the comparison and becomes 0; 1.4 becomes 1.
float asVolume(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

void DataSetting::setSoundValue(float value) {
  save.SoundValue = asVolume(value);
  Save();
}

void DataSetting::setMusicValue(float value) {
  save.MusicValue = asVolume(value);
  Save();
}

void DataSetting::InitData() {
  load();
  save.MusicValue = asVolume(save.MusicValue);
  save.SoundValue = asVolume(save.SoundValue);
}
