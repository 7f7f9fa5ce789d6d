/*
 * Runs a bomb from its release to its blast. Touching a vehicle or a batted item ends in Destroy,
 * and OnDestroy then decides who is hurt: a bomb that damages enemies spares the pigs, any other
 * hits those in range. The fuse and its sparkle are animated while drawing.
 */
#include "combat/items/projectile_bomb.h"

#include <cmath>

#include "combat/hits/weapon_knockback.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr int kLeftAloneFrames = 5;
constexpr double kBlastOnPigShown = 64;
constexpr double kRiderBlownAcross = 10, kRiderBlownUp = -10;
// Where our picture's fuse burns: this far out, this many degrees round from the bomb's tilt.
constexpr double kFuseReach = 30, kFuseTurn = 50;

void Blast(const ProjectileBomb& bomb) {
  PlaySoundAtGain(sfx::kExplosion, 0.1);
  MakeBoom(bomb.x, bomb.y, 1, 3);
}
}  // namespace

void ProjectileBomb::DeclareCollisions(eng::CollisionTable& collide) {
  ProjectileAxe::DeclareCollisions(collide);
  collide.With<&ProjectileBomb::TouchVehicle>();
  collide.With<&ProjectileBomb::TouchItem>();
}

void ProjectileBomb::OnCreate() {
  ProjectileAxe::OnCreate();
  SetSprite(SpriteIfAny("sprite_bomb"));
  frameSpeed = 0;
  isExplosive = true;
  dmg = 10;
  throwable = true;
  bounceOffGround = true;
  groundOff = -32;
  maxBounces = 2;
  bounceDestroyDelay = 120;
  autoRotation = false;
  rotSpeed = 0;
  boundMargin = 32;
  destroyAtPlatform = false;
  // For these frames lastOwner stays set and destroyAtPlatform stays off; OnTimer then changes
  // both.
  timer[kTimerLeftAlone] = kLeftAloneFrames;
}

void ProjectileBomb::OnTimer(int index) {
  ProjectileAxe::OnTimer(index);
  if (index != kTimerLeftAlone) return;
  lastOwner.reset();
  destroyAtPlatform = true;
}

void ProjectileBomb::OnDestroy() {
  ProjectileAxe::OnDestroy();
  if (throwDestroy) return;  // the thrown copy carries on; this one just goes
  if (!damageEnemy) {
    eng::ForEach<Player>([&](Player& pig) {
      // The range is a square, not a circle: with a dangerDist of 100, a pig 90 px off on both
      // axes is hit though it is about 127 px away.
      if (std::abs(pig.x - x) > dangerDist || std::abs(pig.y - y) > dangerDist) return;
      // The pig lets go before it takes the hit, so it is not left holding a bomb that is being
      // destroyed.
      if (pig.projectile.get() == this) {
        pig.hasProjectile = false;
        pig.projectile.reset();
      }
      PlayerTakesHit(pig, *this);
      ShowPow(pig.x + (x > pig.x ? kBlastOnPigShown : -kBlastOnPigShown), pig.y, pig.depth);
    });
  }
  Blast(*this);
}

void ProjectileBomb::TouchVehicle(Vehicle& vehicle) {
  if (Destroyed() || destroyed || ignoreFor > 0 || !damageEnemy || vehicle.god != 0 || vehicle.Destroyed()) return;
  PlaySoundAtGain(ChoosePunchSound(), 0.2);
  eng::Create<Pow>(x, y);
  // Only a vehicle with a rider has one to blow off.
  if (EnemyWolf* rider = vehicle.owner.get()) {
    // The rider is unhooked while the vehicle still exists, then thrown 10 away from the pig and
    // 10 up, as y grows downward.
    UnhookFromVehicle(*rider);
    RigKnockback(*rider, SideAwayFromPig(*rider) * kRiderBlownAcross, kRiderBlownUp);
  }
  vehicle.Destroy();
  destroyed = true;
  Destroy();
}

void ProjectileBomb::TouchItem(Item& other) {
  if (Destroyed() || other.Destroyed() || dropped) return;
  // WeaponHitsProjectile sets the last two flags, so a batted throwable item qualifies.
  if (!other.throwable || !other.passedPlayer || !other.damageEnemy) return;
  // Otherwise OnDestroy could return early, as it does for a thrown bomb's old copy.
  throwDestroy = false;
  destroyAtPlatform = true;
  Blast(*this);
  if (eng::Instance* carrier = owner.get(); carrier && eng::IsA<VehicleParrot>(*carrier)) {
    auto& parrot = static_cast<VehicleParrot&>(*carrier);
    // The parrot drops its reference before either of the two is destroyed.
    parrot.bomb.reset();
    parrot.dead = true;
    eng::Create<Pow>(parrot.x, parrot.y);
    parrot.Destroy();
  }
  destroyed = true;
  Destroy();
}

void ProjectileBomb::OnDraw() {
  if (!visible) return;
  if (destroyIn > 0) {
    // Frames run from 0 to 11 and wrap: 11 + 1 gives 0.
    if (step % blink == 0) frame = std::fmod(frame + 1, 12);
  } else {
    frame = 0;
  }
  eng::DrawSpriteExt(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle, blend, 1);
  if (!drawSparkle) return;
  step += 1;
  // Mirrors the fuse with the picture: at angle 0 it burns at 50 degrees, and with negative xscale
  // at -230, which is 130.
  const double at = (xscale < 0 ? angle - 180 : angle) + kFuseTurn * (xscale < 0 ? -1 : 1);
  sx = x + eng::LengthDirX(kFuseReach, at);
  sy = y + eng::LengthDirY(kFuseReach, at);
  if (step % sparkleUpdate == 0) {
    // A negative ss flips the sparkle sideways; its height uses the absolute value.
    ss = eng::Choose({0.8, 0.9, 1.0, 1.1}) * (eng::IRandom(1) == 0 ? 1 : -1);
    sa = static_cast<double>(eng::IRandom(360));
  }
  eng::DrawSpriteExt(SpriteIfAny("sprite_bomb_sparkle"), 0, sx, sy, ss, std::abs(ss), sa, eng::kWhite, 1);
}

// Several of these values change in OnDraw, so how often the bomb is drawn can affect the hash.
void ProjectileBomb::HashState(StateHasher& h) const {
  ProjectileAxe::HashState(h);
  for (double v : {dangerDist, sx, sy, ss, sa}) h.Value(v);
  for (int v : {blink, sparkleUpdate, step}) h.Value(v);
  h.Value(drawSparkle);
}
