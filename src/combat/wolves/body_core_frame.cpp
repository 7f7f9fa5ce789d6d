// The rig wolf's frame: the act, the ship's deck, the motion on its ground line and the death
// fall. The head, legs and hands follow in their own frames from where this leaves the core.
#include <cmath>

#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/rig_moves.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_caller.h"
#include "core/helpers/helpers_math.h"
#include "engine/math.h"
#include "flow/platform.h"

namespace {
constexpr double kGravity = 0.4;
constexpr int kStarEvery = 3, kStarsAboveWait = 10;
constexpr double kStarReach = 96;
constexpr double kWallMargin = 32, kWallSpin = 0.1;
constexpr double kGroundBelowLine = 32, kShadowBelow = 36, kSplatterBelow = 24;
constexpr double kDeckHoldsBelowTop = 64;
constexpr double kDeckHopSpeed = -4;
constexpr double kLeavesAbove = 32;

void EmitStunStar(BodyCore& body) {
  const BodyHead* head = body.rig.head.get();
  if (!head) return;
  double r = static_cast<double>(eng::IRandom(25));
  // The first star leans one way, the next the other.
  if (body.starEmissions++ % 2 == 1) r = -r;
  const double a = 90 + head->angle * head->xscale + r;
  PartRange(global.ps, head->x + eng::LengthDirX(kStarReach, a), head->y + eng::LengthDirY(kStarReach, a), global.stars, a,
            a, 1, 0);
}

void Stun(BodyCore& body) {
  if (body.stunTime > 0) body.stunTime -= 1;
  if (body.wait > kStarsAboveWait && body.step % kStarEvery == 0) EmitStunStar(body);
  if (body.stunTime == 0) SwitchToAct(body, act::kThink);
}

// The act: stun runs here; every other act is the routine's.
void Act(BodyCore& body) {
  if (body.act == act::kStun) {
    Stun(body);
    return;
  }
  // A body whose pig has gone stands still but keeps falling and landing.
  const bool pigGone = body.pig.handle().slot >= 0 && !body.pig.get();
  if (!pigGone) RunRoutine(body);
}

void Deck(BodyCore& body) {
  body.heldByPlatform = false;
  Platform* deck = eng::First<Platform>();
  if (!deck) return;
  const bool collides = eng::TheWorld().Overlapping<Platform>(body) != nullptr;
  body.abovePlatform = body.y < deck->top && body.x > deck->left && body.x < deck->right - deck->paddingRight;
  if (collides && body.y > deck->top + kDeckHoldsBelowTop) {
    body.heldByPlatform = true;
    if (body.dir == -1) body.dir = 1;
  }
  const bool steppingOn = collides && body.x < deck->left + deck->width / 2 && body.dir == 1 && !body.dead;
  if (body.abovePlatform || steppingOn) {
    body.platformLift = deck->height - 32;
    body.onPlatform = true;
  } else if (body.onPlatform) {
    body.platformLift = 0;
    body.onPlatform = false;
    body.hSpeed = 0;
    RigJump(body, kDeckHopSpeed);
  }
}

// A vehicle that drags its rider carries the body this frame, which then has no motion of its
// own; a vehicle it carries (the shield) is put in front of it. True when carried.
bool Ride(BodyCore& body) {
  if (!RigHookedToVehicle(body)) return false;
  Vehicle& vehicle = *body.vehicle.get();
  ApplyHook(vehicle, body);
  if (!vehicle.drag) return false;
  body.xscale = body.dir;
  return true;
}

// A vehicle's weight scales how far a blow carries its rider.
double RiddenKbMod(const BodyCore& body) { return RigHookedToVehicle(body) ? body.vehicle.get()->kbMod : 1; }

void CoreLand(BodyCore& body) {
  body.y = body.gY;
  if (body.firstLand) {
    if (body.stunTime > 0) {
      body.act = act::kStun;
    } else {
      RigWalk(body);
    }
    body.firstLand = false;
  }
  if (body.kb) {
    RigWalk(body);
    RigLandFromBlow(body, body.splatterPos);
  }
  body.vSpeed = 0;
}

void CoreFly(BodyCore& body) {
  body.y += body.vSpeed;
  if (body.vSpeed >= -kGravity && body.vSpeed < 0 && ShouldResetToWalk(body)) RigLand(body);
  body.vSpeed += kGravity;
  if (body.kb) {
    body.angle = body.kbAngle != 0 ? body.angle + body.kbAngle : -10.0 * body.dir * body.kbDir;
  } else if (body.vSpeed < 0) {
    if (body.angle < 10.0 * body.dir) body.angle += 1;
  } else if (body.angle > 15.0 * body.dir) {
    body.angle -= 2;
  }
}

void CoreMove(BodyCore& body) {
  const double width = eng::TheWorld().SceneWidth();
  body.gY = global.groundPos + kGroundBelowLine - body.platformLift;
  body.shadowPos = body.gY + kShadowBelow;
  body.splatterPos = body.gY + kSplatterBelow;
  if (body.kb) {
    body.x += body.hSpeed * body.kbMod * RiddenKbMod(body);
    const bool outward = (body.hSpeed > 0 && (body.heldByPlatform || body.x > width - kWallMargin)) ||
                         (body.hSpeed < 0 && (body.heldByPlatform || body.x < kWallMargin));
    if (outward) {
      body.hSpeed = 0;
      body.vSpeed = 0;
      body.kbAngle = kWallSpin;
      PlaySoundAtGain(sfx::kPunch1, 0.1);
    }
  } else {
    body.x += body.hSpeed * body.dir;
    if (body.vSpeed == 0) body.angle = reach(body.angle, body.lean * body.dir, 1);
  }
  body.xscale = body.dir;
  if (body.y >= body.gY) {
    CoreLand(body);
  } else {
    CoreFly(body);
  }
  if (body.act == act::kRetreat) return;
  if ((body.dir == 1 && body.x > width) || (body.dir == -1 && body.x < 0)) {
    body.dir = -body.dir;
    body.angle = -5 * body.dir;
    RigWalk(body);
    if (PigAlive()) body.act = act::kMove;
  }
}

void DeathFall(BodyCore& body) {
  eng::World& world = eng::TheWorld();
  if (!body.leaves && body.y > world.SceneHeight() - kLeavesAbove) {
    body.leaves = true;
    DropLeaves(body.x);
  }
  if (body.switchDepth && !body.abovePlatform) body.depth = body.deadDepth;
  if (body.abovePlatform) {
    body.hSpeed = -5;
    body.kbAngle = 5;
    body.dir = -1;
  }
  if (body.heldByPlatform) {
    body.hSpeed = 0;
    body.kbAngle = 5;
  }
  body.x += body.hSpeed;
  body.angle += body.kbAngle;
  body.y += body.vSpeed;
  body.vSpeed += kGravity;
  const eng::View& view = world.view();
  if (body.y > view.y + view.h) body.Destroy();
}

}  // namespace

void BodyCore::OnFrame() {
  step += 1;
  if (ignoreHits > 0) ignoreHits -= 1;
  if (!dead && !kb) Act(*this);
  Deck(*this);
  const bool carried = Ride(*this);
  if (!dead && !carried) CoreMove(*this);
  if (dead && !Destroyed()) DeathFall(*this);
  width = dir * size;
  height = size;
}
