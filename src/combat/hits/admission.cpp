#include "combat/hits/admission.h"

#include "combat/items/item.h"
#include "combat/pig/attack.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/enemy.h"

bool EnemyCanBeHitBy(Enemy& enemy, Attack& strike) {
  if (enemy.dead || enemy.hp <= 0) return false;
  if (enemy.ignoreHits > 0) return false;
  if (strike.bounced || enemy.lastHitId == strike.strikeid) return false;
  // A bomb falls past wolves until the pig sends it at them.
  if (strike.isExplosive && eng::IsA<Item>(strike) && !static_cast<const Item&>(strike).damageEnemy) return false;
  return !VehicleAbsorbsHit(enemy, strike);
}
