/*
 * Flies a parrot back and forth across the view, carrying a bomb and letting it go near the pig.
 * OnFrame chooses between Fly and Fall; Fly turns at the view's edge, takes a new bomb there, and
 * each frame either carries or drops it. The parrot and its bomb point at each other, and a drop
 * clears both links, after which carrying and dropping do nothing until the next grab. Knocking it
 * down or destroying it also goes through ParrotDropBomb.
 */
#include <algorithm>
#include <cmath>

#include "combat/items/projectile_bomb.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr double kSpeedStep = 0.5;
constexpr double kFallPull = 0.495, kFallSpeedMax = 14, kFallTurnMin = 4;
constexpr double kGoneBelowView = 64, kGoneOutsideRoom = 128;
constexpr double kWingReach = 20;
constexpr int kFeatherBurst = 9, kFeatherEvery = 5;
constexpr int kBombUntouchable = 60, kBombLeftAlone = 5;
constexpr double kCarryReach = 64, kCarryTurn = 260, kCarrySway = 5;
constexpr double kDropSpeed = 2, kDropGravity = 0.22, kDropSpin = 5;

long long FrameCount() {
  const Config* config = ConfigInstance();
  // Without a Config the count stays at 0: the wings stop beating, and a falling parrot sheds a
  // feather every frame, since 0 % 5 is 0.
  return config ? config->step : 0;
}

void Fly(VehicleParrot& parrot, const Player& pig) {
  const double c = static_cast<double>(FrameCount());
  parrot.wingAngle = 30 * std::sin(0.3 * c);
  parrot.swingAngle = 10 * std::sin(0.075 * c);
  parrot.hSpeed = reach(parrot.hSpeed, parrot.hSpeedMax, kSpeedStep);
  parrot.angle = parrot.swingAngle;
  if (!pig.dead) {
    const eng::View& view = eng::SceneView();
    // Only the edge it is heading for counts, so right after a turn it is not at an edge again
    // until it has crossed the view.
    const bool atEdge = (parrot.dir == 1 && parrot.x > view.x + view.w) || (parrot.dir == -1 && parrot.x < view.x);
    if (atEdge) {
      // bombCounter counts the bombs taken, including the first one from OnCreate. A parrot that
      // arrives still holding its bomb gets no new one, so that pass uses up nothing.
      if (parrot.bombCounter < VehicleParrot::kBombsPerParrot) {
        parrot.countAsEnemy = false;
        parrot.dir = -parrot.dir;
        ParrotGrabBomb(parrot);
      } else {
        parrot.dropFeathers = false;
        // It leaves quietly, without the feather burst in OnDestroy, and the return skips the
        // carrying, dropping and moving below.
        parrot.Destroy();
        return;
      }
    }
  } else {
    // With the pig down it no longer turns, so once it has left the room it is gone for good.
    const double width = eng::TheWorld().SceneWidth();
    if (parrot.x < -kGoneOutsideRoom || parrot.x > width + kGoneOutsideRoom) {
      parrot.dropFeathers = false;
      parrot.Destroy();
      return;
    }
  }
  // A release sets hSpeed to 0, and it then climbs back by 0.5 a frame, so the parrot halts for a
  // moment as it lets go.
  if (std::abs(parrot.x - pig.x) <= parrot.dropDist) {
    ParrotDropBomb(parrot);
  } else {
    ParrotCarryBomb(parrot);
  }
  parrot.y = parrot.basey + 10 * std::sin(0.1 * parrot.step);
  parrot.x += parrot.dir * parrot.hSpeed;
}

void Fall(VehicleParrot& parrot) {
  if (FrameCount() % kFeatherEvery == 0) PartCircle(global.psSuperFront, parrot.x, parrot.y, global.feathers, 1);
  // The pull adds to the built-in motion. Speed is capped at 14, and the spin follows it between 4
  // and 14 degrees a frame.
  parrot.MotionAdd(270, kFallPull);
  parrot.speed = std::min(parrot.speed, kFallSpeedMax);
  parrot.angle += std::max(kFallTurnMin, parrot.speed);
  const eng::View& view = eng::SceneView();
  if (parrot.y > view.y + view.h + kGoneBelowView) {
    DropLeaves(parrot.x);
    parrot.Destroy();
  }
}

}  // namespace

void VehicleParrot::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&VehicleParrot::Struck>(); }

void VehicleParrot::OnCreate() {
  Vehicle::OnCreate();
  SetSprite(SpriteIfAny("parrot"));
  autonomous = true;
  countAsEnemy = true;
  hSpeed = 0;
  basey = global.groundPos - altitude;
  dir = FacingFromRoomSide(x);
  ParrotGrabBomb(*this);
}

void VehicleParrot::OnFrame() {
  step += 1;
  const Player* pig = eng::First<Player>();
  // With no Player in the room there is nothing to aim at, so even a living parrot falls.
  if (!dead && pig) {
    Fly(*this, *pig);
  } else {
    Fall(*this);
  }
  xscale = dir;
}

