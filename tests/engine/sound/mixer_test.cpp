/*
 * Checks how the mixer shares three channels among voices, with a clock moved by hand and a silent
 * port, so nothing waits for real time. Play returns a voice number, or -1 when it starts nothing.
 * The bool in IsPlaying, Stop and SetGain tells whether the number before it is a sound (true) or
 * a voice (false). The last test swaps in a port that records the volume a channel had at its
 * start.
 */
#include "engine/sound/mixer.h"

#include <gtest/gtest.h>

#include "engine/fake_clock.h"
#include "engine/sound/silent_voice_port.h"

namespace {

// Three channels: the music's and two for effects. Sound n lasts (n + 1) x 100 ms.
class MixerTest : public testing::Test {
 protected:
  FakeClock clock;
  // Lengths are in microseconds: sound 1 gets 200,000, which is 200 ms. Numbers outside 0 to 9 get
  // -1, and Play then fails. The clock is declared first because the port and the mixer are
  // constructed from it.
  eng::SilentVoicePort port{clock, [](eng::SoundId s) { return s < 0 || s > 9 ? std::int64_t{-1} : (s + 1) * 100'000; }, 3};
  eng::Mixer mixer{port, clock, 3};
};

TEST_F(MixerTest, SoundPlaysForItsLengthAndLoopsUntilStopped) {
  const int once = mixer.Play(1, 3, false, false, 1.0f);
  const int looped = mixer.Play(2, 3, true, false, 1.0f);
  ASSERT_GE(once, 0);
  ASSERT_GE(looped, 0);
  EXPECT_NE(once, looped);
  // Sound 1 lasts 200 ms, so it still plays at 199 ms and is over at 201 ms, whether asked by
  // voice or by sound.
  clock.AdvanceMs(199);
  EXPECT_TRUE(mixer.IsPlaying(once, false));
  EXPECT_TRUE(mixer.IsPlaying(1, true));
  clock.AdvanceMs(2);
  EXPECT_FALSE(mixer.IsPlaying(once, false));
  EXPECT_FALSE(mixer.IsPlaying(1, true));
  // Far beyond sound 2's 300 ms, so only looping can keep it alive.
  clock.AdvanceMs(5000);
  EXPECT_TRUE(mixer.IsPlaying(looped, false));
  mixer.Stop(2, true);
  EXPECT_FALSE(mixer.IsPlaying(looped, false));
  EXPECT_EQ(mixer.Play(42, 3, false, false, 1.0f), -1);  // a sound the port cannot start
}

TEST_F(MixerTest, WhenChannelsRunOutTheLowestOldestGivesWayButNeverToALowerOne) {
  // The second argument is the priority. These two loop, so they hold both effect channels until
  // something pushes them out.
  const int low = mixer.Play(5, 1, true, false, 1.0f);
  const int mid = mixer.Play(5, 5, true, false, 1.0f);
  EXPECT_EQ(mixer.Play(5, 0, false, false, 1.0f), -1);  // lower than everything: dropped
  EXPECT_TRUE(mixer.IsPlaying(low, false));
  const int high = mixer.Play(6, 9, false, false, 1.0f);
  ASSERT_GE(high, 0);
  EXPECT_FALSE(mixer.IsPlaying(low, false));
  EXPECT_TRUE(mixer.IsPlaying(mid, false));
}

TEST_F(MixerTest, AmongEqualPrioritiesTheOldestMakesRoom) {
  const int older = mixer.Play(5, 3, true, false, 1.0f);
  // Separates the two start times, since age decides between equal priorities.
  clock.AdvanceMs(1);
  const int newer = mixer.Play(6, 3, true, false, 1.0f);
  clock.AdvanceMs(1);
  ASSERT_GE(mixer.Play(7, 3, false, false, 1.0f), 0);
  EXPECT_FALSE(mixer.IsPlaying(older, false));
  EXPECT_TRUE(mixer.IsPlaying(newer, false));
}

TEST_F(MixerTest, MusicKeepsItsOwnChannel) {
  const int music = mixer.Play(9, 10, true, true, 1.0f);
  // Priority 99 beats the music's 10 and four plays exceed the two effect channels, so the music
  // would be pushed out if effects could use its channel.
  for (int i = 0; i < 4; ++i) mixer.Play(1, 99, false, false, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(music, false));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(music, false));
}

TEST_F(MixerTest, GainsFadeMultiplyAndClamp) {
  const int voice = mixer.Play(9, 3, true, false, 1.0f);
  EXPECT_FLOAT_EQ(mixer.VolumeOf(voice), 1);
  // Silences the voice at once, so the fade below runs from 0 to 0.8 over 100 ms and stands at 0.4
  // halfway.
  mixer.SetGain(voice, false, 0, 0);
  mixer.SetGain(voice, false, 0.8f, 100);
  clock.AdvanceMs(50);
  mixer.Update();
  EXPECT_NEAR(mixer.VolumeOf(voice), 0.4f, 1e-4);
  clock.AdvanceMs(500);
  mixer.Update();
  EXPECT_NEAR(mixer.VolumeOf(voice), 0.8f, 1e-4);
  mixer.SetGain(voice, false, 3, 0);  // above full volume
  EXPECT_FLOAT_EQ(mixer.VolumeOf(voice), 1);
  mixer.SetGain(voice, false, -2, 0);
  EXPECT_FLOAT_EQ(mixer.VolumeOf(voice), 0);
  mixer.SetGain(voice, false, 1, 0);
  mixer.SetMasterGain(0.5f);
  mixer.SetGain(9, true, 0.5f, 0);
  // Voice 1 x sound 0.5 x master 0.5 = 0.25.
  EXPECT_FLOAT_EQ(mixer.VolumeOf(voice), 0.25f);
  EXPECT_FLOAT_EQ(port.Volume(1), 0.25f);  // what the channel really got
}

TEST_F(MixerTest, SoundGainReachesItsLaterPlaysToo) {
  mixer.SetGain(4, true, 0.3f, 0);
  const int later = mixer.Play(4, 3, false, false, 1.0f);
  const int other = mixer.Play(5, 3, false, false, 1.0f);
  EXPECT_FLOAT_EQ(mixer.VolumeOf(later), 0.3f);
  EXPECT_FLOAT_EQ(mixer.VolumeOf(other), 1);
}

TEST_F(MixerTest, StopByVoiceLeavesTheSoundsOtherVoices) {
  const int a = mixer.Play(3, 3, true, false, 1.0f);
  const int b = mixer.Play(3, 3, true, false, 1.0f);
  mixer.Stop(a, false);
  EXPECT_FALSE(mixer.IsPlaying(a, false));
  EXPECT_TRUE(mixer.IsPlaying(b, false));
  EXPECT_TRUE(mixer.IsPlaying(3, true));
  // A voice that is gone reports -1, which a muted one at 0 cannot be confused with.
  EXPECT_EQ(mixer.VolumeOf(a), -1);
}

// A port that notes what its channel's volume was when the channel started.
class StartVolumePort : public eng::VoicePort {
 public:
  bool Start(int channel, eng::SoundId, bool) override {
    // Had the mixer started the channel before setting its volume, this would note the initial 1
    // and not 0.5 x 0.3 = 0.15.
    volumeAtStart = volume[channel];
    return true;
  }
  void Halt(int) override {}
  bool Busy(int) override { return true; }
  void SetVolume(int channel, float v) override { volume[channel] = v; }
  float volume[3] = {1, 1, 1};
  float volumeAtStart = -1;
};

TEST(MixerStart, AVoiceIsAtItsOwnGainBeforeItStarts) {
  FakeClock clock;
  StartVolumePort port;
  eng::Mixer mixer{port, clock, 3};
  mixer.SetGain(4, true, 0.5f, 0);
  ASSERT_GE(mixer.Play(4, 3, false, false, 0.3f), 0);
  EXPECT_FLOAT_EQ(port.volumeAtStart, 0.15f);
}

}  // namespace
