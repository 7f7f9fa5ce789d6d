#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class SoundKind { Effect, Music, Silent };

// How one sound is made: a few synthesis knobs, or the parameters of the procedural tune.
struct SoundRecipe {
  std::string name;
  int id = -1;
  SoundKind kind = SoundKind::Effect;
  Waveform wave = Waveform::Sine;
  float freqStart = 660, freqEnd = 660;  // Hz, swept exponentially
  float durationMs = 120;
  float attackMs = 4, decayMs = 40, sustain = 0.6f, releaseMs = 60;
  float vibratoSemitones = 0, vibratoHz = 0;
  float noiseMix = 0;                    // 0 pure tone, 1 pure noise
  float lowpassStart = 0, lowpassEnd = 0;  // Hz; 0 leaves the sound unfiltered
  float highpass = 0;                    // Hz; 0 off
  std::vector<float> partials{1};        // frequency ratios, each quieter than the last
  std::vector<float> arpeggio;           // semitone offsets stepped through over time
  float arpeggioStepMs = 80;
  float peak = 0.8f;                     // loudest sample, as a share of full scale
  std::uint32_t seed = 1;
  // Music only.
  float bpm = 144;
  int bars = 16;
};

// The recipe an unknown or broken entry falls back to: a soft short blip.
SoundRecipe DefaultRecipe(std::string name, int id);

// Parses one manifest line: "name id key=value ...". Blank and '#' lines give nullopt
// silently; a line without a usable name and id gives nullopt with a log line. A bad key or
// value is logged and left at its default, so the sound still exists.
std::optional<SoundRecipe> ParseSoundLine(std::string_view line, int lineNumber);

}  // namespace eng
