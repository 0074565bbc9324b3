/*
 * Plays background music and sound effects according to the player's settings. Music methods
 * choose a track and go through `playTrack`, which starts a volume ramp before the track; effects
 * go straight to the audio engine. All volume changes of the music share the one routine in
 * `ramp_`, so a new change replaces the one in progress.
 */
#include "foundation/GameMusic.h"

#include "foundation/DataSetting.h"
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"

namespace VelmoraGame {
namespace {

constexpr const char* acNormal = "Sound/music_menu";
constexpr const char* acGame = "Sound/music_game";
constexpr std::array acButterActivityBGM{"Sound/music_butterfly_1", "Sound/music_butterfly_2",
                                         "Sound/music_butterfly_3"};
constexpr float rampStep = 0.1f;
constexpr float rampStepSeconds = 0.1f;
constexpr int selectNotes = 8;
constexpr int longestSwipe = 10;

const DataSetting& preferences() { return DataSetting::Instance(); }
engine::Audio& audio() { return world().audio; }

}  // namespace

void GameMusic::PlayMusic(bool isGame) {
  if (!preferences().GetMusic()) return;
  // The ramp lifts the mute only when it ends, so lifting it here lets the rise be heard.
  audio().setMusicMuted(false);
  playTrack(isGame ? acGame : acNormal);
}

void GameMusic::playButterflyBGM() {
  if (!preferences().GetMusic()) return;
  // A negative activity number becomes a huge unsigned one, so it fails the range check like any
  // number above 2, and the current track is kept.
  const auto scene = static_cast<std::size_t>(user().butterActicity);
  playTrack(scene < acButterActivityBGM.size() ? acButterActivityBGM[scene] : audio().currentMusic());
}

void GameMusic::backToGame() { PlayMusic(neighbours::classicLevelShowing().has_value()); }

// Lowers the volume to zero and mutes; the track itself is not stopped here.
void GameMusic::StopMusic() { rampTo(0, true); }

void GameMusic::changeMusicValue() { rampTo(preferences().getMusicValue(), false); }

void GameMusic::playTrack(std::string_view track) {
  changeMusicValue();
  if (!track.empty()) audio().playMusic(track);
}

void GameMusic::rampTo(float target, bool isMute) {
  // A rise left running would outlast a later stop, and bring back music that the player has switched off.
  ramp_.stop();
  ramp_ = world().scheduler.run(*this, ChangeVolume(target, isMute));
}

Routine GameMusic::ChangeVolume(float target, bool isMute) {
  // The volume below never passes 1, so an unclamped target above 1 would never be reached and the
  // loop would not end.
  target = std::clamp(target, 0.f, 1.f);
  for (float volume = audio().musicVolume(); volume != target;) {
    // A fall happens in one step, a rise by 0.1 at a time. An overshoot is set to the target
    // exactly, which ends the loop: from 0 to 0.25 the steps are 0.1, 0.2, 0.3 and then 0.25.
    volume = volume > target ? target : std::min(volume + rampStep, 1.f);
    audio().setMusicVolume(volume);
    co_await seconds(rampStepSeconds);
  }
  co_await nextFrame();
  audio().setMusicMuted(isMute);
}

void GameMusic::playMusicSound(std::string_view name) {
  if (preferences().GetGameSound()) audio().play(name, {.volume = preferences().getSoundValue()});
}

void GameMusic::playGameSelect(int index) {
  // Letters 8 to 10 share the eighth note, so index 3 plays "letter_select_03" and index 10 plays
  // "letter_select_08". Other indexes are silent.
  if (index >= 1 && index <= longestSwipe)
    playMusicSound(fmt::format("letter_select_{:02}", std::min(index, selectNotes)));
}

void GameMusic::playBGMsound(std::string_view name) {
  // Plays at 40 percent of the music setting, so a setting of 0.5 gives 0.2.
  audio().play(name, {.volume = 0.4f * preferences().getMusicValue(), .delay = 0.4f, .loop = true});
  audio().fadeIn(name, 4);
}

void GameMusic::stopMusicSound(std::string_view name) {
  if (preferences().GetGameSound()) audio().stop(name, 0.6f);
}

void GameMusic::stopAllSound() { audio().stopAll(); }

}  // namespace VelmoraGame
