#include "engine/sound/pcm.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng {

Pcm ToPcm(const std::vector<float>& signal, float peak) {
  float loudest = 0;
  for (float s : signal) loudest = std::max(loudest, std::abs(s));
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  Pcm pcm;
  pcm.samples.resize(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Half away from zero, as lround rounds (a float plus a half is exact in a double); the cast
    // then cuts toward zero. A recipe that makes no number is silence there.
    const double scaled = static_cast<double>(signal[i] * scale);
    const double halfAway = scaled + std::copysign(0.5, scaled);
    pcm.samples[i] = std::isnan(halfAway) ? 0 : static_cast<std::int16_t>(std::clamp(halfAway, -32767.0, 32767.0));
  }
  return pcm;
}

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  std::vector<std::uint8_t> out;
  auto text = [&](std::string_view s) { out.insert(out.end(), s.begin(), s.end()); };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // integer PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  for (std::int16_t s : pcm.samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace eng
