/*
 * Sets up a shield that follows its rider's facing and, once it has none, tumbles out of view. It
 * soaks up hits through the flags set in OnCreate.
 */
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"

namespace {
constexpr double kFallSpeed = 3, kGravity = 0.55, kFallTurn = 5;
constexpr double kGoneBelowView = 64;
constexpr int kPuffs = 8;
}  // namespace

void VehicleShield::OnCreate() {
  Vehicle::OnCreate();
  SetSprite(SpriteIfAny("shield"));
  hookLen = 48;
  hookDirBase = 0;
  hookAngle = -10;
  drag = false;
  front = true;
  maxHp = 5;
  absorbHits = true;
  absorbFrontHits = true;
  passKb = true;
  kbMod = 0.5;
  uppercutUnhook = true;
  dropItemId = "shield";
  hSpeed = 3;
  groundY = global.groundPos + 48;
}

void VehicleShield::OnFrame() {
  if (const EnemyWolf* rider = owner.get()) {
    dir = rider->dir;
  } else {
    // With no rider, dir keeps its last value and decides which way the shield drifts and spins.
    // Gravity is added after the move, so the first step uses the starting vSpeed.
    y += vSpeed;
    x += kFallSpeed * dir;
    angle -= kFallTurn * dir;
    vSpeed += kGravity;
    const eng::View& view = eng::SceneView();
    if (y > view.y + view.h + kGoneBelowView) Destroy();
  }
  AimHook();
  xscale = dir;
}

void VehicleShield::OnDestroy() {
  Vehicle::OnDestroy();
  // Only a shield with no hp left bursts; one that fell out of view goes without effects.
  if (hp > 0) return;
  ShieldSplode(*this);
  PartCircle(global.ps, x, y, global.puf, kPuffs);
}
