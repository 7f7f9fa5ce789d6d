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
  pcm.samples.reserve(signal.size());
  for (float s : signal) {
    pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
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
