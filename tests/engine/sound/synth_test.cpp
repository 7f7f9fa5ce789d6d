/*
 * Checks the samples the synthesiser makes, both from the game's manifest and from small recipes
 * built here. Rms and FingerprintOf boil a sound down to a few figures that can be compared with
 * some tolerance, while SampleHash pins the exact samples against a recorded table. A change to
 * the manifest or the synthesis that alters the samples of a game sound therefore shows up in the
 * table test, even if the tolerant tests still pass.
 */
#include "engine/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "engine/sound/sound_registry.h"
#include "support/source_paths.h"

namespace {

eng::SoundRegistry GameSounds() {
  eng::SoundRegistry sounds;
  sounds.LoadManifestFile(test::AssetDir());
  return sounds;
}

// Root mean square as a share of full scale, so 0.05 means 5%. An empty sound counts as 0, which
// avoids dividing by zero.
double Rms(const eng::Pcm& pcm) {
  double sum = 0;
  for (auto s : pcm.samples) sum += static_cast<double>(s) * s;
  return pcm.samples.empty() ? 0 : std::sqrt(sum / pcm.samples.size()) / 32767;
}

// What a listener tells sounds apart by: length, brightness and loudness shape. None of them
// depends on the noise seed, so two recipes that differ only in their noise do not pass.
struct Fingerprint {
  // A tone crosses zero twice per cycle, so 200 Hz gives about 400 crossings per second.
  double seconds = 0, crossingsPerSecond = 0;
  double brightness = 0;  // energy of the slope over energy of the signal: high for bright sounds
  // Mean level of eight equal slices in time, each relative to the loudest slice, so overall
  // volume cancels out.
  std::array<double, 8> envelope{};
};

// Needs a sound with some signal in it: the length, the energy and the loudest slice are all
// divisors. That is why callers leave out silent entries.
Fingerprint FingerprintOf(const eng::Pcm& pcm) {
  Fingerprint f;
  f.seconds = pcm.Seconds();
  int crossings = 0;
  // Zero counts as positive, so -5, 0, 3 is one crossing and not two.
  for (std::size_t i = 1; i < pcm.samples.size(); ++i) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
  f.crossingsPerSecond = crossings / f.seconds;
  double slope = 0, energy = 0;
  for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
    const double d = static_cast<double>(pcm.samples[i]) - pcm.samples[i - 1];
    slope += d * d;
    energy += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
  }
  // A slowly changing signal comes out near 0, one that flips its sign at every sample near 2.
  f.brightness = std::sqrt(slope / energy);
  double loudest = 0;
  for (std::size_t bin = 0; bin < f.envelope.size(); ++bin) {
    // Multiplying before dividing makes the slices meet without gaps or overlaps: 662 samples
    // split at 0, 82, 165 and so on up to 662.
    const std::size_t from = pcm.samples.size() * bin / 8, to = pcm.samples.size() * (bin + 1) / 8;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += std::abs(pcm.samples[i]);
    // A sound of fewer than eight samples has empty slices, and the 1 keeps them from dividing by
    // zero.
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
    // Together with the line above this holds the loudest sample close to the level the recipe
    // asks for: a peak of 0.6 allows roughly 18,677 to 19,661.
    EXPECT_GT(peak, recipe.peak * 32767 * 0.95) << id;
    // Starts and ends at rest, so no click.
    EXPECT_LT(std::abs(pcm.samples.front()), 600) << id;
    // 600 is below 2% of full scale.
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
    // Starting at i + 1 compares each pair once and no sound with itself.
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_TRUE(Distinct(prints[i].second, prints[j].second)) << prints[i].first << " vs " << prints[j].first;
    }
  }
}

TEST(SoundSynth, SameRecipeGivesTheSameSamples) {
  const eng::SoundRegistry sounds = GameSounds();
  for (int id : {3, 7, 12, 26}) EXPECT_EQ(eng::RenderRecipe(sounds.Get(id)->recipe).samples, eng::RenderRecipe(sounds.Get(id)->recipe).samples);
}

// FNV-1a over the samples: one number that changes when any sample does.
std::uint64_t SampleHash(const eng::Pcm& pcm) {
  // The starting value of 64-bit FNV; the multiplier below is its prime.
  std::uint64_t h = 14695981039346656037ull;
  for (std::int16_t s : pcm.samples) {
    for (int byte = 0; byte < 2; ++byte) {
      // Takes the low byte first by shifting, so the hash does not depend on the machine's byte
      // order. The unsigned cast keeps negative samples well defined: -2 is 0xFFFE and feeds in
      // 0xFE, then 0xFF.
      h ^= static_cast<std::uint16_t>(s) >> (8 * byte) & 0xFF;
      h *= 1099511628211ull;
    }
  }
  return h;
}

// The sample count is kept beside the hash so that a change in length can be told from a change in
// content.
struct RecordedSound {
  const char* name;
  std::size_t samples;
  std::uint64_t hash;
};

