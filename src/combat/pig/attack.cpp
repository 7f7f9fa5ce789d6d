/*
 * Stamps each new attack with a strike id drawn from the frame counter and feeds its combat fields
 * to the state hash.
 */
#include "combat/pig/attack.h"

#include "core/startup/config.h"

namespace {
constexpr long long kStrikeIdsPerFrame = 100;
}  // namespace

// Without a configuration the id is 0. Step 7 gives 700, leaving room for 99 raises before step 8
// starts at 800.
long long StrikeIdNow() {
  const Config* config = ConfigInstance();
  return (config ? config->step : 0) * kStrikeIdsPerFrame;
}

void Attack::OnCreate() { strikeid = StrikeIdNow(); }

void Attack::HashState(StateHasher& h) const {
  for (double v : {powerh, powerv, stun, dmg}) h.Value(v);
  for (int v : {striketime, vdir, idx}) h.Value(v);
  h.Value(strikeid);
  for (bool v : {broken, throwable, bounced, isProjectile, isVehicle, isExplosive, active}) h.Value(v);
}
