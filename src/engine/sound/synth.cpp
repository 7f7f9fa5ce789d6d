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

double Sweep(double from, double to, double u) { return from * std::pow(to / from, u); }

constexpr std::size_t kSilentSamples = kSampleRate / 100;

std::size_t EffectSampleCount(const SoundRecipe& r) {
  return static_cast<std::size_t>(std::lround(r.durationMs * kSampleRate / 1000.0));
}

}  // namespace

std::uint32_t NoiseSource::NextBits() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float NoiseSource::Next() { return static_cast<float>(NextBits() / 2147483647.5 - 1.0); }

float WaveAt(Waveform wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw: return static_cast<float>(2 * p - 1);
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Noise: return 0;
  }
  return 0;
}

float EnvelopeAt(const SoundRecipe& r, double t, double duration) {
  const double attack = r.attackMs / 1000.0, decay = r.decayMs / 1000.0;
  const double release = std::min<double>(r.releaseMs / 1000.0, duration);
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + decay) level = 1 - (1 - r.sustain) * (t - attack) / decay;
  else level = r.sustain;
  const double untilEnd = duration - t;
  if (untilEnd < release) level *= std::max(0.0, untilEnd / release);
  return static_cast<float>(level);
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
  // The sweep is exponential, so each sample's pitch is the one before times a constant.
  const double sweepStep = count > 0 ? std::pow(static_cast<double>(r.freqEnd) / r.freqStart, 1.0 / count) : 1.0;
  double sweptFreq = r.freqStart;
  const float lowpassEnd = r.lowpassEnd > 0 ? r.lowpassEnd : r.lowpassStart;
  const bool lowpassSwept = lowpassEnd != r.lowpassStart;
  const float lowpassFixed = r.lowpassStart > 0 ? LowpassCoefficient(r.lowpassStart) : 0;
  const float highpassKeep = r.highpass > 0 ? 1 - LowpassCoefficient(r.highpass) : 0;
  float lowpassed = 0, highpassIn = 0, highpassOut = 0;
  std::size_t arpeggioStep = 0;
  double arpeggioRatio = r.arpeggio.empty() ? 1.0 : std::exp2(r.arpeggio[0] / 12.0);
  std::vector<float> signal(count);
  for (std::size_t i = 0; i < count; ++i, sweptFreq *= sweepStep) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double u = duration > 0 ? t / duration : 0;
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
      for (std::size_t k = 0; k < r.partials.size(); ++k) {
        phases[k] += freq * r.partials[k] / kSampleRate;
        phases[k] -= std::floor(phases[k]);
        tone += WaveAt(shape, phases[k]) / (k + 1);
      }
      s = static_cast<float>(tone / partialWeight) * (1 - noiseShare);
    }
    if (noiseShare > 0) s += noise.Next() * noiseShare;
    if (r.lowpassStart > 0) {
      lowpassed += (lowpassSwept ? LowpassCoefficient(Sweep(r.lowpassStart, lowpassEnd, u)) : lowpassFixed) * (s - lowpassed);
      s = lowpassed;
    }
    if (r.highpass > 0) {
      highpassOut = highpassKeep * (highpassOut + s - highpassIn);
      highpassIn = s;
      s = highpassOut;
    }
    signal[i] = s * EnvelopeAt(r, t, duration);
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