void VehicleParrot::OnDraw() {
  const eng::SpriteId wing = SpriteIfAny("sprite_parrot_wing");
  const double at = angle + (dir == 1 ? 140 : 50);
  const double wx = x + eng::LengthDirX(kWingReach, at), wy = y + eng::LengthDirY(kWingReach, at);
  if (dead) {
    const double turn = dir == 1 ? 1 : -1;
    eng::DrawSpriteExt(wing, 0, wx, wy, dir, 1, angle + 320 * turn, eng::kWhite, 1);
    DrawSelf();
    eng::DrawSpriteExt(wing, 0, wx, wy, dir, 1, angle + 290 * turn, eng::kWhite, 1);
    return;
  }
  // One wing goes behind the body and one in front, mirrored and turned by opposite angles so that
  // they beat against each other.
  eng::DrawSpriteExt(wing, 0, wx, wy, dir, 1, angle + wingAngle, eng::kWhite, 1);
  DrawSelf();
  eng::DrawSpriteExt(wing, 0, wx, wy, -dir, 1, angle - wingAngle, eng::kWhite, 1);
}

void VehicleParrot::OnDestroy() {
  Vehicle::OnDestroy();
  if (dropFeathers) PartCircle(global.psSuperFront, x, y, global.feathers, kFeatherBurst);
  // A bomb still held is let go here, so it doesn't keep an owner that is gone. After a knockdown
  // it has been released already and this does nothing.
  ParrotDropBomb(*this);
}

void VehicleParrot::Struck(PlayerStrike& strike) {
  if (strike.Destroyed()) return;
  VehicleGetsHit(strike.player.get(), &strike, *this);
}

void VehicleParrot::HashState(StateHasher& h) const {
  Vehicle::HashState(h);
  for (double v : {altitude, basey, hSpeedMax, dropDist, wingAngle, swingAngle}) h.Value(v);
  for (int v : {bombCounter, step}) h.Value(v);
  h.Value(dropFeathers);
  h.Value(bomb.handle().slot);
}

void ParrotGrabBomb(VehicleParrot& parrot) {
  // A bomb that is gone, blown up or removed, is no bomb: the parrot takes a new one.
  if (parrot.bomb.get()) return;
  parrot.bombCounter += 1;
  parrot.hSpeed = 0;
  ProjectileBomb& bomb = eng::Create<ProjectileBomb>(parrot.x, parrot.y);
  bomb.direction = 270;
  bomb.owner = eng::Ref<eng::Instance>(&parrot);
  bomb.lastOwner = bomb.owner;
  bomb.ignoreFor = kBombUntouchable;
  parrot.bomb = bomb;
}

void ParrotCarryBomb(VehicleParrot& parrot) {
  ProjectileBomb* bomb = parrot.bomb.get();
  if (!bomb) return;
  // The bomb hangs below and slightly behind on either heading. At angle 0, facing right, 260
  // degrees gives about 11 px left and 63 down; facing left, 180 - 260 = -80 gives 11 px right and
  // 63 down.
  const double along = parrot.angle + (parrot.dir == 1 ? kCarryTurn : 180 - kCarryTurn);
  bomb->lastOwner = eng::Ref<eng::Instance>(&parrot);
  if (bomb->owner.get() == &parrot) {
    bomb->dropped = false;
    bomb->x = parrot.xprevious + eng::LengthDirX(kCarryReach, along);
    bomb->y = parrot.yprevious + eng::LengthDirY(kCarryReach, along);
    bomb->depth = parrot.depth - 1;
    bomb->angle = kCarrySway * std::sin(parrot.step * 0.1);
    bomb->xscale = parrot.dir;
  } else {
    parrot.bomb.reset();  // the pig caught it
  }
  // Restarted on each call, so it doesn't run out while the bomb is carried. Clearing the parrot's
  // link above leaves the bomb itself alone, so the pointer still holds.
  bomb->timer[ProjectileBomb::kTimerLeftAlone] = kBombLeftAlone;
}

void ParrotDropBomb(VehicleParrot& parrot) {
  ProjectileBomb* bomb = parrot.bomb.get();
  if (!bomb) return;
  parrot.hSpeed = 0;
  bomb->dropped = true;
  bomb->depth = parrot.depth - 1;
  bomb->rotSpeed = -kDropSpin * parrot.dir;
  bomb->speed = kDropSpeed;
  // A dead parrot's bomb is tossed upwards first, a living one's goes straight down.
  bomb->direction = parrot.dead ? 90 : 270;
  bomb->grav = kDropGravity;
  bomb->catchable = true;
  bomb->owner.reset();
  bomb->lastOwner = eng::Ref<eng::Instance>(&parrot);
  parrot.bomb.reset();
}

void ParrotKnockedDown(VehicleParrot& parrot) {
  // This has to come before the drop, because ParrotDropBomb reads it to choose the bomb's
  // direction.
  parrot.dead = true;
  ParrotDropBomb(parrot);
  PartCircle(global.psSuperFront, parrot.x, parrot.y, global.feathers, kFeatherBurst);
}
