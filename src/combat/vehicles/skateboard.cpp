#include "combat/items/pogo_stick.h"
#include "combat/pig/player_strike.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"

namespace {
constexpr double kRollSpeed = 6;
constexpr double kHitboxAhead = 64;
constexpr double kWeaponRiseSpeed = 16;
constexpr double kOffRoomMargin = 128;  // a riderless board this far out is gone for good
}  // namespace

int FacingFromRoomSide(double x) { return x > eng::TheWorld().SceneWidth() * 0.5 ? -1 : 1; }

void VehicleSkateboard::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&VehicleSkateboard::Struck>(); }

void VehicleSkateboard::OnCreate() {
  Vehicle::OnCreate();
  SetSprite(SpriteIfAny("sprite_vehicle_skateboard"));
  hookLen = 42;
  hookDirBase = 90;
  hookAngle = -10;
  hSpeed = kRollSpeed;
  groundY = global.groundPos + 58;
  shadowTop = SpriteIfAny("skateboard_shade");
  dir = FacingFromRoomSide(x);
  VehicleKeepHitbox(*this, x + kHitboxAhead * dir, y);
}

void VehicleSkateboard::OnFrame() {
  if (Ridden()) {
    VehicleKeepHitbox(*this, x + kHitboxAhead * dir, y);
    const eng::View& view = eng::SceneView();
    if (dir == 1 && x > view.x + view.w) dir = -1;
    if (dir == -1 && x < view.x) dir = 1;
  } else {
    VehicleDropHitbox(*this);
    // Nothing turns it any more, so once out of the room it would roll on unseen forever.
    const double width = eng::TheWorld().SceneWidth();
    if (x < -kOffRoomMargin || x > width + kOffRoomMargin) {
      Destroy();
      return;
    }
  }
  VehicleRoll(*this, kRollSpeed);
  AimHook();
  xscale = dir;
}

void VehicleSkateboard::Struck(PlayerStrike& strike) {
  if (strike.Destroyed() || Destroyed() || !knockable || Ridden()) return;
  PlaySoundAtGain(sfx::kSkateRoll, 0.08);
  Destroy();
  // Knocked loose, the board is a weapon the pig can catch.
  PogoStick& weapon = eng::Create<PogoStick>(x, y);
  weapon.uses = 1;
  weapon.SetSprite(sprite);
  weapon.direction = 90;
  weapon.speed = kWeaponRiseSpeed;
  weapon.catchable = true;
  weapon.ignorable = true;
  weapon.delayIgnorable = 10;
  // Whoever it hits next, it remembers whose board it was.
  weapon.lastOwner = eng::Ref<eng::Instance>(lastOwner);
}
