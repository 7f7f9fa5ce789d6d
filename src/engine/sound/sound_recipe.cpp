/*
 * Turns one line of the sounds manifest into a recipe: a name, a whole number, then key=value
 * settings in any order. ParseSoundLine starts from DefaultRecipe and tries each setting on a copy
 * through ApplyKey and InRange, keeping the copy only when both agree. A bad setting therefore
 * costs a log line and nothing else, while a bad number drops the whole line.
 */
#include "engine/sound/sound_recipe.h"

#include <charconv>
#include <sstream>

#include "engine/log.h"

namespace eng {
namespace {

std::optional<float> ToFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "12ms" and an empty text both fail.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<float>> ToFloats(std::string_view text, char separator) {
  std::vector<float> values;
  std::size_t start = 0;
  // The test is <= so that an empty last piece is still looked at: "1," reads 1, then an empty
  // text at position 2, and the list is refused. A list that is returned thus has at least one
  // value.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    const auto value = ToFloat(text.substr(start, end - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    start = end + 1;
  }
  return values;
}

// "a" or "a:b" for a value that may sweep.
bool ReadSweep(std::string_view text, float& from, float& to) {
  const auto values = ToFloats(text, ':');
  if (!values || values->size() > 2) return false;
  // A single value is both front and back: "440" holds steady at 440, while "800:200" runs from
  // 800 to 200.
  from = values->front();
  to = values->back();
  return true;
}

std::optional<Waveform> ToWave(std::string_view text) {
  if (text == "sine") return Waveform::Sine;
  if (text == "square") return Waveform::Square;
  if (text == "saw") return Waveform::Saw;
  if (text == "triangle") return Waveform::Triangle;
  if (text == "noise") return Waveform::Noise;
  return std::nullopt;
}

std::optional<SoundKind> ToKind(std::string_view text) {
  if (text == "effect") return SoundKind::Effect;
  if (text == "music") return SoundKind::Music;
  if (text == "silent") return SoundKind::Silent;
  return std::nullopt;
}

// False means an unknown key or an unreadable value. Ranges are mostly left to InRange, so `r` may
// hold unusable values even after true; callers pass a copy.
bool ApplyKey(SoundRecipe& r, std::string_view key, std::string_view value) {
  auto single = [&](float& field) {
    const auto v = ToFloat(value);
    if (v) field = *v;
    return v.has_value();
  };
  if (key == "wave") {
    const auto wave = ToWave(value);
    if (wave) r.wave = *wave;
    return wave.has_value();
  }
  if (key == "kind") {
    const auto kind = ToKind(value);
    if (kind) r.kind = *kind;
    return kind.has_value();
  }
  if (key == "freq") return ReadSweep(value, r.freqStart, r.freqEnd);
  if (key == "lp") return ReadSweep(value, r.lowpassStart, r.lowpassEnd);
  if (key == "hp") return single(r.highpass);
  if (key == "ms") return single(r.durationMs);
  if (key == "noise") return single(r.noiseMix);
  if (key == "peak") return single(r.peak);
  if (key == "bpm") return single(r.bpm);
  if (key == "arpms") return single(r.arpeggioStepMs);
  if (key == "bars" || key == "seed") {
    float v = 0;
    // Negatives are turned away before the casts, as a negative float has no defined conversion to
    // an unsigned seed. Fractions are cut off, so bars=8.9 gives 8.
    if (!single(v) || v < 0) return false;
    if (key == "bars") r.bars = static_cast<int>(v);
    else r.seed = static_cast<std::uint32_t>(v);
    return true;
  }
  // The keys left all take comma lists. An unknown key, or a list of the wrong length for adsr or
  // vib, falls through to the final false.
  const auto list = ToFloats(value, ',');
  if (!list) return false;
  if (key == "adsr" && list->size() == 4) {
    r.attackMs = (*list)[0];
    r.decayMs = (*list)[1];
    r.sustain = (*list)[2];
    r.releaseMs = (*list)[3];
    return true;
  }
  if (key == "vib" && list->size() == 2) {
    r.vibratoSemitones = (*list)[0];
    r.vibratoHz = (*list)[1];
    return true;
  }
  if (key == "partials") {
    r.partials = *list;
    return true;
  }
  if (key == "arp") {
    r.arpeggio = *list;
    return true;
  }
  return false;
}

// Values that would make the synthesiser misbehave are put back to safe ones.
bool InRange(const SoundRecipe& r) {
  // The checks state what must hold rather than what must not, because a NaN, which from_chars can
  // read, fails every such comparison.
  auto positive = [](float v) { return v > 0; };
  auto nonNegative = [](float v) { return v >= 0; };
  bool ok = positive(r.freqStart) && positive(r.freqEnd) && positive(r.durationMs) && r.durationMs <= 60000;
  ok = ok && nonNegative(r.attackMs) && nonNegative(r.decayMs) && nonNegative(r.releaseMs);
  ok = ok && r.sustain >= 0 && r.sustain <= 1 && r.noiseMix >= 0 && r.noiseMix <= 1;
  ok = ok && nonNegative(r.lowpassStart) && nonNegative(r.lowpassEnd) && nonNegative(r.highpass);
  ok = ok && r.peak > 0 && r.peak <= 1 && positive(r.arpeggioStepMs) && !r.partials.empty();
  for (float p : r.partials) ok = ok && positive(p);
  ok = ok && r.bpm >= 40 && r.bpm <= 300 && r.bars >= 1 && r.bars <= 64;
  return ok;
}

}  // namespace

SoundRecipe DefaultRecipe(std::string name, int id) {
  SoundRecipe r;
  r.name = std::move(name);
  r.id = id;
  // Numbering from 1 gives each id its own seed, which a seed= setting can replace.
  r.seed = static_cast<std::uint32_t>(id + 1);
  return r;
}

std::optional<SoundRecipe> ParseSoundLine(std::string_view line, int lineNumber) {
  std::istringstream in{std::string(line)};
  std::string name, idText;
  // Blank lines and lines starting with # are passed over without a log line.
  if (!(in >> name) || name[0] == '#') return std::nullopt;
  const std::string where = "sounds manifest line " + std::to_string(lineNumber) + ": ";
  const auto id = (in >> idText) ? ToFloat(idText) : std::nullopt;
  // The range is tested before the cast to int. The number is read as a float, so "7.0" counts as
  // 7 and "7.5" is refused.
  if (!id || *id < 0 || *id > 1000 || *id != static_cast<int>(*id)) {
    LogWrite(where + "'" + name + "' needs a whole sound number after its name; line skipped");
    return std::nullopt;
  }
  SoundRecipe recipe = DefaultRecipe(name, static_cast<int>(*id));
  std::string token;
  while (in >> token) {
    const std::size_t eq = token.find('=');
    const std::string_view key = std::string_view(token).substr(0, eq);
    const std::string_view value =
        eq == std::string::npos ? std::string_view() : std::string_view(token).substr(eq + 1);
    // Working on a copy undoes a setting that was applied but is out of range: freq=440:0 changes
    // both frequencies in the copy, InRange refuses the 0, and the recipe keeps its earlier pair.
    SoundRecipe attempt = recipe;
    if (eq == std::string::npos || !ApplyKey(attempt, key, value) || !InRange(attempt)) {
      LogWrite(where + "'" + token + "' is not a usable setting for " + name + "; default kept");
      continue;
    }
    recipe = std::move(attempt);
  }
  return recipe;
}

}  // namespace eng
