#pragma once
#include <algorithm>

#include "engine/backend.h"

namespace eng {

// Time that moves only when told to, or when the loop sleeps.
class VirtualClock : public Clock {
 public:
  std::int64_t Micros() override { return now_; }
  void SleepUntil(std::int64_t micros) override { now_ = std::max(now_, micros); }
  void Advance(std::int64_t micros) { now_ += std::max<std::int64_t>(0, micros); }

 private:
  std::int64_t now_ = 0;
};

}  // namespace eng
