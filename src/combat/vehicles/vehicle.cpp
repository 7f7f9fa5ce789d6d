/*
 * Ties a wolf to what it rides and settles what strikes do to the pair. Hooking writes references
 * on both the rider and the vehicle, ApplyHook then places one from the other, and unhooking
 * clears both ends. VehicleAbsorbsHit stands between a strike and the rider: it may spend the
 * vehicle's hit points, break it, or let it fly off whole, and it unhooks the rider before
 * destroying the vehicle. The other functions cover a vehicle's own hitbox, its drawing and its
 * rolling along the ground.
 */
#include "combat/vehicles/vehicle.h"

#include <cmath>

#include "combat/hits/admission.h"
#include "combat/hits/weapon_knockback.h"
#include "combat/items/item.h"
#include "combat/items/item_hits.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/rig/acts.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/effects/shadows.h"
#include "core/effects/wolf_parts.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/screen/camera.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr int kRiderHitGuard = 10;  // frames before the rider's last strike id clears
constexpr int kBrokenRiderSafe = 10;
constexpr double kRiderlessHop = -6;
constexpr int kBarrelRiderStun = 60;
constexpr double kBarrelKnockAcross = 6, kBarrelKnockUp = -7;
constexpr double kCopyRiseSpeed = 13, kUppercutDropSpeed = 18;
constexpr double kKnockedOffSpeed = 12, kKnockedOffTurn = 15;
constexpr int kKnockedBaseSpeed = 12, kKnockedSpeedSpread = 4, kKnockedStun = 15;
constexpr double kSparksAbove = 24;
constexpr double kRollGravity = 0.55;

bool IsItem(const eng::Instance& inst) { return eng::IsA<Item>(inst); }

// A caught or loose item rising or falling straight, not thrown at anyone.
bool FliesStraightUpOrDown(const Item& item) {
  // The direction is compared exactly, so an item even slightly off the vertical counts as thrown.
  return !item.inHand && item.catchable && (item.direction == 90 || item.direction == 270);
}

void AbsorbEffects(const Attack& strike) {
  PlaySoundAtGain(sfx::kVehicleAbsorb, 0.1);
  eng::Create<Pow>(strike.x, strike.y);
  PartCircle(global.ps, strike.x, strike.y, global.starSparks, 4);
}

// The weapon an uppercut knocks off whole: uncatchable, flying straight up.
void DropWholeVehicle(const Vehicle& vehicle) {
  PogoStick& item = eng::Create<PogoStick>(vehicle.x, vehicle.y);
  item.ID = vehicle.dropItemId;
  item.uses = 1;
  item.SetSprite(vehicle.sprite);
  item.direction = 90;
  item.speed = kUppercutDropSpeed;
  item.catchable = false;
  item.ignorable = true;
  item.depthSwitch = true;
}

// A thrown item that a vehicle stopped pops straight up as a copy that no longer sticks.
void PopThrownCopy(Item& thrown) {
  ProjectileAxe& copy = eng::Create<ProjectileAxe>(thrown.x, thrown.y);
  copy.throwable = thrown.throwable;
  copy.SetSprite(thrown.sprite);
  copy.frame = thrown.frame;
  copy.direction = 90;
  copy.speed = kCopyRiseSpeed;
  copy.bounced = true;
  // Not even the stuck picture its first timer would pick: it must never stick.
  copy.stuckSprite = eng::kNoSprite;
  copy.timer[ProjectileAxe::kTimerStuckPicture] = -1;
  thrown.Destroy();
}

}  // namespace

void Vehicle::OnCreate() {
  Attack::OnCreate();
  isVehicle = true;
  dir = 1;
  groundY = global.groundPos;
  frameSpeed = 0.1;
  // The fill waits for the timer so that a `maxHp` or `dmgLevels` set after this call, by a
  // derived OnCreate or by the creator, still counts.
  timer[kTimerFill] = 1;
}

void Vehicle::OnTimer(int index) {
  if (index != kTimerFill) return;
  // `dmgLevels` must not be 0. With `maxHp` 5 and 3 levels a crack stage is worth about 1.67 hit
  // points.
  dmgPerLevel = maxHp / dmgLevels;
  hp = maxHp;
}

// The hitbox has its end timer switched off, so it would outlive the vehicle if it were not
// dropped here.
void Vehicle::OnDestroy() { VehicleDropHitbox(*this); }

void Vehicle::OnDraw() {
  if (!Ridden()) VehicleDraw(*this);
}

bool Vehicle::Ridden() const { return owner.get() != nullptr; }

std::optional<ShadowSpot> Vehicle::Shadow() const {
  const auto s = SizedShadowScale(groundY - y, size);
  if (!s) return std::nullopt;
  return ShadowSpot{x + dir * 6, global.ground + 4, *s, ShadowGroup::Vehicle};
}

