/*
 * Emits dust from a timer at a point that moves after each burst, and destroys itself after the
 * last.
 */
#include "core/effects/dust_line.h"

#include <algorithm>

#include "engine/math.h"

void DustLine::OnCreate() {
  visible = false;
  emitX_ = x;
  emitY_ = y;
  timer[kTimerBurst] = 1;
}

void DustLine::OnTimer(int index) {
  if (index != kTimerBurst) return;
  eng::ParticleWorld& particles = world().particles();
  if (eng::ParticleType* dust = particles.Type(global.dust)) {
    // The particle type is shared, so the angles are set again before each burst.
    dust->direction.min = minAngle;
    dust->direction.max = maxAngle;
  }
  particles.Emit(system, global.dust, emitX_, emitY_, partCount);
  emitX_ += dist * eng::Dcos(direction);
  emitY_ += yChange - dist * eng::Dsin(direction);
  partCount += partChange;
  if (++bursts_ >= times) {
    Destroy();
    return;
  }
  // A delay of 0 still waits one frame.
  timer[kTimerBurst] = std::max(1, delay);
}
