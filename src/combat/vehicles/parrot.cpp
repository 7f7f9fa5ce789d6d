#include <algorithm>
#include <cmath>

#include "combat/items/item.h"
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

long long FrameCount() {
  const Config* config = ConfigInstance();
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
    const bool atEdge = (parrot.dir == 1 && parrot.x > view.x + view.w) || (parrot.dir == -1 && parrot.x < view.x);
    if (atEdge) {
      if (parrot.bombCounter < VehicleParrot::kBombsPerParrot) {
        parrot.countAsEnemy = false;
        parrot.dir = -parrot.dir;
        ParrotGrabBomb(parrot);
      } else {
        parrot.dropFeathers = false;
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
  parrot.y = parrot.basey + 10 * std::sin(0.1 * parrot.step);
  parrot.x += parrot.dir * parrot.hSpeed;
}

void Fall(VehicleParrot& parrot) {
  if (FrameCount() % kFeatherEvery == 0) PartCircle(global.psSuperFront, parrot.x, parrot.y, global.feathers, 1);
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
  eng::DrawSpriteExt(wing, 0, wx, wy, dir, 1, angle + wingAngle, eng::kWhite, 1);
  DrawSelf();
  eng::DrawSpriteExt(wing, 0, wx, wy, -dir, 1, angle - wingAngle, eng::kWhite, 1);
}

void VehicleParrot::OnDestroy() {
  Vehicle::OnDestroy();
  if (dropFeathers) PartCircle(global.psSuperFront, x, y, global.feathers, kFeatherBurst);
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
  if (parrot.bomb.get()) return;
  parrot.bombCounter += 1;
  parrot.hSpeed = 0;
}

void ParrotKnockedDown(VehicleParrot& parrot) {
  parrot.dead = true;
  PartCircle(global.psSuperFront, parrot.x, parrot.y, global.feathers, kFeatherBurst);
}