void Vehicle::HashState(StateHasher& h) const {
  Attack::HashState(h);
  for (bool v : {dead, absorbHits, absorbFrontHits, passKb, uppercutUnhook, countAsEnemy, autonomous, knocksPlayer,
                 drawsChar, front, customDraw, drag, hitOthers, unhookDestroysHitbox, knockable}) {
    h.Value(v);
  }
  for (double v : {maxHp, hp, dmgPerLevel, kbMod, hookLen, hookDirBase, hookDir, hookAngle, hSpeed, vSpeed, size, groundY}) {
    h.Value(v);
  }
  for (int v : {dmgLevels, hitboxDelay, hitboxTimer, shake, god}) h.Value(v);
  h.Value(lastHitId);
  h.Text(dropItemId);
  // References go in as handle slots, since pointer values could differ between two equal runs.
  h.Value(owner.handle().slot);
  h.Value(lastOwner.handle().slot);
  h.Value(hitbox.handle().slot);
}

// Both ends must be set together: RigHookedToVehicle reads the rider's side, Ridden the vehicle's.
// Nothing here releases an earlier vehicle or rider, so both should be free beforehand.
void HookToVehicle(EnemyWolf& rider, Vehicle& vehicle) {
  vehicle.owner = rider;
  vehicle.lastOwner = rider;
  rider.vehicle = vehicle;
  rider.hookedToVehicle = true;
  if (RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(rider))) RigIdle(*body);
}

void ApplyHook(Vehicle& vehicle, EnemyWolf& rider) {
  if (vehicle.drag) {
    // With no tilt, `hookLen` 36 and `hookDir` 90, the rider ends up 36 px straight above the
    // vehicle.
    const double at = vehicle.angle + vehicle.hookDir;
    rider.x = vehicle.x + eng::LengthDirX(vehicle.hookLen, at);
    rider.y = vehicle.y + eng::LengthDirY(vehicle.hookLen, at);
    rider.angle = vehicle.angle + vehicle.hookAngle * vehicle.dir;
    rider.dir = vehicle.dir;
  } else {
    // Here the rider leads, so its tilt swings the vehicle around it; the vehicle's own angle and
    // `dir` are left alone.
    const double at = rider.angle + vehicle.hookDir;
    vehicle.x = rider.x + eng::LengthDirX(vehicle.hookLen, at);
    vehicle.y = rider.y + eng::LengthDirY(vehicle.hookLen, at);
  }
}

// The flag alone is not enough, because it stays set when a vehicle goes away without an unhook.
bool RigHookedToVehicle(const Enemy& rider) { return rider.hookedToVehicle && rider.vehicle.get(); }

void UnhookFromVehicle(Enemy& rider) {
  if (Vehicle* vehicle = rider.vehicle.get()) {
    Log(std::to_string(rider.Id()) + " UnhookFromVehicle");
    if (EnemyWolf* current = vehicle->owner.get()) {
      if (eng::IsA<VehicleBarrel>(*vehicle)) {
        current->stunTime = kBarrelRiderStun;
        // The rider is turned to the pig first, so that the knock against its facing carries it
        // away: a pig on the right gives `dir` 1 and a push of -6.
        if (const Player* pig = eng::Nearest<Player>(current->x, current->y)) current->dir = pig->x > current->x ? 1 : -1;
        RigKnockback(*current, -current->dir * kBarrelKnockAcross, kBarrelKnockUp);
      }
      if (RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(*current))) body->act = act::kIdle;
      current->angle = 0;
    }
    // Without an owner Ridden turns false, and OnDraw takes over the drawing that the rider did
    // until now. `lastOwner` stays, so the vehicle still knows whose it was.
    vehicle->owner.reset();
    vehicle->vSpeed = kRiderlessHop;
    vehicle->knockable = true;
    vehicle->visible = true;
    if (vehicle->unhookDestroysHitbox) VehicleDropHitbox(*vehicle);
  }
  rider.vehicle.reset();
  rider.hookedToVehicle = false;
}

