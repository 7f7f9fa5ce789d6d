#include "engine/sound/music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sound/synth.h"

namespace eng {
namespace {

constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
// Chord roots as scale degrees (0 = I, 3 = IV, 4 = V, 5 = vi), one chord a bar.
constexpr std::array<std::array<int, 4>, 4> kProgressions{{{0, 4, 5, 3}, {0, 3, 4, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}}};

struct Tune {
  int tonic = 48;  // MIDI note of the key's low tonic
  double beat = 0.5;
  std::vector<float> mix;
};

// MIDI note of a scale degree (may run past one octave) above the tonic.
int NoteOfDegree(const Tune& tune, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return tune.tonic + 12 * octave + kMajorScale[static_cast<std::size_t>(degree - 7 * octave)];
}

double Hz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// Mixes one rendered note into the tune at `start` seconds.
void AddNote(Tune& tune, SoundRecipe note, double start, float gain) {
  const Pcm pcm = SynthesizeEffect(note);
  const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
  if (tune.mix.size() < first + pcm.samples.size()) tune.mix.resize(first + pcm.samples.size(), 0.0f);
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) tune.mix[first + i] += gain * pcm.samples[i] / 32767.0f;
}

SoundRecipe Voice(Waveform wave, double hz, double seconds, float lowpass) {
  SoundRecipe r;
  r.wave = wave;
  r.freqStart = r.freqEnd = static_cast<float>(hz);
  r.durationMs = static_cast<float>(seconds * 1000);
  r.attackMs = 5;
  r.decayMs = static_cast<float>(seconds * 400);
  r.sustain = 0.55f;
  r.releaseMs = static_cast<float>(std::min(60.0, seconds * 300));
  r.lowpassStart = r.lowpassEnd = lowpass;
  return r;
}

void AddDrums(Tune& tune, int bars) {
  SoundRecipe kick = Voice(Waveform::Sine, 150, 0.16, 0);
  kick.freqEnd = 45;
  kick.decayMs = 120;
  kick.sustain = 0.2f;
  SoundRecipe snare = Voice(Waveform::Noise, 190, 0.14, 5000);
  snare.noiseMix = 0.75f;
  snare.decayMs = 90;
  snare.sustain = 0.1f;
  SoundRecipe hat = Voice(Waveform::Noise, 1, 0.035, 0);
  hat.highpass = 6000;
  hat.sustain = 0.2f;
  for (int beatIndex = 0; beatIndex < bars * 4; ++beatIndex) {
    const double t = beatIndex * tune.beat;
    if (beatIndex % 2 == 0) AddNote(tune, kick, t, 0.45f);
    else AddNote(tune, snare, t, 0.22f);
    hat.seed = static_cast<std::uint32_t>(beatIndex + 7);
    AddNote(tune, hat, t + tune.beat / 2, 0.06f);
  }
}

// Driving eighth notes: root, root, octave, root, fifth, root, octave, fifth.
void AddBass(Tune& tune, int bar, int chordDegree) {
  constexpr std::array<int, 8> kPattern{0, 0, 7, 0, 4, 0, 7, 4};
  const double eighth = tune.beat / 2;
  for (std::size_t i = 0; i < kPattern.size(); ++i) {
    const int degree = chordDegree + kPattern[i] - 7;
    const SoundRecipe note = Voice(Waveform::Saw, Hz(NoteOfDegree(tune, degree)), eighth * 0.85, 700);
    AddNote(tune, note, (bar * 4) * tune.beat + i * eighth, 0.34f);
  }
}

constexpr int kLowestDegree = 2, kHighestDegree = 11;

bool IsChordTone(int degree, int root) {
  const int fromRoot = ((degree - root) % 7 + 7) % 7;
  return fromRoot == 0 || fromRoot == 2 || fromRoot == 4;
}

// The next chord tone from `degree` in direction `dir` (+1 or -1), turning back at the edges
// of the lead's range.
int NextChordTone(int degree, int root, int& dir) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (int d = degree + dir; d >= kLowestDegree && d <= kHighestDegree; d += dir) {
      if (IsChordTone(d, root)) return d;
    }
    dir = -dir;
  }
  return degree;
}

struct MelodyNote {
  int degree;
  int startEighth, lengthEighths;
};

