/*
 * Gives a bite its mask and its short life: creation starts a timer whose expiry destroys it, and
 * its settings and owner are hashed.
 */
#include "combat/wolves/enemy_strike.h"

#include "core/helpers/sprite_lookup.h"

namespace {
constexpr int kBiteFrames = 2;
}  // namespace

void EnemyStrike::OnCreate() {
  SetSprite(SpriteIfAny("bite_mask"));
  timer[kTimerEnd] = kBiteFrames;
}

void EnemyStrike::OnTimer(int index) {
  if (index == kTimerEnd) Destroy();
}

void EnemyStrike::HashState(StateHasher& h) const {
  h.Value(idx);
  h.Value(kbForce);
  for (bool v : {kbPlayer, ignoreDuck, active}) h.Value(v);
  h.Value(owner.handle().slot);
}
