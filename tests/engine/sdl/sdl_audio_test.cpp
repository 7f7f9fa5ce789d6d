#include "engine/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include "engine/fake_clock.h"
#include "engine/log_capture.h"

namespace {

// The same checks with SDL's dummy device and with no device at all.
class SdlAudioTest : public testing::TestWithParam<bool> {
 protected:
  SdlAudioTest() {
    sounds.LoadManifestText("blip 0 ms=200\nthud 1 ms=300\ntick 2 ms=20\ntune 3 kind=music bars=4 bpm=240\n", "");
  }
  eng::SoundRegistry sounds;
  FakeClock clock;
};

TEST_P(SdlAudioTest, PlaysAreAcceptedAndLowPriorityGivesWay) {
  LogCapture log;
  eng::SdlAudio audio(sounds, clock, {.channels = 3, .useDevice = GetParam()});
  EXPECT_EQ(audio.HasDevice(), GetParam()) << (log.lines.empty() ? "" : log.lines.front());
  const int music = audio.Play(3, 10, true, 1.0f);
  const int low = audio.Play(0, 1, true, 1.0f);
  const int mid = audio.Play(1, 5, true, 1.0f);
  ASSERT_GE(music, 0);
  ASSERT_GE(low, 0);
  ASSERT_GE(mid, 0);
  EXPECT_EQ(audio.Play(2, 0, false, 1.0f), -1);
  const int high = audio.Play(2, 8, true, 1.0f);
  ASSERT_GE(high, 0);
  EXPECT_FALSE(audio.IsPlaying(low, false));
  EXPECT_TRUE(audio.IsPlaying(mid, false));
  EXPECT_TRUE(audio.IsPlaying(3, true));
  EXPECT_EQ(audio.PlaysAccepted(), 4);
  EXPECT_EQ(audio.Play(99, 3, false, 1.0f), -1);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(music, false));
  EXPECT_FALSE(audio.IsPlaying(high, false));
}

TEST_P(SdlAudioTest, GainsClampToFullVolumeAndFollowTheMaster) {
  eng::SdlAudio audio(sounds, clock, {.channels = 4, .useDevice = GetParam()});
  const int voice = audio.Play(0, 3, true, 1.0f);
  audio.SetGain(0, true, 3.0f, 0);
  EXPECT_FLOAT_EQ(audio.VoiceVolume(voice), 1);
  audio.SetMasterGain(0);
  EXPECT_FLOAT_EQ(audio.VoiceVolume(voice), 0);
  audio.SetMasterGain(1);
  audio.SetGain(voice, false, 0.2f, 60);
  clock.AdvanceMs(30);
  audio.Update();
  EXPECT_NEAR(audio.VoiceVolume(voice), 0.6f, 1e-4);
  audio.Stop(voice, false);
  EXPECT_FALSE(audio.IsPlaying(0, true));
}

INSTANTIATE_TEST_SUITE_P(Devices, SdlAudioTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dummy" : "None"; });

TEST(SdlAudioSilent, OneShotEndsByTheClock) {
  eng::SoundRegistry sounds;
  sounds.LoadManifestText("blip 0 ms=200\n", "");
  FakeClock clock;
  eng::SdlAudio audio(sounds, clock, {.channels = 3, .useDevice = false});
  const int voice = audio.Play(0, 3, false, 1.0f);
  clock.AdvanceMs(150);
  EXPECT_TRUE(audio.IsPlaying(voice, false));
  clock.AdvanceMs(100);
  EXPECT_FALSE(audio.IsPlaying(voice, false));
}

}  // namespace
