/*
 * Moves vehicles round a circle about an anchor, with the motion done in the drawing pass and the
 * decisions in OnFrame. The fill timer chooses the starting side and sets active, which lets
 * OnFrame begin. Advance then turns swingAngle into position, chain and rider place, while
 * KeepSwinging moves the hitbox and removes a riderless vehicle. The wrecking ball goes full
 * circle; the pirate swing reverses dir before KeepSwinging runs.
 */
#include "combat/vehicles/swinging.h"

#include "combat/pig/player.h"
#include "combat/rig/acts.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/limbs.h"
#include "combat/rig/rig_body.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/wrecking_wolf.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr double kMobileSwingMax = 0.8;
constexpr double kRiderReach = 70, kRiderLean = 15;
constexpr double kReversalSpeed = 0.5;
constexpr double kHandsOnRope = -20, kHandsUpSpeed = 90, kHandsHoldSpeed = 0.5;

BodyHands* RiderHands(EnemyWolf& rider) {
  const RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(rider));
  return body ? body->rig.hands.get() : nullptr;
}

// Every frame on the swing: it waits, hands held up to the rope.
void HoldOn(EnemyWolf& rider) {
  RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(rider));
  BodyHands* hands = RiderHands(rider);
  if (!body || !hands) return;
  body->act = act::kVehicle;
  hands->cycle = false;
  hands->target = true;
  hands->mid = handmove::kHold;
  for (int limb : {1, 2}) MoveHandToAngle(*hands, limb, kHandsOnRope, kHandsHoldSpeed, 0);
}

bool OnMobile() {
  const Config* config = ConfigInstance();
  return config && config->mobile;
}

bool PigAlive() {
  const Player* pig = eng::First<Player>();
  return pig && !pig->dead;
}
}  // namespace

void SwingTakesRider(VehiclePirateSwing& swing, EnemyWolf& rider) {
  HookToVehicle(rider, swing);
  BodyHands* hands = RiderHands(rider);
  if (!hands) return;
  // This one call raises the hands quickly, at 90; HoldOn then keeps them there each frame at 0.5.
  // A rider without a rig is still hooked on, only without hand moves.
  for (int limb : {1, 2}) MoveHandToAngle(*hands, limb, kHandsOnRope, kHandsUpSpeed, 0);
}

bool SwingBetween(double swingAngle, double low, double high) {
  // An angle of -5 becomes 355 and so lies between 350 and 360, while exactly 350 does not.
  const double a = NormalizedAngle(swingAngle);
  return a > low && a < high;
}

void SwingingVehicle::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&SwingingVehicle::TouchHead>();
}

void SwingingVehicle::TouchHead(BodyHead& head) {
  if (!passedPlayer) return;
  if (auto* body = dynamic_cast<EnemyWolf*>(head.core.get())) VehicleHitsAnotherEnemy(*body, *this);
}

void SwingingVehicle::OnCreate() {
  Vehicle::OnCreate();
  groundY = global.groundPos + 48;
  spawnx = x;
  // Subclasses call this first and then set their own values, so one that wrote swingMax
  // afterwards would undo the mobile limit.
  if (OnMobile()) swingMax = kMobileSwingMax;
}

void SwingingVehicle::OnTimer(int index) {
  Vehicle::OnTimer(index);
  if (index != kTimerFill) return;
  active = true;
  const bool fromLeft = spawnx < eng::TheWorld().SceneWidth() * 0.5;
  dir = fromLeft ? 1 : -1;
  // This replaces whatever the creation frame's Advance made of the angle, so the swing starts
  // level with its anchor on the side it was spawned.
  swingAngle = fromLeft ? 180 : 0;
}

void SwingingVehicle::Advance() {
  // From 0.1, steps of 0.008 reach the full 1 degree a frame after about 113 frames.
  if (swingSpd < swingMax) swingSpd += swingAccel;
  swingAngle += swingSpd * dir;
  const double a = NormalizedAngle(swingAngle);
  if (!passedPlayer) {
    // With dir 1 the flag goes up past 270, holds through 359 and falls when the angle wraps to 0.
    // With dir -1 it goes up below 270 and falls below 180.
    passedPlayer = (dir == 1 && a > 270) || (dir == -1 && a > 180 && a < 270);
  } else {
    passedPlayer = !((dir == 1 && a < 90) || (dir == -1 && a < 180));
  }
  x = hx + eng::Dcos(swingAngle) * length;
  // y grows downwards, hence the minus: at 270 the sine is -1, so y is -128 + 524 = 396, straight
  // under the anchor.
  y = hy - eng::Dsin(swingAngle) * length;
  angle = swingAngle + 90;
  xscale = dir;
  const eng::SpriteId chain = SpriteIfAny("sprite_chain");
  const double toAnchor = swingAngle + 180;
  eng::DrawSpriteExt(chain, 0, x, y, xscale, 1, angle, eng::kWhite, 1);
  eng::DrawSpriteExt(chain, 0, x + eng::LengthDirX(chainSpacing, toAnchor), y + eng::LengthDirY(chainSpacing, toAnchor),
                     xscale, 1, angle, eng::kWhite, 1);
  const double riderAt = swingAngle + 180 + kRiderLean * dir;
  PlaceRiderAt(x + eng::LengthDirX(kRiderReach, riderAt), y + eng::LengthDirY(kRiderReach, riderAt));
}

