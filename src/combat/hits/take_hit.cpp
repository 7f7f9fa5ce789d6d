/*
 * Carries a blow through a sprite wolf, from damage to what falls off it. A living wolf first
 * loses hit points by strike code, then gets the reaction of its kind, and only then is killed or
 * flung by the row of the code. Shedding, unhooking and the knock off a wrecking ball follow for
 * dead wolves too. The order matters because the kind's reaction can already kill the wolf or take
 * it off its stick, and later steps read that.
 */
#include "combat/hits/take_hit.h"

#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/hits/drops.h"
#include "combat/hits/knockback_rows.h"
#include "combat/items/item_kinds.h"
#include "combat/pig/combo.h"
#include "combat/pig/kills.h"
#include "combat/pig/player.h"
#include "combat/vehicles/firework.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/firework_buddy.h"
#include "combat/wolves/hugging_wolf.h"
#include "combat/wolves/pogo_wolf.h"
#include "combat/wolves/wrecking_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/settings/settings_file.h"
#include "core/helpers/sprite_lookup.h"
#include "progress/fight_stats.h"

namespace {

constexpr int kNoBiteAfterHit = 10;
constexpr double kHeavyDamage = 8;  // rockets and swung weapons
constexpr double kStickSpeed = 12;

double Whole(int n) { return static_cast<double>(eng::IRandom(n)); }

// Only a flying item brings its own damage; the other codes take a fixed amount. A rocket takes 8
// whatever blow.dmg says.
void Damage(EnemyWolf& wolf, const Blow& blow) {
  switch (blow.code) {
    case strike::kFlyingItem:
      wolf.hp -= blow.dmg;
      PlaySound(sfx::kCrack);
      DropHat(wolf);
      break;
    case strike::kRocket:
    case strike::kMeleeWeapon:
      wolf.hp -= kHeavyDamage;
      PlaySoundAtGain(ChoosePunchSound(), 0.2);
      break;
    case strike::kThrownHugger:
      wolf.hp -= 1;
      PlaySound(sfx::kCrack);
      break;
    default:
      PlaySoundAtGain(ChoosePunchSound(), 0.2);
      wolf.hp -= 1;
      break;
  }
}

// A rocket rider struck off dies at once, and its rocket spins away.
void StrikeOffRocket(FireworkBuddy& rider, int side) {
  rider.kbSpeed = 6 * side;
  rider.vSpeed = 4;
  rider.kbAngle = -10 * side;
  // The rocket is reached through hookTo, so it has to be deflected before the reference is reset
  // below.
  if (Firework* rocket = rider.hookTo.get()) rocket->Deflect();
  AddKill();
  RunStatIncrease("stat_total_kills");
  // Counted here, where a blow kills it, not when a rocket's end takes it down unhit.
  EnemyWasKilled(rider);
  PlaySoundAtGain(ChooseRawrSound(), 0.15);
  rider.hookTo.reset();
  // Being dead already keeps StrikeLiving from running KillByBlow as well, which would count this
  // kill twice.
  rider.dead = true;
}

// What the hugging, the pogo and the rocket wolf do on any blow while alive.
void KindCases(EnemyWolf& wolf, int side) {
  if (auto* hugger = dynamic_cast<EnemyWolfRat*>(&wolf)) {
    HuggerLetsGo(*hugger);
    hugger->knockBack = true;
    hugger->wantsToAttack = false;
    // A thrown hugger keeps the speeds of its throw.
    if (!hugger->thrown) {
      hugger->kbSpeed = 6 * side;
      hugger->vSpeed = 4;
      hugger->kbAngle = -10 * side;
    }
  } else if (auto* pogo = dynamic_cast<EnemyWolfPogo*>(&wolf); pogo && pogo->onStick) {
    KnockOffStick(*pogo, side);
  } else if (auto* rider = dynamic_cast<FireworkBuddy*>(&wolf)) {
    StrikeOffRocket(*rider, side);
  }
}

// Runs after KillByBlow has set the ordinary fall and replaces it: for side 1 the sideways speed
// goes from 4 to 3, the rise from 12 to 6 and the turn from -5 to -2.
void Behead(EnemyWolf& wolf, const Blow& blow, int side) {
  if (!wolf.canBeBeheaded) return;
  if (blow.code != pose::kAirKick && blow.code != pose::kUppercut) return;
  wolf.knockBack = false;
  wolf.kbSpeed = 3 * side;
  wolf.kbAngle = -2 * side;
  wolf.vSpeed = 6;
  wolf.angle = 20 * side;
  if (blow.code == pose::kUppercut) {
    EnemyPopHead(wolf, 90);
    return;
  }
  // The head follows the striking pig's strike; with that pig gone, the blow.
  const Player* striker = blow.striker.get();
  const int headSide = striker ? striker->strikeDir : side;
  EnemyPopHead(wolf, headSide == 1 ? 0 : 180);
}

}  // namespace

