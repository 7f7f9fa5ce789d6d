#pragma once
#include <algorithm>
#include <cstdint>

namespace eng {

// A gain that moves in a straight line to its target over a fade time. Gains are clamped to
// 0..1, where 1 is the mixer's full volume.
class GainRamp {
 public:
  float At(std::int64_t nowMicros) const {
    if (durationMicros_ <= 0 || nowMicros >= start_ + durationMicros_) return to_;
    const float u = static_cast<float>(std::max<std::int64_t>(0, nowMicros - start_)) / static_cast<float>(durationMicros_);
    return from_ + (to_ - from_) * u;
  }
  void MoveTo(float target, int fadeMs, std::int64_t nowMicros) {
    from_ = At(nowMicros);
    to_ = std::clamp(target, 0.0f, 1.0f);
    start_ = nowMicros;
    durationMicros_ = std::max(0, fadeMs) * std::int64_t{1000};
  }

 private:
  float from_ = 1, to_ = 1;
  std::int64_t start_ = 0, durationMicros_ = 0;
};

}  // namespace eng