void SwingingVehicle::PlaceRiderAt(double rx, double ry) {
  EnemyWolf* wolf = owner.get();
  if (!wolf || !wolf->hookedToVehicle) return;
  wolf->x = rx;
  wolf->y = ry;
}

void SwingingVehicle::KeepSwinging(bool makesHitbox) {
  const double a = NormalizedAngle(swingAngle);
  const bool pastFarSide = (dir == 1 && a < 90) || (dir == -1 && a < 180);
  // A ridden vehicle may pass the far side, which is how the wrecking ball keeps circling. The
  // return keeps a destroyed one from making a new hitbox.
  if (!Ridden() && pastFarSide) {
    Destroy();
    return;
  }
  // With the default turn the box leads the motion: at the bottom with dir 1, 270 + 90 = 360 puts
  // it 64 px to the right.
  const double at = swingAngle + hitboxTurn * dir;
  const double bx = x + eng::LengthDirX(hitboxReach, at), by = y + eng::LengthDirY(hitboxReach, at);
  // makesHitbox only decides whether a box may be created; one that exists goes on being moved
  // without it, as on the pirate swing after the pig dies.
  if (hitbox.get() || makesHitbox) {
    VehicleKeepHitbox(*this, bx, by);
    if (EnemyStrike* box = hitbox.get()) box->ignoreDuck = true;
  }
  hookDir = dir == 1 ? 0 : 180;
  xscale = dir;
}

void SwingingVehicle::HashState(StateHasher& h) const {
  Vehicle::HashState(h);
  for (double v : {hx, hy, length, swingAngle, swingSpd, swingAccel, swingMax, spawnx}) h.Value(v);
  for (bool v : {passedPlayer, active}) h.Value(v);
}

void VehicleWreckingBall::OnCreate() {
  SwingingVehicle::OnCreate();
  SetSprite(SpriteIfAny("wrecking_ball"));
  hx = eng::TheWorld().SceneWidth() * 0.5;
  // The ball carries its rider without the link back: the wolf only knows it rides.
  EnemyWreckingWolf& wolf = eng::Create<EnemyWreckingWolf>(x, y);
  wolf.hookedToVehicle = true;
  owner = wolf;
  lastOwner = wolf;
}

void VehicleWreckingBall::OnFrame() {
  if (!active) return;
  KeepSwinging(true);
}

void VehicleWreckingBall::OnDraw() {
  // Advance sets x, y and angle, so it must run before DrawSelf and before the rider is drawn.
  Advance();
  DrawSelf();
  if (const EnemyWolf* wolf = owner.get(); wolf && wolf->hookedToVehicle) {
    eng::DrawSpriteExt(wolf->sprite, 0, wolf->x, wolf->y, xscale, 1, angle, wolf->blend, 1);
  }
}


void VehiclePirateSwing::OnCreate() {
  SwingingVehicle::OnCreate();
  SetSprite(SpriteIfAny("pirate_swing"));
  swingAccel = 0.009;
  chainSpacing = 351;
  hitboxReach = 144;
  hitboxTurn = 40;
  unhookDestroysHitbox = true;
  customDraw = true;
  hookLen = 64;
  hookAngle = -90;
  hx = eng::TheWorld().SceneWidth() * 0.6;
}

void VehiclePirateSwing::OnFrame() {
  if (!active) return;
  if (EnemyWolf* rider = owner.get()) {
    HoldOn(*rider);
    // Each window is 10 degrees wide and the swing moves about 1 degree a frame, so it can't be
    // jumped over. Testing dir as well prevents a second reversal inside the window, and lets a
    // swing start from 180 or 0 without turning back at once.
    if (dir == -1 && SwingBetween(swingAngle, 180, 190)) {
      dir = 1;
      swingSpd = kReversalSpeed;
    } else if (dir == 1 && SwingBetween(swingAngle, 350, 360)) {
      dir = -1;
      swingSpd = kReversalSpeed;
    }
  } else {
    hitOthers = false;
  }
  KeepSwinging(Ridden() && PigAlive());
}

void VehiclePirateSwing::OnDraw() {
  hookAngle = -90;
  hookLen = 64;
  // KeepSwinging leaves hookDir at 0 or 180 on active frames, so straight down is put back here.
  hookDir = 270;
  hx = eng::TheWorld().SceneWidth() * 0.6;
  Advance();
}

