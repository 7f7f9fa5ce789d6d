/*
 * Runs a melee weapon and the trail that widens its swing. Touches on either are sorted here and
 * handed to the item hit functions, which do the damage, batting and arming of breaks. The trail
 * keeps a reference to its weapon and acts in its name, so the weapon's own marks and counters
 * govern both.
 */
#include "combat/items/pogo_stick.h"

#include <string_view>

#include "combat/hits/admission.h"
#include "combat/items/item_hits.h"
#include "combat/items/item_pictures.h"
#include "combat/items/pogo_pieces.h"
#include "combat/pig/item_placement.h"
#include "combat/pig/player.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/scenes.h"
#include "engine/math.h"

namespace {
constexpr int kBattableAfter = 20, kTrailLife = 15, kTrailShowAfter = 1;

// Where a trail sits: along a line at a fixed turn from the weapon, this far out.
struct TrailPlace {
  double angleFix, length;
};

TrailPlace TrailPlaceFor(eng::SpriteId weapon) {
  if (PictureIsOneOf(weapon, {"sprite_weapon_pirate_sword", "sprite_weapon_telescope"})) return {-35, 15};
  if (PictureIsOneOf(weapon, {"sprite_chainsaw", "sprite_chainsaw_swingable", "sprite_weapon_fish", "sprite_rig_axe"})) {
    return {-35, 8};
  }
  return {50, 30};
}

// The frame viewer shows weapons without letting them bat anything.
bool Viewer() { return SceneIs(kRoomConfig); }

}  // namespace

void PogoStick::DeclareCollisions(eng::CollisionTable& collide) {
  ProjectileAxe::DeclareCollisions(collide);
  collide.With<&PogoStick::TouchWolf>();
  collide.With<&PogoStick::TouchItem>();
  collide.With<&PogoStick::TouchVehicle>();
}

void PogoStick::OnCreate() {
  ProjectileAxe::OnCreate();
  SetSprite(SpriteIfAny("sprite_pogo"));
  frameSpeed = 0;
  type = "melee";
  throwable = false;
  idx = strike::kMeleeWeapon;
  speed = 0;
  canBeReflected = false;
  timer[kTimerBattable] = kBattableAfter;
}

void PogoStick::OnTimer(int index) {
  ProjectileAxe::OnTimer(index);
  if (index == kTimerBattable) canBeReflected = true;
}

void PogoStick::OnFrame() {
  ProjectileAxe::OnFrame();
  // The base step may have destroyed the weapon, hence the first test. Throwable weapons do not
  // count strike time.
  if (!Destroyed() && damageEnemy && !throwable) ++striketime;
}

void PogoStick::OnEndFrame() {
  // Zero means no break is armed. ProjectileBreak may destroy this weapon, so nothing should
  // follow it here.
  if (timeToBreak > 0 && --timeToBreak == 0) ProjectileBreak(*this);
}

void PogoStick::TouchWolf(Enemy& wolf) {
  if (Destroyed()) return;
  // A batted weapon takes the ordinary flier's path; WeaponHitsEnemy would turn it away.
  if (reflected) {
    TouchEnemy(wolf);
    return;
  }
  auto* sprite = dynamic_cast<EnemyWolf*>(&wolf);
  if (!sprite || !EnemyCanBeHitBy(wolf, *this)) return;
  if (throwable) {
    ProjectileHitsEnemy(*this, *sprite);
  } else {
    WeaponHitsEnemy(*this, *sprite);
  }
}

void PogoStick::TouchItem(ProjectileAxe& item) {
  if (Destroyed() || item.Destroyed() || Viewer()) return;
  WeaponHitsProjectile(*this, item);
}

void PogoStick::TouchVehicle(Vehicle& vehicle) {
  if (Destroyed() || vehicle.Destroyed()) return;
  if (vehicle.autonomous) {
    if (const Player* pig = eng::First<Player>()) VehicleGetsHit(pig, this, vehicle);
    return;
  }
  EnemyWolf* rider = vehicle.owner.get();
  // A weapon that has no pieces stays in play after breaking, so broken has to be tested here.
  if (broken || !rider || !vehicle.absorbHits) return;
  VehicleAbsorbsHit(*rider, *this);
}

void PogoStickTrail::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&PogoStickTrail::TouchWolf>();
  collide.With<&PogoStickTrail::TouchItem>();
}

void PogoStickTrail::OnCreate() {
  SetSprite(SpriteIfAny("pogo_stick_trail"));
  // The trail is created at the weapon's own place and moves out to its line in OnFrame, so it
  // starts hidden.
  visible = false;
  timer[kTimerEnd] = kTrailLife;
  timer[kTimerShow] = kTrailShowAfter;
}

void PogoStickTrail::OnTimer(int index) {
  if (index == kTimerShow) visible = true;
  if (index == kTimerEnd) Destroy();
}

void PogoStickTrail::OnFrame() {
  // Once the weapon stops damaging, the trail stays where it was and goes on fading, by about 0.45
  // over its 15 frames.
  if (const PogoStick* weapon = projectile.get(); weapon && weapon->damageEnemy) {
    const TrailPlace place = TrailPlaceFor(weapon->sprite);
    // A mirrored weapon turns the fix the other way: at angle 0 the default 50 gives a line at
    // 140, or 40 when xscale is negative.
    const double line = weapon->angle + 90 + (weapon->xscale < 0 ? -place.angleFix : place.angleFix);
    x = weapon->x + eng::LengthDirX(place.length, line);
    y = weapon->y + eng::LengthDirY(place.length, line);
    angle = weapon->angle;
    xscale = weapon->xscale;
  }
  alpha -= alphaDec;
}

void PogoStickTrail::HashState(StateHasher& h) const {
  h.Value(alphaDec);
  h.Value(projectile.handle().slot);
}

void PogoStickTrail::TouchWolf(Enemy& wolf) {
  PogoStick* weapon = projectile.get();
  auto* sprite = dynamic_cast<EnemyWolf*>(&wolf);
  if (weapon && sprite) WeaponHitsEnemy(*weapon, *sprite);
}

void PogoStickTrail::TouchItem(ProjectileAxe& item) {
  PogoStick* weapon = projectile.get();
  // The weapon is itself a ProjectileAxe, so its own trail can touch it and must not bat it.
  if (Viewer() || !weapon || &item == weapon || item.reflected || item.Destroyed()) return;
  WeaponHitsProjectile(*weapon, item);
}

void CreatePogoHitbox(Player& pig) {
  auto* weapon = dynamic_cast<PogoStick*>(pig.projectile.get());
  if (!weapon || eng::Exists<PogoStickHitbox>()) return;
  // The weapon has to be moved first, because the trail is created from its position.
  FixProjectilePosition(pig, *weapon);
  eng::Create<PogoStickTrail>(weapon->x, weapon->y).projectile = *weapon;
}