bool VehicleAbsorbsHit(Enemy& enemy, Attack& strike) {
  if (enemy.Destroyed() || strike.Destroyed() || !RigHookedToVehicle(enemy)) return false;
  Vehicle& vehicle = *enemy.vehicle.get();
  Item* item = IsItem(strike) ? static_cast<Item*>(&strike) : nullptr;
  // These items are not taken by the vehicle at all; the caller goes on as if the enemy had none.
  if (item && (FliesStraightUpOrDown(*item) || (item->inHand && !item->damageEnemy) || item->broken)) return false;
  if (!vehicle.absorbHits) return false;
  // Facing opposite ways means head-on, such as a strike with `dir` -1 against a vehicle with
  // `dir` 1. It returns before any id is recorded, so the block costs nothing and leaves no trace.
  // Items skip this test.
  if (!vehicle.absorbFrontHits && !item && strike.dir != vehicle.dir) return true;
  // A strike that keeps touching over several frames has one id, so it costs hit points only once
  // but is still reported as taken.
  if (strike.strikeid != vehicle.lastHitId) {
    AbsorbEffects(strike);
    if (strike.idx == pose::kUppercut && vehicle.uppercutUnhook) {
      // The unhook comes first because it reaches the vehicle through the rider's link. The drop
      // may still read the vehicle's place and picture after Destroy, since removal waits until
      // the call is over.
      UnhookFromVehicle(enemy);
      vehicle.Destroy();
      DropWholeVehicle(vehicle);
    } else {
      // An item that is not throwable costs 2, everything else 1. A vehicle with 5 hit points goes
      // to 3, 1 and -1, so the third such item breaks it.
      vehicle.hp -= item && !item->throwable ? 2 : 1;
      Log("vehicle hp: " + std::to_string(static_cast<int>(vehicle.hp)));
      if (vehicle.hp <= 0) {
        vehicle.absorbHits = false;
        // Gives the rider a short guard as it loses its cover; BodyCore::OnFrame counts it down by
        // one a frame.
        enemy.ignoreHits = kBrokenRiderSafe;
        UnhookFromVehicle(enemy);
        vehicle.Destroy();
      }
    }
  }
  // The id is noted on the rider as well as the vehicle, so the swing that broke the vehicle is
  // also on record for the wolf. Each further contact restarts the timer.
  enemy.timer[EnemyWolf::kTimerHitIdClear] = kRiderHitGuard;
  enemy.lastHitId = strike.strikeid;
  vehicle.lastHitId = strike.strikeid;
  if (vehicle.passKb) {
    // Away from the pig as seen from the vehicle; the strike keeps its own side.
    EnemyKnockbackToward(enemy, strike, strike.isVehicle ? strike.dir : SideAwayFromPig(vehicle));
  }
  // This stays last because popping a copy destroys the item, which the steps above still read as
  // the strike.
  if (item && item->throwable) {
    PopThrownCopy(*item);
  } else if (item) {
    ProjectileShouldBreak(*item);
  }
  return true;
}

void VehicleHitsAnotherEnemy(Enemy& enemy, Vehicle& vehicle) {
  // A vehicle never knocks its own rider.
  if (enemy.vehicle.get() == &vehicle || !vehicle.hitOthers) return;
  if (!EnemyCanBeHitBy(enemy, vehicle)) return;
  enemy.lastHitId = vehicle.strikeid;
  EnemyKnockback(enemy, vehicle);
  PlaySoundAtGain(ChoosePunchSound(), 0.1);
  const eng::Shape& box = eng::TheWorld().ShapeOf(enemy);
  eng::Create<Pow>(enemy.x, box.minY - kSparksAbove);
  PartCircle(global.ps, enemy.x, box.minY - kSparksAbove, global.starSparks, 4);
  enemy.timer[EnemyWolf::kTimerHitIdClear] = kRiderHitGuard;
  UnhookFromVehicle(enemy);
  if (RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(enemy))) ClearWeaponHitboxes(*body);
  // Set after the unhook, which may just have given a barrel's rider 60 frames of stun and a knock
  // of its own; the values here replace them. With `dir` -1 and a roll of 3 the speed is -15.
  enemy.kb = enemy.hit = enemy.stun = true;
  enemy.kbSpeed = vehicle.dir * (kKnockedBaseSpeed + static_cast<double>(eng::IRandom(kKnockedSpeedSpread)));
  enemy.kbDir = vehicle.dir;
  enemy.hSpeed = enemy.kbSpeed;
  enemy.stunTime = kKnockedStun;
}

// The flight starts along the line from the strike to the vehicle, or from the pig when there is
// no strike. With neither, it starts from 90, straight up. A dead vehicle refuses further hits,
// and a parrot lets its bomb go before it is thrown.
bool VehicleGetsHit(const Player* pig, const eng::Instance* strike, Vehicle& vehicle) {
  if (vehicle.Destroyed() || vehicle.dead) return false;
  if (auto* parrot = dynamic_cast<VehicleParrot*>(&vehicle)) ParrotKnockedDown(*parrot);
  double away = 90;
  if (strike) {
    away = eng::PointDirection(strike->x, strike->y, vehicle.x, vehicle.y);
    if (eng::IsA<PlayerStrike>(*strike)) eng::Create<Pow>(strike->x, strike->y);
  } else if (pig) {
    away = eng::PointDirection(pig->x, pig->y, vehicle.x, vehicle.y);
  }
  vehicle.speed = kKnockedOffSpeed;
  vehicle.direction = away + kKnockedOffTurn * AngleDirection(away, 90);
  if (const Camera* camera = eng::First<Camera>()) vehicle.depth += camera->itemDropDepthFix;
  PlaySoundAtGain(ChoosePunchSound(), 0.2);
  eng::Create<Pow>(vehicle.x, vehicle.y);
  return true;
}

