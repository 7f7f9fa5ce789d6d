/*
 * Checks the freeze helper with a fake clock, so the time held can be measured exactly without
 * waiting.
 */
#include "core/helpers/helpers_system.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend.h"

namespace {

// A clock that jumps to wherever it is told to sleep until.
class StepClock final : public eng::Clock {
 public:
  std::int64_t Micros() override { return now; }
  void SleepUntil(std::int64_t micros) override {
    sleeps.push_back(micros);
    // The clock never moves back, even when told to sleep until a time already past.
    if (micros > now) now = micros;
  }
  std::int64_t now = 1'000'000;
  std::vector<std::int64_t> sleeps;
};

TEST(HelpersSystem, GameFreezeHoldsSixteenMillisecondsPerFrame) {
  struct Case { int frames; std::int64_t held; };
  for (const Case& c : {Case{1, 16000}, Case{5, 80000}, Case{0, 0}, Case{-3, 0}}) {
    StepClock clock;
    GameFreeze(clock, c.frames);
    EXPECT_EQ(clock.now - 1'000'000, c.held) << c.frames;
    // The whole freeze is one sleep, 5 * 16000 = 80000 microseconds, and a count of zero or less
    // doesn't sleep.
    EXPECT_EQ(clock.sleeps.size(), c.frames > 0 ? 1u : 0u) << c.frames;
  }
}

}  // namespace
