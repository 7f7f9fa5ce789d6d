/*
 * Checks that sounds rendered in the background match what RenderRecipe gives when called
 * directly. A SoundRendering built from a registry hands over two batches, effects and music, and
 * each can be taken once; later takes come back empty. An optional function also turns each sound
 * into bytes for the device.
 */
#include "engine/sound/sound_rendering.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/sound/synth.h"

namespace {

class SoundRenderingTest : public testing::Test {
 protected:
  SoundRenderingTest() {
    // Number 2 is left out on purpose. The tune is kept short: 4 bars x 4 beats x 60 / 240 bpm = 4
    // s.
    sounds.LoadManifestText("blip 0 ms=60\ntune 1 kind=music bars=4 bpm=240\nthud 3 ms=40 wave=noise lp=900:300\n", "");
  }
  // The batch holds exactly `ids`, each with the samples rendered in place.
  void ExpectRenderedInPlace(const eng::RenderedSounds& batch, const std::vector<eng::SoundId>& ids) {
    // The sizes must be asserted first, or the loop could index past the end of a batch.
    ASSERT_EQ(batch.ids, ids);
    ASSERT_EQ(batch.samples.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
      EXPECT_EQ(batch.samples[i].samples, eng::RenderRecipe(sounds.Get(ids[i])->recipe).samples) << ids[i];
  }
  eng::SoundRegistry sounds;
};

// Number 2 is missing from the list, so it is a silent stub: an effect like the others.
TEST_F(SoundRenderingTest, EffectsAndMusicArriveInTwoBatchesAsIfRenderedInPlace) {
  eng::SoundRendering rendering(sounds);
  ExpectRenderedInPlace(rendering.TakeEffects(), {0, 2, 3});
  ExpectRenderedInPlace(rendering.TakeMusic(), {1});
}

TEST_F(SoundRenderingTest, TheMusicTurnsUpWhenReadyAndOnlyOnce) {
  eng::SoundRendering rendering(sounds);
  std::optional<eng::RenderedSounds> music;
  while (!(music = rendering.TakeMusicIfReady())) std::this_thread::yield();
  ExpectRenderedInPlace(*music, {1});
  EXPECT_FALSE(rendering.TakeMusicIfReady().has_value());
  // With the music already handed over, this gives an empty batch and does not wait for another.
  EXPECT_TRUE(rendering.TakeMusic().ids.empty());
  // Taking the music leaves the effects batch untouched.
  EXPECT_EQ(rendering.TakeEffects().ids.size(), 3u);
  EXPECT_TRUE(rendering.TakeEffects().ids.empty());
}

TEST_F(SoundRenderingTest, EachSoundIsAlsoPutInTheDevicesFormOnItsThread) {
  eng::SoundRendering rendering(sounds, eng::EncodeWav);
  for (const eng::RenderedSounds& batch : {rendering.TakeEffects(), rendering.TakeMusic()}) {
    ASSERT_EQ(batch.forDevice.size(), batch.ids.size());
    for (std::size_t i = 0; i < batch.ids.size(); ++i) EXPECT_EQ(batch.forDevice[i], eng::EncodeWav(batch.samples[i])) << batch.ids[i];
  }
  // Without a conversion function forDevice stays empty and does not hold one empty entry per
  // sound.
  EXPECT_TRUE(eng::SoundRendering(sounds).TakeEffects().forDevice.empty()) << "no form, no bytes";
}

}  // namespace
