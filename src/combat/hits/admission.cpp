#include "combat/hits/admission.h"

#include "combat/pig/attack.h"
#include "combat/wolves/enemy.h"

bool EnemyCanBeHitBy(const Enemy& enemy, const Attack& strike) {
  if (enemy.dead || enemy.hp <= 0) return false;
  if (enemy.ignoreHits > 0) return false;
  return !strike.bounced && enemy.lastHitId != strike.strikeid;
}
