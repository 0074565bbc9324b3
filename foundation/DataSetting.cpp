#include "foundation/DataSetting.h"

#include "foundation/GameMusic.h"
#include "foundation/GameSaveData.h"

namespace {

float asVolume(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

void DataSetting::SetGameSound(bool isOn) {
  save.sound = isOn;
  Save();
}

void DataSetting::SetMusic(bool isOn) {
  save.music = isOn;
  if (isOn) GameMusic::Instance().PlayMusic(true);
  else GameMusic::Instance().StopMusic();
  Save();
}

void DataSetting::SetNotification(bool isOn) {
  save.notification = isOn;
  Save();
}

void DataSetting::setSoundValue(float value) {
  save.SoundValue = asVolume(value);
  Save();
}

void DataSetting::setMusicValue(float value) {
  save.MusicValue = asVolume(value);
  Save();
}

void DataSetting::InitData() {
  const auto stored = GameSaveData::Instance().Load<DataSettingSave>(SaveName);
  save = stored.value_or(DataSettingSave{});
  save.MusicValue = asVolume(save.MusicValue);
  save.SoundValue = asVolume(save.SoundValue);
  if (!stored) Save();
}

void DataSetting::Save() { GameSaveData::Instance().Save(SaveName, save); }
