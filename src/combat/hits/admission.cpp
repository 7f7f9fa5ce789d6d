#include "combat/hits/admission.h"

#include "combat/pig/attack.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/enemy.h"

bool EnemyCanBeHitBy(Enemy& enemy, Attack& strike) {
  if (enemy.dead || enemy.hp <= 0) return false;
  if (enemy.ignoreHits > 0) return false;
  if (strike.bounced || enemy.lastHitId == strike.strikeid) return false;
  return !VehicleAbsorbsHit(enemy, strike);
}