void KillByBlow(EnemyWolf& wolf, const Blow& blow, int side, bool mayBehead) {
  AddKill();
  RunStatIncrease("stat_total_kills");
  EnemyWasKilled(wolf);
  PlaySoundAtGain(eng::IsA<EnemyWolfRat>(wolf) ? sfx::kHuggerKilled : ChooseRawrSound(), 0.15);
  wolf.dead = true;
  wolf.vSpeed = 12;
  wolf.frame = 8;
  wolf.frameSpeed = 0;
  wolf.kbSpeed = 4 * side;
  wolf.kbAngle = -5 * side;
  // The fall values above are defaults; a beheading and then an explosion write over them, so both
  // must come later.
  if (mayBehead) Behead(wolf, blow, side);
  if (blow.code == strike::kMeleeWeapon) RunStatIncrease("stat_weapon_kills");
  if (blow.code == strike::kFlyingItem) {
    RunStatIncrease("stat_projectile_kills");
    if (blow.sheet != eng::kNoSprite && blow.sheet == SpriteIfAny("sprite_hat_drops")) RunStatIncrease("stat_hat_kills");
    if (blow.severedHead) RunStatIncrease("stat_head_kills");
  }
  if (blow.explosive) {
    wolf.vSpeed = 20;
    wolf.kbSpeed = 10;
    wolf.visible = false;
    EnemyExplode(wolf);
    if (blow.code == strike::kRocket) RunStatIncrease("stat_rocket_kills");
  }
}

namespace {

void StrikeLiving(EnemyWolf& wolf, const Blow& blow, int side) {
  CameraShake(10);
  ComboAddHit();
  wolf.deadRotAngle = side == -1 ? 8 : -8;
  eng::World& world = eng::TheWorld();
  const eng::Shape& box = world.ShapeOf(wolf);
  eng::Create<Pow>(wolf.dir == 1 ? box.maxX : box.minX, blow.y);
  AddBloodDecal(blow.x + 24 * side + Whole(36), global.ground - 12 + Whole(24));
  AddBloodDecal(blow.x + 32 * side + Whole(64), global.ground - 24 + Whole(24));
  Damage(wolf, blow);
  KindCases(wolf, side);
  wolf.canStrike = false;
  wolf.timer[EnemyWolf::kTimerBiteReady] = kNoBiteAfterHit;
  const bool leftOfPig = side == -1;
  SplatBloodParticles(blow.x, blow.y, leftOfPig ? 1 : -1, 45, 135, 24);
  // A rocket rider killed just above still takes the row of its strike code.
  const SpriteKnockbackRow& row = SpriteKnockbackRowFor(blow.code);
  // KindCases may have killed the wolf by now, so `dead` is tested apart from `hp`. A rider struck
  // off with hit points left is flung only by a row that names its code; the catch-all row is
  // skipped for it.
  if (wolf.hp <= 0) {
    if (!wolf.dead) KillByBlow(wolf, blow, side, ShowBeheadings());
  } else if (!wolf.dead || !row.codes.empty()) {
    ApplySpriteKnockback(wolf, row, side);
  }
}

}  // namespace

void EnemyTakesHit(EnemyWolf& wolf, const Blow& blow) {
  if (auto* body = dynamic_cast<BodyCore*>(&wolf)) {
    EnemyTakesCoreHit(*body, blow);
    return;
  }
  // A blow exactly at the pig's x counts as the right side.
  const int side = blow.x < PigXFor(wolf) ? -1 : 1;
  // Taken before the blow, since the test below needs to know whether this very blow knocked the
  // wolf off its stick.
  const bool wasOnStick = wolf.onStick;
  if (!wolf.dead) StrikeLiving(wolf, blow, side);
  if (wasOnStick && !wolf.onStick) {
    ShedItem<PogoStick>(DropSpotX(wolf, side), wolf.y, kStickSpeed);
    // Raised only after StrikeLiving, so the row of this blow has already made its choice about
    // the carried axe without it.
    wolf.canDrop = true;
  }
  if (wolf.hookedToVehicle && wolf.vehicle.get()) UnhookFromVehicle(wolf);
  PopStuckItem(wolf, side);
  if (auto* ballRider = dynamic_cast<EnemyWreckingWolf*>(&wolf)) KnockOffWreckingBall(*ballRider);
}
