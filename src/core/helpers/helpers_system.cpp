/*
 * Blocks the caller until a computed clock reading; the cast keeps the product in 64 bits.
 */
#include "core/helpers/helpers_system.h"

#include "engine/backend.h"

namespace {
constexpr int kFreezeMicrosPerFrame = 16000;
}  // namespace

void GameFreeze(eng::Clock& clock, int frames) {
  if (frames <= 0) return;
  clock.SleepUntil(clock.Micros() + static_cast<std::int64_t>(frames) * kFreezeMicrosPerFrame);
}
