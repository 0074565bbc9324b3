#include "foundation/hollowmere/DataSetting.h"

#include "foundation/GameMusic.h"
#include "foundation/GameSaveData.h"

namespace Hollowmere {

void DataSetting::SetGameSound(bool isOn) {
  save.sound = isOn;
  Save();
}

void DataSetting::SetMusic(bool isOn) {
  save.music = isOn;
  // Saved first: today's settings, should the music player make them now, read the switch from the store.
  Save();
  if (isOn) GameMusic::Instance().PlayMusic(false);
  else GameMusic::Instance().StopMusic();
}

void DataSetting::SetNotification(bool isOn) {
  save.notification = isOn;
  Save();
}

void DataSetting::InitData() {
  const auto stored = GameSaveData::Instance().Load<DataSettingSave>(SaveName);
  save = stored.value_or(DataSettingSave{});
  if (!stored) Save();
}

void DataSetting::Save() { GameSaveData::Instance().Save(SaveName, save); }

}  // namespace Hollowmere