// A four-bar phrase over a progression: chord tones on the beats, steps between them,
// resolving to the tonic at the end.
std::vector<MelodyNote> ComposePhrase(NoiseSource& rng, const std::array<int, 4>& progression) {
  std::vector<MelodyNote> notes;
  int degree = 4 + 2 * static_cast<int>(rng.NextBits() % 3);
  int dir = rng.NextBits() % 2 == 0 ? 1 : -1;
  for (int bar = 0; bar < 4; ++bar) {
    const int root = progression[static_cast<std::size_t>(bar)];
    int eighth = 0;
    while (eighth < 8) {
      const bool lastNote = bar == 3 && eighth >= 4;
      const int length = lastNote ? 8 - eighth : (rng.NextBits() % 3 == 0 ? 2 : 1);
      if (lastNote) {
        degree = 7;
      } else if (eighth % 2 == 0) {
        if (rng.NextBits() % 4 == 0) dir = -dir;
        degree = NextChordTone(degree, root, dir);
      } else if (rng.NextBits() % 3 != 0) {
        degree = std::clamp(degree + dir, kLowestDegree, kHighestDegree);
      }
      // A short breath now and then keeps the line from droning.
      if (lastNote || rng.NextBits() % 7 != 0) notes.push_back({degree, bar * 8 + eighth, length});
      eighth += length;
    }
  }
  return notes;
}

void AddMelody(Tune& tune, const std::vector<MelodyNote>& phrase, int firstBar) {
  const double eighth = tune.beat / 2;
  for (const MelodyNote& n : phrase) {
    SoundRecipe note = Voice(Waveform::Square, Hz(NoteOfDegree(tune, n.degree) + 12), n.lengthEighths * eighth * 0.9, 2600);
    note.vibratoSemitones = n.lengthEighths > 2 ? 0.15f : 0.0f;
    note.vibratoHz = 5.5f;
    AddNote(tune, note, firstBar * 4 * tune.beat + n.startEighth * eighth, 0.22f);
  }
}

// A phrase is four bars; a tune has at least one.
int PhraseCount(const SoundRecipe& recipe) { return std::max(1, recipe.bars / 4); }
double BeatSeconds(const SoundRecipe& recipe) { return 60.0 / recipe.bpm; }

}  // namespace

std::size_t MusicSampleCount(const SoundRecipe& recipe) {
  return static_cast<std::size_t>(std::lround(PhraseCount(recipe) * 16 * BeatSeconds(recipe) * kSampleRate));
}

Pcm ComposeMusic(const SoundRecipe& recipe) {
  NoiseSource rng(recipe.seed);
  constexpr std::array<int, 5> kTonics{48, 50, 53, 55, 45};  // C, D, F, G, A
  Tune tune;
  tune.tonic = kTonics[rng.NextBits() % kTonics.size()];
  tune.beat = BeatSeconds(recipe);
  const auto& verse = kProgressions[rng.NextBits() % kProgressions.size()];
  const auto& bridge = kProgressions[rng.NextBits() % kProgressions.size()];
  const std::vector<MelodyNote> verseTune = ComposePhrase(rng, verse);
  const std::vector<MelodyNote> bridgeTune = ComposePhrase(rng, bridge);
  // Phrases run verse, verse, bridge, verse, so the hook comes back before the loop does.
  const int phrases = PhraseCount(recipe);
  for (int p = 0; p < phrases; ++p) {
    const bool isBridge = p % 4 == 2;
    const auto& progression = isBridge ? bridge : verse;
    for (int bar = 0; bar < 4; ++bar) AddBass(tune, p * 4 + bar, progression[static_cast<std::size_t>(bar)]);
    AddMelody(tune, isBridge ? bridgeTune : verseTune, p * 4);
  }
  AddDrums(tune, phrases * 4);
  const std::size_t loopLength = MusicSampleCount(recipe);
  if (tune.mix.size() < loopLength) tune.mix.resize(loopLength, 0.0f);
  for (std::size_t i = loopLength; i < tune.mix.size(); ++i) tune.mix[i - loopLength] += tune.mix[i];
  tune.mix.resize(loopLength);
  return ToPcm(tune.mix, recipe.peak);
}

}  // namespace eng
