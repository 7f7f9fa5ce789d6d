#pragma once
#include <cstdint>
#include <vector>

namespace eng {

inline constexpr int kSampleRate = 44100;

// 16-bit mono PCM at kSampleRate.
struct Pcm {
  std::vector<std::int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Floating-point samples (about -1..1) scaled so the loudest one reaches `peak` of full scale.
Pcm ToPcm(const std::vector<float>& signal, float peak);

// A complete RIFF/WAVE file image of the samples.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace eng
