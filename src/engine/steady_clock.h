#pragma once
#include <chrono>

#include "engine/backend.h"

namespace eng {

// Real time from the monotonic clock, counted from the clock's creation.
class SteadyClock final : public Clock {
 public:
  std::int64_t Micros() override;
  void SleepUntil(std::int64_t micros) override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace eng