std::optional<int> VehicleCrackFrame(const Vehicle& vehicle) {
  // The added 1 brings each stage forward by one hit point. With `maxHp` 5 and 1.67 per level, 5
  // hit points give stage -0.4 and no crack, 4 and 3 give frame 0, 2 gives frame 1, and 1 gives
  // frame 2.
  const double damage = vehicle.maxHp + 1 - vehicle.hp;
  const double stage = damage / vehicle.dmgPerLevel - 1;
  if (damage <= 0 || stage < 0) return std::nullopt;
  return static_cast<int>(std::floor(stage));
}

void VehicleDraw(const Vehicle& vehicle) {
  if (vehicle.customDraw) return;
  vehicle.DrawSelf();
  if (eng::IsA<VehicleShield>(vehicle)) {
    if (const auto crack = VehicleCrackFrame(vehicle)) {
      eng::DrawSpriteExt(SpriteIfAny("sprite_shield_cracks"), *crack, vehicle.x, vehicle.y, vehicle.xscale,
                         vehicle.yscale, vehicle.angle, eng::kWhite, 1);
    }
  }
  // Drawn last so that the shade also covers the cracks.
  if (vehicle.Ridden() && vehicle.shadowTop != eng::kNoSprite) {
    eng::DrawSpriteExt(vehicle.shadowTop, 0, vehicle.x, vehicle.y, vehicle.xscale, vehicle.yscale, vehicle.angle,
                       eng::kWhite, 1);
  }
}

void ShieldSplode(Vehicle& shield) {
  const int d = SideAwayFromPig(shield);
  struct Piece {
    double vSpeed, grav, base, spread;
    bool inFront;
  };
  // The order matters, as each piece takes the next frame of the parts picture. The first rises at
  // 13 and drifts 2 px a frame plus a random part of up to 4.
  constexpr Piece kPieces[] = {{-13, 0.6, 2, 4, true}, {-12, 0.6, 2, 4, false}, {-11, 0.61, 1, 4, true}, {-10, 0.63, 1, 6, false}};
  const eng::SpriteId parts = SpriteIfAny("sprite_shield_parts");
  int frame = 0;
  for (const Piece& piece : kPieces) {
    WolfParts& part = eng::Create<WolfParts>(shield.x, shield.y);
    part.SetSprite(parts);
    // Holds the piece on its own picture instead of running through the others.
    part.frameSpeed = 0;
    part.frame = frame++;
    part.vSpeed = piece.vSpeed;
    part.grav = piece.grav;
    part.hSpeed = d * (piece.base + eng::Random(piece.spread));
    if (piece.inFront) part.depth = -999;
  }
}

int SideAwayFromPig(const eng::Instance& from) {
  const Player* pig = eng::Nearest<Player>(from.x, from.y);
  return pig && from.x < pig->x ? -1 : 1;
}

void VehicleKeepHitbox(Vehicle& vehicle, double hx, double hy) {
  if (EnemyStrike* box = vehicle.hitbox.get()) {
    box->x = hx;
    box->y = hy;
    return;
  }
  // The delay is set when a hitbox is made but runs only once that one is gone. With a delay of 60
  // the 60th call without a hitbox makes the next; a new vehicle, at 0, gets its first at once.
  if (vehicle.hitboxTimer > 0) vehicle.hitboxTimer -= 1;
  if (vehicle.hitboxTimer > 0) return;
  // A vehicle's hitbox lasts until it touches the pig or the vehicle drops it.
  EnemyStrike& box = eng::Create<EnemyStrike>(hx, hy);
  box.timer[EnemyStrike::kTimerEnd] = -1;
  vehicle.hitbox = box;
  vehicle.hitboxTimer = vehicle.hitboxDelay;
}

// The countdown is left as it stands, so a later VehicleKeepHitbox still waits out the delay.
// Without a hitbox this does nothing.
void VehicleDropHitbox(Vehicle& vehicle) {
  if (EnemyStrike* box = vehicle.hitbox.get()) box->Destroy();
  vehicle.hitbox.reset();
}

void VehicleRoll(Vehicle& vehicle, double speed) {
  vehicle.y += vehicle.vSpeed;
  vehicle.x += speed * vehicle.dir;
  // Resting exactly on the line still adds gravity, so `vSpeed` swings between 0 and 0.55 on the
  // ground and a zero there is no sure sign of standing. A hop at -6 climbs for 11 frames to 35.75
  // px.
  if (vehicle.y > vehicle.groundY) {
    vehicle.y = vehicle.groundY;
    vehicle.vSpeed = 0;
  } else {
    vehicle.vSpeed += kRollGravity;
  }
}
