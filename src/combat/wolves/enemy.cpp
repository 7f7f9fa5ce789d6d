/*
 * Gives a new enemy its starting values and feeds its state into a hasher.
 */
#include "combat/wolves/enemy.h"

#include "combat/pig/player.h"
#include "core/screen/camera.h"

void Enemy::OnCreate() {
  Character::OnCreate();
  hp = 1;
  kbAngle = 0;
  const Camera* camera = eng::First<Camera>();
  // Taken from the depth at creation, so a later change to depth, such as the 30 that set-up
  // subtracts for an axe thrower, does not move it.
  deadDepth = depth + (camera ? camera->enemyDeathDepthFix : -1);
}

void Enemy::HashState(StateHasher& h) const {
  h.Text(ID);
  for (bool v : {dead, needsSetup, setup, knockBack, kb, kbWithDamage, hit, stun, dropsHat, canDrop, canBeBeheaded,
                 beheaded, leaves, dance, ignorable, swingState, hookedToVehicle}) {
    h.Value(v);
  }
  for (double v : {hp, hSpeed, vSpeed, kbSpeed, kbAngle, deadRotAngle, deadDepth, stuckRad, stuckAngle}) h.Value(v);
  for (int v : {dir, ignoreHits, kbDir, stunTime, shield, hat, lastHitIndex, strikeCounter, waiting, step}) h.Value(v);
  h.Value(lastHitId);
  h.Value(lastWeapon.handle().slot);
  h.Value(stuckProjectile);
  h.Value(pig.handle().slot);
  h.Value(vehicle.handle().slot);
}
