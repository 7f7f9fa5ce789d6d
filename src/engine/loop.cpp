/*
 * Steps the world against a schedule of due times, sleeping when early, and reports the measured
 * frame rate back to it.
 */
#include "engine/loop.h"

#include "engine/world.h"

namespace eng {

long long LoopRunner::Run(long long maxFrames) {
  Clock& clock = world_.backend().clock();
  std::int64_t next = clock.Micros();
  std::int64_t last = next;
  long long ran = 0;
  while (!world_.Ended() && (maxFrames < 0 || ran < maxFrames)) {
    world_.Step();
    ++ran;
    const std::int64_t period = 1000000 / world_.TargetFps();
    next += period;
    const std::int64_t now = clock.Micros();
    // At 60 frames a second the period is 16666 microseconds, so lag above 49998 is dropped;
    // smaller lag is repaid by skipping sleeps.
    if (now - next > kMaxCatchUpFrames * period) {
      next = now;  // too far behind: drop the backlog instead of racing to repay it
    } else if (now < next) {
      clock.SleepUntil(next);
    }
    const std::int64_t end = clock.Micros();
    if (end > last) world_.SetMeasuredFps(1e6 / static_cast<double>(end - last));
    last = end;
  }
  return ran;
}

}  // namespace eng
