#include "engine/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/sound/sound_registry.h"
#include "support/source_paths.h"

namespace {

eng::SoundRegistry GameSounds() {
  eng::SoundRegistry sounds;
  sounds.LoadManifestFile(test::AssetDir());
  return sounds;
}

double Rms(const eng::Pcm& pcm) {
  double sum = 0;
  for (auto s : pcm.samples) sum += static_cast<double>(s) * s;
  return pcm.samples.empty() ? 0 : std::sqrt(sum / pcm.samples.size()) / 32767;
}

// What a listener tells sounds apart by: length, brightness and loudness shape. None of them
// depends on the noise seed, so two recipes that differ only in their noise do not pass.
struct Fingerprint {
  double seconds = 0, crossingsPerSecond = 0;
  double brightness = 0;  // energy of the slope over energy of the signal: high for bright sounds
  std::array<double, 8> envelope{};
};

Fingerprint FingerprintOf(const eng::Pcm& pcm) {
  Fingerprint f;
  f.seconds = pcm.Seconds();
  int crossings = 0;
  for (std::size_t i = 1; i < pcm.samples.size(); ++i) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
  f.crossingsPerSecond = crossings / f.seconds;
  double slope = 0, energy = 0;
  for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
    const double d = static_cast<double>(pcm.samples[i]) - pcm.samples[i - 1];
    slope += d * d;
    energy += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
  }
  f.brightness = std::sqrt(slope / energy);
  double loudest = 0;
  for (std::size_t bin = 0; bin < f.envelope.size(); ++bin) {
    const std::size_t from = pcm.samples.size() * bin / 8, to = pcm.samples.size() * (bin + 1) / 8;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += std::abs(pcm.samples[i]);
    f.envelope[bin] = sum / std::max<std::size_t>(1, to - from);
    loudest = std::max(loudest, f.envelope[bin]);
  }
  for (double& e : f.envelope) e /= loudest;
  return f;
}

bool Distinct(const Fingerprint& a, const Fingerprint& b) {
  auto apart = [](double x, double y, double share) { return std::abs(x - y) > share * std::max(x, y); };
  double shape = 0;
  for (std::size_t i = 0; i < a.envelope.size(); ++i) shape += std::abs(a.envelope[i] - b.envelope[i]);
  return apart(a.seconds, b.seconds, 0.05) || apart(a.brightness, b.brightness, 0.1) || shape > 0.5;
}

TEST(SoundSynth, EveryEffectIsAudibleUnclippedAndAsLongAsItsRecipe) {
  const eng::SoundRegistry sounds = GameSounds();
  ASSERT_GT(sounds.Count(), 26);
  for (int id = 0; id <= 26; ++id) {
    const eng::SoundRecipe& recipe = sounds.Get(id)->recipe;
    const eng::Pcm pcm = eng::RenderRecipe(recipe);
    if (recipe.kind == eng::SoundKind::Silent) {
      EXPECT_EQ(Rms(pcm), 0) << id;
      continue;
    }
    EXPECT_NEAR(pcm.Seconds() * 1000, recipe.durationMs, 1.0) << id;
    EXPECT_GT(Rms(pcm), 0.05) << id;
    int peak = 0;
    for (auto s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, recipe.peak * 32767 + 1) << id;
    EXPECT_GT(peak, recipe.peak * 32767 * 0.95) << id;
    // Starts and ends at rest, so no click.
    EXPECT_LT(std::abs(pcm.samples.front()), 600) << id;
    EXPECT_LT(std::abs(pcm.samples.back()), 600) << id;
  }
}

TEST(SoundSynth, EveryEffectSoundsDifferentFromEveryOther) {
  const eng::SoundRegistry sounds = GameSounds();
  std::vector<std::pair<int, Fingerprint>> prints;
  for (int id = 0; id <= 26; ++id) {
    if (sounds.Get(id)->recipe.kind == eng::SoundKind::Effect) prints.emplace_back(id, FingerprintOf(eng::RenderRecipe(sounds.Get(id)->recipe)));
  }
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_TRUE(Distinct(prints[i].second, prints[j].second)) << prints[i].first << " vs " << prints[j].first;
    }
  }
}

TEST(SoundSynth, SameRecipeGivesTheSameSamples) {
  const eng::SoundRegistry sounds = GameSounds();
  for (int id : {3, 7, 12, 26}) EXPECT_EQ(eng::RenderRecipe(sounds.Get(id)->recipe).samples, eng::RenderRecipe(sounds.Get(id)->recipe).samples);
}

TEST(SoundSynth, SweepMovesThePitch) {
  eng::SoundRecipe rising = eng::DefaultRecipe("up", 0);
  rising.durationMs = 400;
  rising.freqStart = 200;
  rising.freqEnd = 800;
  const Fingerprint f = FingerprintOf(eng::SynthesizeEffect(rising));
  eng::SoundRecipe steady = rising;
  steady.freqEnd = 200;
  const Fingerprint g = FingerprintOf(eng::SynthesizeEffect(steady));
  // An exponential sweep from 200 to 800 Hz averages 3 / ln 4 times 200 Hz.
  EXPECT_NEAR(f.crossingsPerSecond / 2, 200 * 3 / std::log(4.0), 15);
  EXPECT_NEAR(g.crossingsPerSecond / 2, 200, 5);
}

TEST(SoundSynth, WavImageDescribesTheSamples) {
  const eng::Pcm pcm{{0, 1000, -1000, 32767}};
  const std::vector<std::uint8_t> wav = eng::EncodeWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, eng::kSampleRate);
  EXPECT_EQ(static_cast<std::int16_t>(wav[46] | wav[47] << 8), 1000);
  EXPECT_EQ(static_cast<std::int16_t>(wav[48] | wav[49] << 8), -1000);
}

}  // namespace
