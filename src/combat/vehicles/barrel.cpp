/*
 * Rolls a barrel with a wolf riding inside, of which only the head, hair and hat are drawn. While
 * there is a rider, each frame pins it to the barrel, keeps a hitbox ahead and turns the barrel
 * back at the view's edges; without one the hitbox is dropped and the barrel just rolls. A raised
 * deck breaks it on the second bump, and a slam from the pig breaks it at once. Both unhook the
 * rider before knocking it away, then destroy the barrel.
 */
#include <cmath>

#include "combat/hits/weapon_knockback.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/player.h"
#include "combat/rig/acts.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_draw.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "flow/platform.h"

namespace {
constexpr double kRollSpeed = 6, kRollTurn = 5;
constexpr double kHitboxAhead = 40, kThrowsPigUp = 8;
constexpr double kTurnHop = -5;
constexpr double kSplinterReach = 32;
constexpr int kSplinters = 6;
constexpr int kSlammedRiderSafe = 10, kSlammedRiderStun = 35, kDeckRiderStun = 30;
constexpr double kSlamAcross = 7, kSlamUp = -9, kSlamSpin = 6, kDeckKnockUp = -5;
constexpr double kBounceJump = 8;
constexpr double kHeadAbove = 48;  // the head shows at the barrel's open end

RigBody* RiderBody(const VehicleBarrel& barrel) {
  EnemyWolf* rider = barrel.owner.get();
  return rider ? RigBodyOf(eng::Ref<eng::Instance>(*rider)) : nullptr;
}

void KeepHitbox(VehicleBarrel& barrel) {
  VehicleKeepHitbox(barrel, barrel.x + kHitboxAhead * barrel.dir, barrel.y);
  // These are set on each call, so a hitbox that has been replaced since the last one gets them
  // too.
  if (EnemyStrike* box = barrel.hitbox.get()) {
    box->kbPlayer = true;
    box->kbForce = kThrowsPigUp;
  }
}

void TurnAround(VehicleBarrel& barrel) {
  barrel.dir = -barrel.dir;
  barrel.vSpeed = kTurnHop;
  PlaySoundAtGain(ChoosePunchSound(), 0.1);
}

// The raised deck turns a barrel back the first time; the second time it breaks.
void BarrelMeetsDeck(VehicleBarrel& barrel, Platform& deck) {
  if (barrel.Destroyed()) return;
  if (barrel.platformBumps == 0) {
    // Going back to the last frame's x takes the barrel off the deck, so that one contact isn't
    // counted again as the second, breaking bump.
    barrel.x = barrel.xprevious;
    TurnAround(barrel);
    eng::Create<Pow>(deck.right, barrel.y);
    barrel.platformBumps = 1;
    return;
  }
  if (EnemyWolf* rider = barrel.owner.get()) {
    UnhookFromVehicle(*rider);
    RigKnockback(*rider, 0, kDeckKnockUp);
    rider->stunTime = kDeckRiderStun;
  }
  barrel.Destroy();
}

// The pig coming down on it: a slam breaks it, anything else bounces the pig off.
void PigLandsOnBarrel(VehicleBarrel& barrel, Player& pig) {
  // The pig's vertical speed has the opposite sign to the barrel's: falling is negative. With a
  // `grav` of 1, a speed of -1 is ignored and -2 counts as a landing, provided the pig is also
  // above the barrel's y.
  if (barrel.Destroyed() || barrel.dead || pig.dead || pig.y >= barrel.y || pig.vSpeed >= -pig.grav) return;
  if (pig.slam) {
    eng::Create<Pow>(barrel.x, barrel.y);
    PlaySoundAtGain(sfx::kCrack, 0.4);
    PlaySoundAtGain(sfx::kExplosion, 0.05);
    MakeBoom(barrel.x, barrel.y, 1, 0);
    if (EnemyWolf* rider = barrel.owner.get()) {
      UnhookFromVehicle(*rider);
      rider->ignoreHits = kSlammedRiderSafe;
      rider->stunTime = kSlammedRiderStun;
      // The facing is set first because the spin reads it. For a pig facing 1, the rider faces -1,
      // spins by -6 and is thrown 7 across and 9 up.
      rider->dir = -pig.dir;
      rider->kbAngle = kSlamSpin * rider->dir;
      RigKnockback(*rider, pig.dir * kSlamAcross, kSlamUp);
    }
    barrel.Destroy();
  } else {
    PlayerJump(pig, kBounceJump);
    // Lets the pig jump again straight from the bounce, without touching the ground.
    pig.canJump = true;
  }
  PlaySoundAtGain(ChoosePunchSound(), 0.07);
}

}  // namespace

void VehicleBarrel::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&BarrelMeetsDeck>();
  collide.With<&PigLandsOnBarrel>();
}

void VehicleBarrel::OnCreate() {
  Vehicle::OnCreate();
  SetSprite(SpriteIfAny("barrel"));
  hookLen = 42;
  hookDirBase = 90;
  hookAngle = -10;
  absorbHits = true;
  absorbFrontHits = false;
  hSpeed = kRollSpeed;
  groundY = global.groundPos + 48;
  knocksPlayer = true;
  drawsChar = true;
  customDraw = true;
  // The facing has to be settled before the hitbox is placed, since `dir` decides which side of
  // the barrel it goes on.
  dir = FacingFromRoomSide(x);
  KeepHitbox(*this);
}

void VehicleBarrel::OnFrame() {
  if (EnemyWolf* rider = owner.get()) {
    drawsChar = true;
    // Written again each frame, so a rider whose act was changed elsewhere returns to the vehicle
    // act while it is inside.
    if (RigBody* body = RiderBody(*this)) body->act = act::kVehicle;
    rider->x = x;
    rider->y = y;
    KeepHitbox(*this);
    const eng::View& view = eng::SceneView();
    // Only the edge the barrel is heading for is tested. Once `dir` flips, that test fails, so a
    // barrel still outside the view rolls back in and doesn't flip every frame.
    if ((dir == 1 && x > view.x + view.w) || (dir == -1 && x < view.x)) TurnAround(*this);
  } else {
    VehicleDropHitbox(*this);
  }
  // Angles grow counter-clockwise, so rolling right lowers the angle. At 5 degrees a frame, a full
  // turn takes 72 frames.
  angle -= kRollTurn * dir;
  VehicleRoll(*this, kRollSpeed);
  AimHook();
  xscale = dir;
}

void VehicleBarrel::OnDraw() {
  DrawSelf();
  RigBody* body = RiderBody(*this);
  if (!body || !drawsChar) return;
  // The head turns with the barrel as it rolls.
  body->hangle = angle;
  // The head part itself is moved, because the drawing routines read its position. At barrel angle
  // 0 it sits 48 px straight above the centre; at 90 it is 48 px to the left.
  if (BodyHead* head = body->rig.head.get()) {
    head->x = x + eng::LengthDirX(kHeadAbove, angle + 90);
    head->y = y + eng::LengthDirY(kHeadAbove, angle + 90);
  }
  RigDrawHead(*body);
  RigDrawHat(*body);
}

void VehicleBarrel::OnDestroy() {
  Vehicle::OnDestroy();
  PlaySound(sfx::kCrack);
  // Fanned upward from 60 to 110 degrees, 10 apart.
  PartRange(global.ps, x, y, global.woodParts, 60, 120, kSplinters, kSplinterReach);
}

void VehicleBarrel::HashState(StateHasher& h) const {
  Vehicle::HashState(h);
  h.Value(platformBumps);
}
