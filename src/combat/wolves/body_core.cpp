/*
 * Sets up the rig wolf with its starting values and ground lines, and draws what goes with its
 * body: the shadow, a stuck item and the vehicle it rides. The per-frame motion later recomputes
 * the ground lines set here, and the drawing checks the rider link first, so a lost vehicle is
 * simply not drawn.
 */
#include "combat/wolves/body_core.h"

#include "combat/pig/player.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/enemy_setup.h"
#include "core/effects/shadows.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr double kGroundBelowLine = 32;  // the body's ground line lies this far below the wolves' line
constexpr double kShadowBelow = 36, kSplatterBelow = 24;
constexpr double kShadowAhead = 6;
constexpr double kStuckReach = 32;
}  // namespace

void BodyCore::OnCreate() {
  EnemyWolf::OnCreate();
  waiting = 0;
  beheaded = false;
  canBeBeheaded = true;
  hp = 3;
  hSpeed = 5;
  vSpeed = 0;
  dir = 1;
  kb = false;
  kbDir = 1;
  kbAngle = 0;
  // With `groundPos` 600 the ground line is 632, the shadow 668 and the splatter 656. CoreMove
  // must use the same offsets, or the wolf would jump on its first frame.
  gY = global.groundPos + kGroundBelowLine;
  shadowPos = gY + kShadowBelow;
  splatterPos = gY + kSplatterBelow;
  SetSprite(SpriteIfAny("rig_core"));
  frameSpeed = 0.1;
  // Stays unset when there is no pig, which differs from a pig that has gone: only the latter
  // stops the routine.
  if (Player* nearest = eng::Nearest<Player>(x, y)) pig = *nearest;
  BuildRig();
}

void BodyCore::Dress() { EnemySetup(*this); }

std::optional<ShadowSpot> BodyCore::Shadow() const {
  const auto s = SizedShadowScale(gY - y, size);
  if (!s) return std::nullopt;
  return ShadowSpot{x + dir * kShadowAhead, shadowPos, *s, ShadowGroup::Body};
}

WeaponHitbox& BodyCore::MakeWeaponHitbox(double hx, double hy) {
  WeaponHitbox& box = eng::Create<WeaponHitbox>(hx, hy);
  box.owner = eng::Ref<Enemy>(*this);
  return box;
}

void BodyCore::DrawStuckItem(double headX, double headY) const {
  if (stuckProjectile == eng::kNoSprite) return;
  // Leans 10 degrees toward the facing side: with `hangle` 0 that is 80 facing right and 100
  // facing left.
  const double at = hangle + 90 - 10 * dir;
  eng::DrawSpriteExt(stuckProjectile, 1, headX + eng::LengthDirX(kStuckReach, at), headY + eng::LengthDirY(kStuckReach, at),
                     -dir, stuckYScale, stuckAngleFix + angle, blend, 1);
}

void BodyCore::DrawRiddenVehicle(bool inFront) const {
  if (!RigHookedToVehicle(*this)) return;
  const Vehicle& ridden = *vehicle.get();
  // Calling this once with each value draws the vehicle a single time, behind or in front.
  if (ridden.front == inFront) VehicleDraw(ridden);
}

bool BodyCore::DrawnByVehicle() const { return RigHookedToVehicle(*this) && vehicle.get()->drawsChar; }

void BodyCore::HashState(StateHasher& h) const {
  EnemyWolf::HashState(h);
  HashRig(h);
  h.Value(routine);
  for (double v : {splatterPos, platformLift}) h.Value(v);
  for (bool v : {onPlatform, abovePlatform, heldByPlatform, firstLand, switchDepth}) h.Value(v);
  h.Value(starEmissions);
}

void EnemyNew::OnCreate() {
  Enemy::OnCreate();
  dead = false;
  hp = 100;
  eng::Create<BodyCore>(x, y);
  Destroy();
}

bool PigAlive() {
  const Player* pig = eng::First<Player>();
  return pig && !pig->dead;
}
