/*
 * Measures whole microseconds from the moment the clock was constructed, and sleeps until
 * deadlines on that same scale.
 */
#include "engine/steady_clock.h"

#include <thread>

namespace eng {

std::int64_t SteadyClock::Micros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::SleepUntil(std::int64_t micros) {
  std::this_thread::sleep_until(start_ + std::chrono::microseconds(micros));
}

}  // namespace eng
