/*
 * Plays sounds and music by name and follows them through delays, fades, pauses and a shortage of
 * channels. Game time passes only through tick, so the fades are exact sums, while the clicks on a
 * device end in real time and have to be waited for.
 */
#include "engine/device/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/device/Resources.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/Process.h"

namespace engine {
namespace {

constexpr const char* rain = "white_noise_rain";

/// Runs once in silence and once on a sound device that plays to nowhere.
class AudioTest : public testing::TestWithParam<bool> {
 protected:
  // Without this check a missing device would go unnoticed, and both runs would test silence.
  void SetUp() override { ASSERT_EQ(audio.audible(), GetParam()); }

  const Resources resources{Resources::ofThisProgram()};
  Audio audio{resources, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Audible, AudioTest, testing::Bool());

TEST_P(AudioTest, UnknownNamesAreErrorsAndChangeNothing) {
  expectLoggedError("Unknown sound \"moo\"");
  expectLoggedError("Unknown music \"Sound/moo\"");
  audio.playMusic("Sound/music_menu");
  audio.play("btn_click");
  audio.playMusic("Sound/moo");
  audio.play("moo");
  EXPECT_EQ(audio.currentMusic(), "Sound/music_menu");
  EXPECT_THAT(audio.history(), testing::ElementsAre("btn_click"));
}

TEST_P(AudioTest, ALoopLastsUntilItHasFadedOutAndAPauseHoldsTheFade) {
  audio.play(rain, {.delay = 0.4F, .loop = true});
  audio.fadeIn(rain, 4);
  audio.tick(0.5F);
  audio.tick(1);
  audio.stop(rain, 0.6F);
  // Of the 0.6 s fade 0.1 s is left here. The 5 s under pause do not count, and the 0.2 s after it
  // end the loop.
  audio.tick(0.5F);
  audio.setPaused(true);
  audio.tick(5);
  audio.setPaused(false);
  EXPECT_TRUE(audio.isPlaying(rain));
  audio.tick(0.2F);
  EXPECT_FALSE(audio.isPlaying(rain));
}

TEST_P(AudioTest, StoppingADelayedSoundMeansItNeverStarts) {
  audio.play(rain, {.delay = 0.4F, .loop = true});
  // The sound still waits for its delay, so there is nothing to fade and it is gone without a
  // tick.
  audio.stop(rain, 0.6F);
  EXPECT_FALSE(audio.isPlaying(rain));
}

TEST_P(AudioTest, MoreSoundsThanChannelsEndAndFreeThem) {
  for (int i = 0; i < 300; ++i) audio.play("btn_click");
  EXPECT_LT(audio.history().size(), 300U);
  ASSERT_TRUE(eventually([&] { return !audio.isPlaying("btn_click"); }, std::chrono::milliseconds{10},
                         std::chrono::seconds{30}))
      << "the clicks did not end within 30 s";
  audio.tick(0);

  audio.play(rain);
  EXPECT_EQ(audio.isPlaying(rain), audio.audible());
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(rain));
}

TEST(Audio, NoSoundDeviceMeansSilence) {
  const Resources resources(Resources::ofThisProgram());
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Audio audio(resources, true);
  // Later tests in this process need a device again, so the driver is put back as soon as the
  // constructor has run.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(audio.audible());
  audio.playMusic("Sound/music_menu");
  audio.play("btn_click");
}

}  // namespace
}  // namespace engine