// Every game sound as players have heard it; a faster synthesiser must render the same samples.
constexpr RecordedSound kRecordedSounds[] = {
    {"snd_0", 15435, 0x122ef350c9967259ull},
    {"snd_1", 5292, 0xf3b3b78d2cf5ce2eull},
    {"snd_2", 26460, 0xb228a63cf7b592c1ull},
    {"snd_3", 3087, 0x1f87336723f23164ull},
    {"snd_4", 17640, 0xbbd6208ff3e2884ull},
    {"snd_5", 662, 0x2c0b2124ca95d946ull},
    {"snd_6", 39690, 0xf738fb5c7a259cf8ull},
    {"snd_7", 11025, 0xf71f0c8a05b63244ull},
    {"snd_8", 1764, 0x960dc48d1565380ull},
    {"snd_9", 8820, 0x339b3ecb4964912ull},
    {"snd_10", 11025, 0x10d7646518826f4full},
    {"snd_11", 7056, 0x83fc96f46237b03eull},
    {"snd_12", 39690, 0x3e54984282181820ull},
    {"snd_13", 26460, 0x510d103d54ac7a6bull},
    {"snd_14", 2646, 0xf1fa0c9dffa274f3ull},
    {"snd_15", 5733, 0x8909154cccad0f5eull},
    {"snd_16", 7497, 0xf54120cc57a60fb7ull},
    {"snd_17", 441, 0xd5523b53cd802adull},
    {"snd_18", 3528, 0x2f6045d903cc5853ull},
    {"snd_19", 3969, 0x529999a9a15288b6ull},
    {"snd_20", 4410, 0xbbdeb7adc9e05f5ull},
    {"snd_21", 18963, 0x75f78dcc6051367aull},
    {"snd_22", 16758, 0x3827c78bc9df9b6eull},
    {"snd_23", 441, 0xd5523b53cd802adull},
    {"snd_24", 24255, 0x1337aff9b3581a9dull},
    {"snd_25", 9702, 0x94e077de056421baull},
    {"snd_26", 30870, 0x4ac1a0447ee54ab2ull},
    {"snd_background", 1176000, 0x3725daf5f57c2da4ull},
};

TEST(SoundSynth, EveryGameSoundKeepsItsRecordedSamples) {
  const eng::SoundRegistry sounds = GameSounds();
  // A sound added to the manifest without a row in the table fails here.
  ASSERT_EQ(static_cast<std::size_t>(sounds.Count()), std::size(kRecordedSounds));
  for (const RecordedSound& recorded : kRecordedSounds) {
    const eng::SoundEntry* entry = sounds.Get(sounds.Find(recorded.name));
    ASSERT_NE(entry, nullptr) << recorded.name;
    const eng::Pcm pcm = eng::RenderRecipe(entry->recipe);
    EXPECT_EQ(pcm.samples.size(), recorded.samples) << recorded.name;
    // The count worked out from the recipe has to agree with what rendering really produces.
    EXPECT_EQ(eng::RenderedSampleCount(entry->recipe), recorded.samples) << recorded.name;
    EXPECT_EQ(SampleHash(pcm), recorded.hash) << recorded.name;
  }
}

TEST(SoundSynth, SweepMovesThePitch) {
  eng::SoundRecipe rising = eng::DefaultRecipe("up", 0);
  rising.durationMs = 400;
  rising.freqStart = 200;
  rising.freqEnd = 800;
  // Half the crossing rate is the mean frequency: about 433 Hz for this sweep. A linear sweep
  // would average 500 Hz and fall outside the tolerance.
  const Fingerprint f = FingerprintOf(eng::SynthesizeEffect(rising));
  eng::SoundRecipe steady = rising;
  steady.freqEnd = 200;
  const Fingerprint g = FingerprintOf(eng::SynthesizeEffect(steady));
  // An exponential sweep from 200 to 800 Hz averages 3 / ln 4 times 200 Hz.
  EXPECT_NEAR(f.crossingsPerSecond / 2, 200 * 3 / std::log(4.0), 15);
  EXPECT_NEAR(g.crossingsPerSecond / 2, 200, 5);
}

TEST(SoundSynth, SamplesRoundHalfAwayFromZeroAndANonNumberIsSilence) {
  // The loudest value and the requested peak are both 1.0, so no scaling disturbs the exact
  // halves. The NaN needs its own handling because converting one to an integer is undefined in
  // C++.
  const std::vector<float> signal{0.5f, std::numeric_limits<float>::quiet_NaN(), -0.25f, 1.0f, -1.0f};
  const eng::Pcm pcm = eng::ToPcm(signal, 1.0f);
  // 0.5 and -0.25 of full scale are 16383.5 and -8191.75.
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{16384, 0, -8192, 32767, -32767}));
}

TEST(SoundSynth, WavImageDescribesTheSamples) {
  const eng::Pcm pcm{{0, 1000, -1000, 32767}};
  const std::vector<std::uint8_t> wav = eng::EncodeWav(pcm);
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  // The rate is stored low byte first from offset 24; three bytes are enough for a rate below
  // 2^24.
  EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, eng::kSampleRate);
  // Samples begin at 44, so the second one is at 46 and the third at 48. The cast brings the sign
  // back: -1000 is stored as 64536.
  EXPECT_EQ(static_cast<std::int16_t>(wav[46] | wav[47] << 8), 1000);
  EXPECT_EQ(static_cast<std::int16_t>(wav[48] | wav[49] << 8), -1000);
}

}  // namespace
