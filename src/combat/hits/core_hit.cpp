/*
 * Resolves one blow on a jointed wolf. EnemyTakesCoreHit first stops the wolf's own attack, then
 * StrikeLiving takes the blow through armour, damage, a possible kill and the flight that the
 * strike code picks from a table. The order matters: armour decides how much damage is left, and
 * the flight is set after the kill so that its speeds are the ones that last. Whether the wolf is
 * dead is read again afterwards, so one killed by this very blow drops its weapon at once. A wolf
 * already dead skips StrikeLiving but still goes through the rest.
 */
#include "combat/hits/core_hit.h"

#include <cmath>
#include <vector>

#include "combat/hits/blow.h"
#include "combat/hits/drops.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/combo.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "combat/rig/acts.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/body_core.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/screen/camera.h"
#include "core/settings/settings_file.h"
#include "progress/achievements.h"

namespace {

constexpr int kNoBiteAfterHit = 10;
constexpr int kWigHat = 9;
constexpr int kStandHitFrames = 20, kStandStunFrames = 5;
constexpr double kUnhookedByItemFling = 1.3;

double Whole(int n) { return static_cast<double>(eng::IRandom(n)); }

// How a rig wolf is flung by a strike code (vertical speed counts down). Speeds across and
// turns are given for a blow to the right and mirrored by the side.
struct RigRow {
  enum class Kind { Fling, Heavy, Stand };  // flung; a heavy weapon's stagger; standing hit
  // Level leaves the body's angle alone; the other two turn it along the line to the pig, and the
  // mirrored one also sets which way it faces.
  enum class Tilt { Level, TowardPig, TowardPigMirrored };
  std::vector<int> codes;  // empty: every code without a row of its own
  Kind kind = Kind::Fling;
  double vSpeed = 0, vSpeedRandom = 0;
  double kbSpeed = 0, kbSpeedRandom = 0;
  double kbAngle = 0;
  int stun = 10;
  int frame = -1;  // -1 keeps the frame
  Tilt tilt = Tilt::Level;
  bool dropsHat = false;
  int ignoreHits = 0;  // hits refused for this many frames
};

const std::vector<RigRow>& Rows() {
  using K = RigRow::Kind;
  using T = RigRow::Tilt;
  // Values follow the order of RigRow's fields, and those left out keep their defaults. The row
  // without codes must stay last, because RowFor falls back to the last one.
  static const std::vector<RigRow> rows = {
      {{strike::kFlyingItem}, K::Fling, -8, 0, 4, 0, -10, 20, -1, T::Level, false, 10},
      {{pose::kUppercut}, K::Fling, -16, 0, 0.7, 0, -10, 30, -1, T::Level, true},
      {{pose::kCombo3}, K::Fling, -9, 2, 2, 0, -10, 20},
      {{pose::kUpStrike}, K::Fling, -14, 0, 2, 0, -10, 20},
      {{pose::kDoubleDuckStrike}, K::Fling, -6, 0, 6, 2, -8, 20},
      {{pose::kTurnedFirst, pose::kTurnedFourth}, K::Fling, -5, 0, 8, 0, 0, 20, 11, T::TowardPigMirrored},
      {{pose::kTurnedThird, pose::kSlamLanding}, K::Fling, -4, 0, 8, 0, 0, 10, 11, T::TowardPig},
      {{pose::kAirKick, pose::kDoubleAirKick, pose::kFlip}, K::Fling, -5, 0, 16, 0, 0, 40, 11, T::Level, true},
      {{strike::kRocket, strike::kMeleeWeapon}, K::Heavy, -4, 0, 2, 0, 0, 40},
      {{}, K::Stand, -2, 0, 2, 0, 0, 10},
  };
  return rows;
}

const RigRow& RowFor(int code) {
  const std::vector<RigRow>& rows = Rows();
  for (const RigRow& row : rows) {
    for (int c : row.codes) {
      if (c == code) return row;
    }
  }
  return rows.back();
}

// The row's flight; it overrides a kill's speeds. The stun time it gives.
int Fling(BodyCore& body, const RigRow& row, int side) {
  using K = RigRow::Kind;
  if (row.kind == K::Fling) {
    body.knockBack = true;
    body.hit = true;
    body.stun = true;
    body.frameSpeed = 0;
  } else if (row.kind == K::Heavy) {
    body.stun = true;
  } else if (!body.dead) {
    body.hit = true;
    body.timer[EnemyWolf::kTimerHitEnd] = kStandHitFrames;
    body.timer[EnemyWolf::kTimerStunEnd] = kStandStunFrames;
  }
  if (row.frame != -1) body.frame = row.frame;
  // The random part counts downward and so weakens the lift: kCombo3 gives -9 plus up to 2,
  // between -9 and -7.
  body.vSpeed = row.vSpeed + (row.vSpeedRandom > 0 ? eng::Random(row.vSpeedRandom) : 0);
  // The random part of the speed across points right whatever the side.
  body.kbSpeed = row.kbSpeed * side + (row.kbSpeedRandom > 0 ? eng::Random(row.kbSpeedRandom) : 0);
  body.kbAngle = row.kbAngle * side;
  if (row.kind == K::Heavy) {
    body.vSpeed -= Whole(1);
    // Replaces the speed set above. Here the random part is added before mirroring, so it does
    // follow the side: 2 plus up to 1 becomes -2 to -3 for a blow to the left.
    body.kbSpeed = (row.kbSpeed + Whole(1)) * side;
  }
  // Heavy and standing rows have no turn of their own, so a dead body gets one here.
  if (row.kind != K::Fling && body.dead) body.kbAngle = -5 * side;
  if (row.tilt != RigRow::Tilt::Level) {
    const PigSpot pig = PigSpotFor(body);
    // The half turn keeps the body upright for either side. With the pig level on the left and a
    // blow to the right, 180 + 180 is a full turn; with the pig on the right and a blow to the
    // left, the angle is 0.
    body.angle = eng::PointDirection(body.x, body.y, pig.x, pig.y) + (side == 1 ? 180 : 0);
    if (row.tilt == RigRow::Tilt::TowardPigMirrored) body.xscale = side == -1 ? 1 : -1;
  }
  if (row.dropsHat) DropHat(body);
  // Written only when the row has a value, so other blows do not cut short a count still running.
  if (row.ignoreHits > 0) body.ignoreHits = row.ignoreHits;
  return row.stun;
}

// Armour takes the blow: sparks and a clang; what is left of the damage.
double Armour(BodyCore& body, const Blow& blow, int side, bool headHit, double damage, bool& blood) {
  PlaySound(sfx::kClang);
  // The damage is cut to a whole number before it wears the armour: 1.5 to the head takes 1 + 1 =
  // 2 points.
  body.shield -= static_cast<int>(damage) + (headHit ? 1 : 0);
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  particles.Emit(global.psBack, global.sparks, blow.x, blow.y, 12);
  particles.Emit(global.ps, global.sparks, blow.x + 24 * side, blow.y, 12);
  // The blow that breaks the armour passes on half its damage. The hat can fall now, as DropHat
  // refuses while a shield is left.
  if (body.shield <= 0) {
    body.shield = 0;
    body.kbMod = 1;
    DropHat(body);
    return damage / 2;
  }
  // Armour that holds returns 0, which makes the caller skip the loss of hp, the blood and the
  // unhooking from a vehicle.
  body.kbWithDamage = false;
  blood = false;
  return 0;
}

int Damage(BodyCore& body, const Blow& blow, double damage, int stun) {
  body.kbWithDamage = true;
  // Only thrown items, rockets and melee weapons take the damage figure off the hp. Any other code
  // costs exactly 1, even when breaking armour has halved the figure.
  switch (blow.code) {
    case strike::kFlyingItem:
      body.hp -= damage;
      PlaySound(sfx::kCrack);
      DropHat(body);
      return 30;
    case strike::kRocket:
    case strike::kMeleeWeapon:
      body.hp -= damage;
      PlaySoundAtGain(ChoosePunchSound(), 0.2);
      return 40;
    case strike::kThrownHugger:
      body.hp -= 1;
      PlaySound(sfx::kCrack);
      return stun;
    default:
      PlaySoundAtGain(ChoosePunchSound(), 0.2);
      body.hp -= 1;
      return stun;
  }
}

void Kill(BodyCore& body, const Blow& blow, int side) {
  KillByBlow(body, blow, side, !FamilySafe());
  // The picture is checked against kNoSprite first, so that a blow without one cannot match a
  // sheet that was not found.
  const bool hatKill = blow.code == strike::kFlyingItem && blow.sheet != eng::kNoSprite &&
                       blow.sheet == SpriteIfAny("sprite_hat_drops");
  if (hatKill && blow.frame == kWigHat) Achieve("a_wig_kill");
  // Killed by its own poke ball, kicked back.
  if (blow.sheet != eng::kNoSprite && blow.sheet == SpriteIfAny("sprite_rig_pokeball") && blow.kickedBy.get() == &body) {
    Achieve("a_pokeball");
  }
  // Makes sure the body goes up: a speed of 0 becomes -5, less up to 2 more. Fling soon sets the
  // speed anew, but the shift in height stays.
  if (body.vSpeed >= 0) body.vSpeed = -5;
  body.vSpeed -= Whole(2);
  body.y += body.vSpeed;
}

void StrikeLiving(BodyCore& body, const Blow& blow, int side, bool headHit) {
  double damage = blow.dmg;
  int stun = 10;
  bool blood = true;
  if (body.shield > 0) damage = Armour(body, blow, side, headHit, damage, blood);
  // The shake, the combo count and the pow come with armoured hits too.
  body.kb = true;
  CameraShake(10);
  ComboAddHit();
  eng::Create<Pow>(blow.x, blow.y);
  if (blood) {
    AddBloodDecal(blow.x + 24 * side + Whole(48), global.ground - 24 + Whole(24));
    AddBloodDecal(blow.x + 32 * side + Whole(64), global.ground - 24 + Whole(24));
  }
  bool unhooked = false;
  // A rider whose armour holds stays on its vehicle.
  if (damage > 0 && body.hookedToVehicle) {
    UnhookFromVehicle(body);
    unhooked = true;
  }
  if (damage > 0) stun = Damage(body, blow, damage, stun);
  body.canStrike = false;
  body.timer[EnemyWolf::kTimerBiteReady] = kNoBiteAfterHit;
  if (blood) SplatBloodParticles(blow.x, blow.y, side, 45, 125, 24);
  if (body.hp <= 0) {
    body.hp = 0;
    if (!body.dead) Kill(body, blow, side);
  }
  stun = Fling(body, RowFor(blow.code), side);
  // A thrown item that knocks a rider off flings it further.
  if (unhooked && blow.code == strike::kFlyingItem) {
    body.act = act::kIdle;
    // The thrown item's row gives 4 across, so this makes it 5.2; it has to come before hSpeed is
    // copied below.
    body.kbSpeed *= kUnhookedByItemFling;
  }
  if (body.vSpeed < 0) body.y += body.vSpeed;
  // Rounds up to whole frames: 10 with a kbMod of 0.75 gives 8. The epsilon keeps a product a hair
  // above a whole number from gaining a frame.
  body.stunTime = static_cast<int>(std::ceil(stun * body.kbMod - eng::kEpsilon));
  body.hSpeed = body.kbSpeed;
  body.kbDir = side;
}

int BruiseFrame(double hp) {
  if (hp <= 0) return 4;
  if (hp > 3) return 0;
  // The face worsens over the last three points: hp 3 gives frame 1, 2.5 gives 2 and 0.5 gives 4,
  // the same as a dead wolf's.
  return 4 - static_cast<int>(hp);
}

}  // namespace

void EnemyTakesCoreHit(BodyCore& body, const Blow& blow, bool headHit) {
  const int side = blow.dir;
  body.kbAngle = 0;
  // Done for every blow, so a wolf struck in mid-attack cannot still hurt with its weapon.
  ClearWeaponHitboxes(body);
  RigCancelHandMoves(body);
  if (!body.dead) StrikeLiving(body, blow, side, headHit);
  if (body.dead) DropWeapon(body, side);
  if (!FamilySafe()) {
    if (BodyHead* head = body.rig.head.get()) head->frame = BruiseFrame(body.hp);
  }
  // Comes last because the item's height depends on the angle the flight may have set, and its
  // speed on whether the wolf is now dead.
  PopStuckItem(body, side);
}
