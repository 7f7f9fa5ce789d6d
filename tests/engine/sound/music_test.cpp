/*
 * Checks the background tune composed from the game's own manifest: its length, the seam where it
 * loops, its loudness and its repeatability. The recipe and the samples are made once for the
 * whole suite and shared, so tests only read them and copy the recipe before changing it.
 */
#include "engine/sound/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/sound/sound_registry.h"
#include "support/source_paths.h"

namespace {

class GameMusic : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::SoundRegistry sounds;
    sounds.LoadManifestFile(test::AssetDir());
    recipe_ = sounds.Get(sounds.Find("snd_background"))->recipe;
    music_ = eng::ComposeMusic(recipe_);
  }
  static eng::SoundRecipe recipe_;
  static eng::Pcm music_;
};
eng::SoundRecipe GameMusic::recipe_;
eng::Pcm GameMusic::music_;

TEST_F(GameMusic, LastsWholeBarsBetweenSixteenAndThirtyTwoSeconds) {
  EXPECT_GE(music_.Seconds(), 16);
  EXPECT_LE(music_.Seconds(), 32);
  // Four beats to a bar: 16 bars at 120 bpm, for instance, would last 16 x 4 x 60 / 120 = 32 s.
  EXPECT_NEAR(music_.Seconds(), recipe_.bars * 4 * 60.0 / recipe_.bpm, 1e-3);
}

TEST_F(GameMusic, LoopPointIsNoBiggerAStepThanTheTuneTakesAnywhere) {
  const auto& s = music_.samples;
  int largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  // When the tune loops, the last sample is followed by the first, so that jump is held to the
  // same bound as any other.
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
  // Nor is it loud there: the tune wraps its ringing notes onto its start.
  EXPECT_LT(std::abs(s.front() - s.back()), 32767 / 8);
}

TEST_F(GameMusic, IsAudibleUnclippedAndTheSameEveryTime) {
  double sum = 0;
  int peak = 0;
  for (auto v : music_.samples) {
    sum += static_cast<double>(v) * v;
    peak = std::max(peak, std::abs(static_cast<int>(v)));
  }
  EXPECT_GT(std::sqrt(sum / music_.samples.size()) / 32767, 0.05);
  // The extra 1 leaves room for rounding.
  EXPECT_LE(peak, recipe_.peak * 32767 + 1);
  EXPECT_EQ(eng::ComposeMusic(recipe_).samples, music_.samples);
}

TEST_F(GameMusic, AnotherSeedMakesAnotherTune) {
  eng::SoundRecipe other = recipe_;
  other.seed += 1;
  other.bars = 4;
  eng::SoundRecipe same = recipe_;
  // Both copies get 4 bars, so the seed is the only setting in which they differ.
  same.bars = 4;
  EXPECT_NE(eng::ComposeMusic(other).samples, eng::ComposeMusic(same).samples);
}

}  // namespace
