#include "engine/loop.h"

#include <algorithm>

#include "engine/world.h"

namespace eng {

void LoopRunner::SetTargetFps(int fps) { fps_ = std::clamp(fps, kMinFps, kMaxFps); }

long long LoopRunner::Run(long long maxFrames) {
  Clock& clock = world_.backend().clock();
  std::int64_t next = clock.Micros();
  long long ran = 0;
  while (!world_.Ended() && (maxFrames < 0 || ran < maxFrames)) {
    world_.Step();
    ++ran;
    const std::int64_t period = 1000000 / fps_;
    next += period;
    const std::int64_t now = clock.Micros();
    if (now - next > kMaxCatchUpFrames * period) {
      next = now;  // too far behind: drop the backlog instead of racing to repay it
    } else if (now < next) {
      clock.SleepUntil(next);
    }
  }
  return ran;
}

}  // namespace eng
