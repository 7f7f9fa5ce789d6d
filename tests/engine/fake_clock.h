#pragma once
#include "engine/backend.h"

// A clock that moves only when a test says so.
class FakeClock final : public eng::Clock {
 public:
  std::int64_t Micros() override { return now; }
  void SleepUntil(std::int64_t micros) override { now = std::max(now, micros); }
  void AdvanceMs(double ms) { now += static_cast<std::int64_t>(ms * 1000); }
  std::int64_t now = 0;
};
