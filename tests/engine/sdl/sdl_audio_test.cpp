/*
 * Checks eng::SdlAudio from two sides: what it reports about its voices, and what SDL_mixer's
 * channels are really set to. Short text manifests supply the sounds, and a FakeClock moves fades
 * and the ends of one-shots without waiting. The first suite runs with and without a device, the
 * second without one, and the last needs one. Only the music tests depend on real time, because
 * the samples arrive some time after Play.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/fake_clock.h"
#include "engine/log_capture.h"
#include "engine/sound/sound_rendering.h"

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

// Three looping voices fill the three channels with priorities 10, 1 and 5. Priority 0 is below
// them all and gets -1, while priority 8 takes the channel of the voice with 1.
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
  // With true the number is a sound id from the manifest, with false a voice returned by Play.
  EXPECT_TRUE(audio.IsPlaying(3, true));
  // Music, low, mid and high make 4; the refused play is not counted.
  EXPECT_EQ(audio.PlaysAccepted(), 4);
  // No manifest line has id 99, so the play is refused whatever its priority.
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
  // The fade runs from the clamped gain of 1, not from 3: halfway through its 60 ms it stands at 1
  // - 0.8 / 2 = 0.6.
  audio.SetGain(voice, false, 0.2f, 60);
  clock.AdvanceMs(30);
  audio.Update();
  EXPECT_NEAR(audio.VoiceVolume(voice), 0.6f, 1e-4);
  audio.Stop(voice, false);
  EXPECT_FALSE(audio.IsPlaying(0, true));
}

INSTANTIATE_TEST_SUITE_P(Devices, SdlAudioTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dummy" : "None"; });

struct LengthCase {
  const char* manifest;
  double lengthMs;
};

class SdlAudioSilent : public testing::TestWithParam<LengthCase> {};

// Nothing is rendered without a device: the lengths come from the recipes.
TEST_P(SdlAudioSilent, OneShotEndsByTheClockAfterItsLength) {
  eng::SoundRegistry sounds;
  sounds.LoadManifestText(GetParam().manifest, "");
  FakeClock clock;
  eng::SdlAudio audio(sounds, clock, {.channels = 3, .useDevice = false});
  const int voice = audio.Play(0, 3, false, 1.0f);
  // Looks 5 ms before and 5 ms after the end: a 200 ms sound still plays at 195 and is over at
  // 205.
  clock.AdvanceMs(GetParam().lengthMs - 5);
  EXPECT_TRUE(audio.IsPlaying(voice, false));
  clock.AdvanceMs(10);
  EXPECT_FALSE(audio.IsPlaying(voice, false));
}

// The silent sound gives no length and is expected to last 10 ms. The tune's 4000 ms is 4 bars of
// four beats at 250 ms each.
INSTANTIATE_TEST_SUITE_P(Kinds, SdlAudioSilent,
                         testing::Values(LengthCase{"blip 0 ms=200\n", 200}, LengthCase{"stub 0 kind=silent\n", 10},
                                         LengthCase{"tune 0 kind=music bars=4 bpm=240\n", 4000}));

// A volume of -1 makes SDL_mixer return the current setting without changing it.
int ChannelVolume(int channel) { return Mix_Volume(channel, -1); }

// SDL's dummy device, read back through SDL_mixer: what the channels are really told. The music
// (sound 0) has channel 0, the first effect channel 1.
eng::SoundRegistry TuneAndBlip() {
  eng::SoundRegistry sounds;
  sounds.LoadManifestText("tune 0 kind=music bars=4 bpm=240\nblip 1 ms=200\n", "");
  return sounds;
}

class SdlAudioDevice : public testing::Test {
 protected:
  eng::SoundRegistry sounds = TuneAndBlip();
  FakeClock clock;
  // Must stay below sounds and clock: members are built in declaration order, and this one is
  // built from both.
  eng::SdlAudio audio{sounds, clock, {.channels = 3, .useDevice = true}};
};

TEST_F(SdlAudioDevice, AVoiceIsHeardAtItsGain) {
  ASSERT_TRUE(audio.HasDevice());
  ASSERT_GE(audio.Play(1, 3, true, 0.5f), 0);
  EXPECT_EQ(ChannelVolume(1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Playing(1), 1);
}

TEST_F(SdlAudioDevice, MusicPlaysFromTheStartAndIsHeardOnceItsSamplesArrive) {
  ASSERT_TRUE(audio.HasDevice());
  const int music = audio.Play(0, 10, true, 0.25f);
  ASSERT_GE(music, 0);
  EXPECT_TRUE(audio.IsPlaying(music, false));
  // An effect played meanwhile does not wait for the music.
  ASSERT_GE(audio.Play(1, 3, false, 1.0f), 0);
  // The channel is idle until the samples are there, yet the voice already counts as playing. The
  // fake clock does not help here, so the loop sleeps for real and calls Update on each pass to
  // let the music start.
  while (Mix_Playing(0) == 0) {
    EXPECT_TRUE(audio.IsPlaying(music, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    audio.Update();
  }
  // The gain given to Play before the samples existed still applies: a quarter of 128 is 32.
  EXPECT_EQ(ChannelVolume(0), MIX_MAX_VOLUME / 4);
  audio.Stop(music, false);
  EXPECT_FALSE(audio.IsPlaying(music, false));
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(SdlAudioDevice, MusicStoppedBeforeItArrivesNeverStarts) {
  const int music = audio.Play(0, 10, true, 1.0f);
  audio.Stop(music, false);
  EXPECT_FALSE(audio.IsPlaying(music, false));
  // The same tune rendered here, started later, is done by the time the audio's own is.
  eng::SoundRendering(sounds).TakeMusic();
  // This is the chance for late samples to start the stopped voice; channel 0 has to stay idle.
  audio.Update();
  EXPECT_EQ(Mix_Playing(0), 0);
  EXPECT_FALSE(audio.IsPlaying(0, true));
}

}  // namespace
