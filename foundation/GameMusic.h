#pragma once

#include "foundation/Singleton.h"
#include "foundation/audio/SoundNames.h"

namespace VelmoraGame {

/// The background music and the sound effects, as the player's settings allow them.
class GameMusic : public Singleton<GameMusic>, public SoundNames {
 public:
  /// The music of a level, or of the menus, from its start.
  void PlayMusic(bool isGame = false);
  void playButterflyBGM();
  /// Back to the music of whichever screen is below the butterflies.
  void backToGame();
  void StopMusic();
  /// Follows the music slider. Sound effects need no such call: they read their volume as they start.
  void changeMusicValue();
  /// Rises in steps and falls at once.
  Routine ChangeVolume(float target, bool isMute);

  void playMusicSound(std::string_view name);
  /// The note of the `index`-th letter of a swipe, counted from 1.
  void playGameSelect(int index);
  /// Fades a looping ambience in, whatever the switches say.
  void playBGMsound(std::string_view name);
  void stopMusicSound(std::string_view name);
  void stopAllSound();

 private:
  void playTrack(std::string_view track);
  void rampTo(float target, bool isMute);

  RoutineHandle ramp_;
};

}  // namespace VelmoraGame

using VelmoraGame::GameMusic;

inline void playSound(std::string_view name) { GameMusic::Instance().playMusicSound(name); }
