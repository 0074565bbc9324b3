#pragma once

#include "foundation/GameMusic.h"
#include "foundation/GameSaveData.h"
#include "foundation/Singleton.h"

/// The three switches of a settings record that is kept under "DataSettingSave": sound, music and
/// notifications, each saved at once. `Record` holds at least those three members.
template <class Self, class Record>
class SettingSwitches : public Singleton<Self> {
 public:
  bool GetGameSound() const { return save.sound; }
  bool GetMusic() const { return save.music; }
  bool GetNotification() const { return save.notification; }

  void SetGameSound(bool isOn) {
    save.sound = isOn;
    Save();
  }
  /// Also starts or stops the music; `Self::musicOfPlay` tells which track.
  void SetMusic(bool isOn) {
    save.music = isOn;
    // Saved first, so that whatever the music player asks of the store already reads the new switch.
    Save();
    if (isOn) GameMusic::Instance().PlayMusic(Self::musicOfPlay);
    else GameMusic::Instance().StopMusic();
  }
  void SetNotification(bool isOn) {
    save.notification = isOn;
    Save();
  }

  void Save() { GameSaveData::Instance().Save(SaveName, save); }

 protected:
  static constexpr const char* SaveName = "DataSettingSave";

  /// The stored record, or the defaults, which are then stored.
  void load() {
    const auto stored = GameSaveData::Instance().Load<Record>(SaveName);
    save = stored.value_or(Record{});
    if (!stored) Save();
  }

  Record save;
};
