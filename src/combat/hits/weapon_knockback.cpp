/*
 * Works out the speeds and stun of an enemy knocked by a swung weapon or a vehicle, from the
 * strike's power, swing direction and age. A plainer form takes its speeds as given. Both write
 * them straight onto the enemy and shift its height at once.
 */
#include "combat/hits/weapon_knockback.h"

#include <algorithm>

#include "combat/pig/attack.h"
#include "combat/rig/rig_weapon.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/screen/camera.h"

namespace {
constexpr double kLift = 5;  // px the enemy is lifted at once
}  // namespace

bool EnemyKnockback(Enemy& enemy, const Attack& strike) { return EnemyKnockbackToward(enemy, strike, strike.dir); }

bool EnemyKnockbackToward(Enemy& enemy, const Attack& strike, int side) {
  if (enemy.ignorable) return false;
  if (auto* body = dynamic_cast<BodyCore*>(&enemy)) ClearWeaponHitboxes(*body);
  double vertical = 3, horizontal = 3, stunBase = 5;
  double deadFactor = 1, ageFactor = 1;
  const double floor = strike.vdir == -1 ? 0.3 : 0.1;
  if (enemy.hp <= 0) {
    deadFactor = 1.1;
    horizontal = 2;
    // The enemy is still flung this once; the flag makes later calls return false.
    enemy.ignorable = true;
  }
  // Full force up to a striketime of 2, then a tenth less per step: 7 gives 0.5. With vdir -1 it
  // bottoms out at 0.3 from 9 on, otherwise at 0.1 from 11.
  if (strike.striketime > 2) ageFactor = std::max(floor, 1 - 0.1 * (strike.striketime - 2));
  if (strike.vdir == -1) {
    enemy.vSpeed = -vertical * strike.powerv * deadFactor * ageFactor;
    if (strike.powerv >= 4) enemy.kbAngle = -side * (strike.powerv + 3);
  } else if (strike.vdir == 0) {
    enemy.vSpeed = -3;
    horizontal += 4;
  } else {
    stunBase += 10;
    enemy.vSpeed = -3;
    horizontal += 2;
  }
  enemy.y -= kLift;
  enemy.kb = true;
  enemy.hit = true;
  enemy.stun = true;
  enemy.kbSpeed = side * horizontal * strike.powerh * ageFactor + side * eng::Random(2);
  enemy.kbDir = side;
  enemy.hSpeed = enemy.kbSpeed;
  enemy.stunTime = static_cast<int>(stunBase * strike.stun);
  CameraShake(20);
  return true;
}

void RigKnockback(EnemyWolf& wolf, double h, double v) {
  wolf.kb = true;
  wolf.kbSpeed = h;
  wolf.kbDir = (h > 0) - (h < 0);
  wolf.hSpeed = h;
  wolf.vSpeed = v;
  // Brought up to the ground line first, so that a wolf below it still rises by the whole of v.
  if (wolf.y >= wolf.gY) wolf.y = wolf.gY;
  wolf.y += v;
}
