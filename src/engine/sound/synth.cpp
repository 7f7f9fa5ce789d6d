#include "engine/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sound/music.h"

namespace eng {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One-pole low-pass: enough to take the fizz off squares and to darken noise.
float LowpassCoefficient(double cutoffHz) {
  return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate));
}

// The phase's place in its cycle, 0..1. Taking 1 from a phase under 2 is exact, so this is the
// same number as `p - floor(p)`, at a fraction of its cost.
double Wrapped(double p) {
  if (p >= 0 && p < 1) return p;
  if (p >= 1 && p < 2) return p - 1;
  return p - std::floor(p);
}

constexpr std::size_t kSilentSamples = kSampleRate / 100;

std::size_t EffectSampleCount(const SoundRecipe& r) {
  return static_cast<std::size_t>(std::lround(r.durationMs * kSampleRate / 1000.0));
}

// Attack-decay-sustain-release level over a sound lasting `duration` seconds, the recipe's times
// turned into seconds once.
class Envelope {
 public:
  Envelope(const SoundRecipe& r, double duration)
      : attack_(r.attackMs / 1000.0),
        decay_(r.decayMs / 1000.0),
        release_(std::min<double>(r.releaseMs / 1000.0, duration)),
        sustain_(r.sustain),
        duration_(duration) {}

  float At(double t) const {
    double level;
    if (t < attack_) level = t / attack_;
    else if (t < attack_ + decay_) level = 1 - (1 - sustain_) * (t - attack_) / decay_;
    else level = sustain_;
    const double untilEnd = duration_ - t;
    if (untilEnd < release_) level *= std::max(0.0, untilEnd / release_);
    return static_cast<float>(level);
  }

 private:
  double attack_, decay_, release_;
  float sustain_;
  double duration_;
};

}  // namespace

std::uint32_t NoiseSource::NextBits() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float NoiseSource::Next() { return static_cast<float>(NextBits() / 2147483647.5 - 1.0); }

float WaveAt(Waveform wave, double p) {
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw: return static_cast<float>(2 * p - 1);
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Noise: return 0;
  }
  return 0;
}

Pcm SynthesizeEffect(const SoundRecipe& r) {
  if (r.kind == SoundKind::Silent) return Pcm{std::vector<std::int16_t>(kSilentSamples, 0)};
  const std::size_t count = EffectSampleCount(r);
  const double duration = static_cast<double>(count) / kSampleRate;
  NoiseSource noise(r.seed);
  std::vector<double> phases(r.partials.size(), 0.0);
  double partialWeight = 0;
  for (std::size_t k = 0; k < r.partials.size(); ++k) partialWeight += 1.0 / (k + 1);
  // A noise wave with a noise share below 1 keeps the rest as a sine at the swept pitch (a thump).
  const float noiseShare = r.wave == Waveform::Noise && r.noiseMix == 0 ? 1.0f : r.noiseMix;
  const Waveform shape = r.wave == Waveform::Noise ? Waveform::Sine : r.wave;
  // Sweeps are exponential, so each sample's value is the one before times a constant.
  auto sweepStep = [count](double from, double to) { return count > 0 ? std::pow(to / from, 1.0 / count) : 1.0; };
  const double freqStep = sweepStep(r.freqStart, r.freqEnd);
  double sweptFreq = r.freqStart;
  const float lowpassEnd = r.lowpassEnd > 0 ? r.lowpassEnd : r.lowpassStart;
  const bool lowpassSwept = lowpassEnd != r.lowpassStart;
  const double cutoffStep = lowpassSwept ? sweepStep(r.lowpassStart, lowpassEnd) : 1.0;
  double cutoff = r.lowpassStart;
  const float lowpassFixed = r.lowpassStart > 0 ? LowpassCoefficient(r.lowpassStart) : 0;
  const float highpassKeep = r.highpass > 0 ? 1 - LowpassCoefficient(r.highpass) : 0;
  float lowpassed = 0, highpassIn = 0, highpassOut = 0;
  std::size_t arpeggioStep = 0;
  double arpeggioRatio = r.arpeggio.empty() ? 1.0 : std::exp2(r.arpeggio[0] / 12.0);
  const Envelope envelope(r, duration);
  std::vector<float> signal(count);
  for (std::size_t i = 0; i < count; ++i, sweptFreq *= freqStep, cutoff *= cutoffStep) {
    const double t = static_cast<double>(i) / kSampleRate;
    double freq = sweptFreq;
    if (!r.arpeggio.empty()) {
      const auto step = std::min(static_cast<std::size_t>(t * 1000 / r.arpeggioStepMs), r.arpeggio.size() - 1);
      if (step != arpeggioStep) arpeggioStep = step, arpeggioRatio = std::exp2(r.arpeggio[step] / 12.0);
      freq *= arpeggioRatio;
    }
    if (r.vibratoSemitones > 0) freq *= std::exp2(r.vibratoSemitones * std::sin(kTwoPi * r.vibratoHz * t) / 12.0);
    // A part with no share adds only a zero, so it is not worked out.
    float s = 0;
    if (noiseShare < 1) {
      double tone = 0;
      // Dividing by 1 changes nothing, so the usual lone partial skips its divisions.
      for (std::size_t k = 0; k < r.partials.size(); ++k) {
        phases[k] = Wrapped(phases[k] + freq * r.partials[k] / kSampleRate);
        const float wave = WaveAt(shape, phases[k]);
        tone += k == 0 ? wave : wave / (k + 1);
      }
      s = static_cast<float>(partialWeight == 1 ? tone : tone / partialWeight) * (1 - noiseShare);
    }
    if (noiseShare > 0) s += noise.Next() * noiseShare;
    if (r.lowpassStart > 0) {
      lowpassed += (lowpassSwept ? LowpassCoefficient(cutoff) : lowpassFixed) * (s - lowpassed);
      s = lowpassed;
    }
    if (r.highpass > 0) {
      highpassOut = highpassKeep * (highpassOut + s - highpassIn);
      highpassIn = s;
      s = highpassOut;
    }
    signal[i] = s * envelope.At(t);
  }
  return ToPcm(signal, r.peak);
}

Pcm RenderRecipe(const SoundRecipe& recipe) {
  return recipe.kind == SoundKind::Music ? ComposeMusic(recipe) : SynthesizeEffect(recipe);
}

std::size_t RenderedSampleCount(const SoundRecipe& recipe) {
  switch (recipe.kind) {
    case SoundKind::Music: return MusicSampleCount(recipe);
    case SoundKind::Silent: return kSilentSamples;
    case SoundKind::Effect: return EffectSampleCount(recipe);
  }
  return 0;
}

}  // namespace eng
