/*
 * Checks how the sound switches and volumes in DataSetting act on the music and the effects, as
 * seen in the world's audio device.
 */
#include "foundation/DataSetting.h"
#include "foundation/GameMusic.h"
#include "foundation/audio/AudioSourcePool.h"
#include "tests/support/WorldTest.h"

namespace {

using Sound = WorldTest;
using testing::ElementsAre;

TEST_F(Sound, MusicRisesToItsVolumeAndStaysOffOnceSwitchedOff) {
  auto& preferences = DataSetting::Instance();
  preferences.setMusicValue(0.75f);
  preferences.SetMusic(false);
  wait(0.3f);
  GameMusic::Instance().PlayMusic();
  EXPECT_TRUE(world().audio.musicMuted());

  preferences.SetMusic(true);
  wait(0.25f);
  // A quarter of a second in, the fade has reached 0.3 of the 0.75 it is heading for.
  EXPECT_NEAR(world().audio.musicVolume(), 0.3f, 0.01f);
  wait(1);
  EXPECT_EQ(world().audio.musicVolume(), 0.75f);

  // The last of three quick switches counts: a fade begun by the middle one must not bring the
  // music back.
  preferences.SetMusic(false);
  preferences.SetMusic(true);
  preferences.SetMusic(false);
  wait(2);
  EXPECT_TRUE(world().audio.musicMuted());
  EXPECT_EQ(world().audio.musicVolume(), 0);
}

TEST_F(Sound, EffectsObeyTheirSwitch) {
  for (const int letter : {0, 1, 9, 11}) GameMusic::Instance().playGameSelect(letter);
  AudioSourcePool::Instance().PlaySound("hint.ogg");
  wait(0.2f);
  DataSetting::Instance().SetGameSound(false);
  playSound("btn_click");
  AudioSourcePool::Instance().PlaySound("hint.ogg");
  // Four letter calls leave two sounds, and nothing played after the switch went off is added.
  EXPECT_THAT(world().audio.history(), ElementsAre("letter_select_01", "letter_select_08", "hint"));
}

}  // namespace
