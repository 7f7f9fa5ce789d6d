/*
 * Drives the one-sprite wolf and supplies the flight, fall and bite steps that other sprite wolves
 * reuse. Each frame it looks for its pig, then dances, moves or starts a bite, or sways while
 * waiting. FlyFallAndBite follows: it moves a flying or dead body, removes it below the room and
 * releases a bite that is due. Timers end the hit and stun states and rearm the bite. Vertical
 * speed is positive upward here, so it is subtracted from y.
 */
#include "combat/wolves/enemy_wolf.h"

#include <cmath>

#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/wolf_moves.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/effects/shadows.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr int kSpawnSway = 60, kOverlapSway = 30, kLandingSway = 10;  // frames
constexpr double kCrowdedPigDistance = 256;
constexpr double kBiteReach = 54;
constexpr int kBiteRearm = 10, kBiteRearmPigDead = 30;
constexpr int kWallMargin = 32;
constexpr double kLeavesAbove = 64;
constexpr int kFrameSway = 9, kFrameBite = 12, kFrameBiteLanded = 13, kFrameBeheaded = 14;
constexpr double kHatReach = 5, kStuckReach = 32;
}  // namespace

void EnemyWolf::OnCreate() {
  // Must come first: the base sets hp to 1, which is raised to 5 below.
  Enemy::OnCreate();
  canBeBeheaded = true;
  hp = 5;
  hSpeed = 3;
  canDrop = true;
  frameSpeed = 0.1;
  baseGroundPos = global.groundPos - 6;
  gY = baseGroundPos;
  y = gY;
  SetSprite(SpriteIfAny("sprite_w_basic"));
  const Config* config = ConfigInstance();
  // Tested after the position and sprite are set, since both decide what the wolf overlaps.
  if (config && config->spreadSpaws && OverlapsStandingPlainWolf(*this)) waiting = kSpawnSway;
}

PigSpot PigSpotFor(const Enemy& wolf) {
  if (const Player* pig = wolf.pig.get()) return {pig->x, pig->y};
  const eng::World& world = eng::TheWorld();
  return {world.SceneWidth() / 2, world.SceneHeight() / 2};
}

// A wolf keeps the pig it has even when another comes nearer. The distance is horizontal only, and
// without a pig it keeps its last value.
Player* LookAtPig(EnemyWolf& wolf) {
  if (!wolf.pig.get()) {
    if (Player* nearest = eng::Nearest<Player>(wolf.x, wolf.y)) wolf.pig = *nearest;
  }
  Player* pig = wolf.pig.get();
  if (pig) wolf.distToPlayer = std::abs(pig->x - wolf.x);
  return pig;
}

// Only exact EnemyWolf objects count, not derived kinds, and only those with no wait left. Of two
// overlapping wolves, one that already waits therefore does not hold up the other.
bool OverlapsStandingPlainWolf(EnemyWolf& wolf) {
  bool found = false;
  eng::TheWorld().ForEachOverlapping<EnemyWolf>(wolf, [&](EnemyWolf& other) {
    found = found || (eng::IsExactly<EnemyWolf>(other) && other.waiting == 0);
  });
  return found;
}

void FlyFromBlow(EnemyWolf& wolf, bool stopAtWalls) {
  wolf.y -= wolf.vSpeed;
  wolf.x += wolf.kbSpeed;
  const double width = eng::TheWorld().SceneWidth();
  // Only a wolf moving toward a wall is stopped, so one struck beside the wall can still fly back
  // inward. With both speeds zeroed it then drops straight down.
  const bool atWall = (wolf.kbSpeed > 0 && wolf.x > width - kWallMargin) || (wolf.kbSpeed < 0 && wolf.x < kWallMargin);
  if (stopAtWalls && atWall) {
    wolf.vSpeed = 0;
    wolf.kbSpeed = 0;
    wolf.kbAngle = 0;
    PlaySoundAtGain(sfx::kPunch1, 0.1);
  }
  // Half gravity stretches the flight: with grav 1, a vSpeed of 8 lifts the wolf 8 px, then 7.5,
  // then 7, until it turns negative and the wolf falls.
  wolf.vSpeed -= wolf.grav * 0.5;
  wolf.angle += wolf.kbAngle;
}

void FallDead(EnemyWolf& wolf, double gravity) {
  wolf.depth = wolf.deadDepth;
  wolf.y -= wolf.vSpeed;
  wolf.x += wolf.kbSpeed;
  wolf.vSpeed -= gravity;
  wolf.angle += wolf.deadRotAngle;
}

void ShowDeadBody(EnemyWolf& wolf) {
  if (wolf.beheaded) {
    wolf.SetSprite(SpriteIfAny("sprite_w_basic"));
    wolf.frame = kFrameBeheaded;
  } else {
    wolf.SetSprite(SpriteIfAny("sprite_wolf_dead"));
    wolf.frame = FamilySafe() ? 1 : 0;
  }
  // The frame chosen above is a still picture, so the animation has to stop or it would run on to
  // other frames.
  wolf.frameSpeed = 0;
}

void FallOutOfRoom(EnemyWolf& wolf) {
  const double height = eng::TheWorld().SceneHeight();
  // In a room 1080 high the leaves drop once the dead wolf is below 1016, and any wolf, dead or
  // not, is removed below 1080.
  if (wolf.dead && !wolf.leaves && wolf.y > height - kLeavesAbove) {
    wolf.leaves = true;
    DropLeaves(wolf.x);
  }
  if (wolf.y > height) wolf.Destroy();
}

void LandFromFlight(EnemyWolf& wolf) {
  LandingDust(wolf.x, global.ground - 32);
  AddBloodDecal(wolf.x - wolf.dir * static_cast<double>(eng::IRandom(48)),
                global.ground - 24 + static_cast<double>(eng::IRandom(32)));
  PlaySoundAtGain(sfx::kHeavyLanding, 0.2);
  wolf.vSpeed = 0;
  wolf.y = wolf.gY;
  wolf.knockBack = false;
}

void StartBite(EnemyWolf& wolf) {
  wolf.walking = false;
  wolf.running = false;
  wolf.attack = true;
  wolf.canStrike = true;
  wolf.frame = kFrameBite;
  wolf.frameSpeed = wolf.attackImageSpeed;
}

void BiteWhenReady(EnemyWolf& wolf) {
  const Player* pig = wolf.pig.get();
  // The bite comes out only after frame 13 has passed, so the wind-up that begins at frame 12
  // gives the pig time to react.
  if (!pig || !wolf.attack || wolf.frame <= kFrameBiteLanded || !wolf.canStrike) return;
  // Clearing canStrike limits the wind-up to one bite. The pose then holds, with frameSpeed at 0,
  // until kTimerBiteReady sets canStrike again and rewinds to frame 12 if the wolf is still
  // attacking.
  wolf.canStrike = false;
  wolf.timer[EnemyWolf::kTimerBiteReady] = pig->dead ? kBiteRearmPigDead : kBiteRearm;
  EnemyStrike& bite = eng::Create<EnemyStrike>(wolf.x + kBiteReach * wolf.dir, wolf.y + eng::Random(24));
  bite.owner = wolf;
  wolf.frameSpeed = 0;
}

namespace {

void Sway(EnemyWolf& wolf, const Player* pig) {
  wolf.waiting -= 1;
  wolf.angle = 2 * std::sin(wolf.step * 0.1);
  wolf.frame = kFrameSway;
  // The checks below run on the last frame of the wait, and only with a living pig; without one
  // the wait simply ends and stun stays as it is.
  if (wolf.waiting != 0 || !pig || pig->dead) return;
  wolf.stun = false;
  // A wolf still standing in another waits 30 frames more, but only while the pig is over 256 px
  // away; closer than that it goes in regardless.
  if (OverlapsStandingPlainWolf(wolf) && eng::PointDistance(wolf.x, wolf.y, pig->x, pig->y) > kCrowdedPigDistance) {
    wolf.waiting = kOverlapSway;
  }
}

void Land(EnemyWolf& wolf) {
  LandFromFlight(wolf);
  // Beyond 96 px the wolf sets off again, walking if it can still throw and running if not.
  // Nearer, its walking and running flags stay as they were.
  if (wolf.pig.get() && wolf.distToPlayer > 96) {
    wolf.frameSpeed = 0.1;
    wolf.walking = wolf.canThrow;
    wolf.running = !wolf.canThrow;
  }
  wolf.timer[EnemyWolf::kTimerHitEnd] = kLandingSway;
  wolf.timer[EnemyWolf::kTimerStunEnd] = kLandingSway;
  wolf.angle = 0;
  wolf.waiting = kLandingSway;
}

}  // namespace

void EnemyWolf::OnFrame() {
  Player* target = LookAtPig(*this);
  step += 1;
  if (dance) {
    frameSpeed = 0.1;
  } else if (!dead && !knockBack && waiting <= 0) {
    // Without a pig there is nothing to walk to, face or bite.
    if (target) {
      // When the move reports false and no bite is under way, the wolf bites; the attack test
      // keeps a running wind-up from restarting every frame.
      if (!WolfMoveToPlayer(*this) && !attack) StartBite(*this);
      WolfPrepareToDraw(*this);
    }
  } else if (waiting > 0) {
    Sway(*this, target);
  }
  FlyFallAndBite(*this, grav * 0.7, Land);
}

void FlyFallAndBite(EnemyWolf& wolf, double deadGravity, void (*land)(EnemyWolf&)) {
  if (wolf.dead || wolf.knockBack) {
    wolf.attack = false;
    // Knock-back takes priority over death: a wolf killed in flight keeps flying, and because a
    // dead one never lands, it drops on through the ground and out of the room.
    if (wolf.knockBack) {
      FlyFromBlow(wolf, true);
      if (wolf.y > wolf.gY && !wolf.dead) land(wolf);
    } else {
      FallDead(wolf, deadGravity);
    }
    if (wolf.dead) ShowDeadBody(wolf);
  }
  FallOutOfRoom(wolf);
  // The wolf may just have been destroyed by the fall, and must not leave a bite behind.
  if (!wolf.Destroyed()) BiteWhenReady(wolf);
}

void EnemyWolf::OnTimer(int index) {
  switch (index) {
    case kTimerAxeWatch: {
      const ProjectileAxe* axe = ax.get();
      const Player* target = pig.get();
      // True while the axe has not yet reached the pig. Facing left with the pig at 300, an axe at
      // 500 is still ahead and is checked again in 30 frames; once it is past or gone, the wolf
      // starts running.
      const bool ahead = axe && target && (dir == -1 ? axe->x > target->x : axe->x < target->x);
      if (ahead && !throwing) {
        frame = 6;
        timer[kTimerAxeWatch] = 30;
      } else {
        running = true;
      }
      break;
    }
    case kTimerHitEnd: hit = false; break;
    case kTimerStunEnd: stun = false; break;
    case kTimerBiteReady:
      canStrike = true;
      if (attack) {
        frame = kFrameBite;
        frameSpeed = attackImageSpeed;
      }
      break;
    case kTimerHitIdClear:
      // Both guards go together, so the same strike id or swung weapon can hit this wolf again.
      lastHitId = kNoStrikeId;
      lastWeapon.reset();
      break;
    case kTimerHitCodeClear: lastHitIndex = kNoStrikeCode; break;
    default: break;
  }
}

void EnemyWolf::OnDraw() {
  DrawSelf();
  if (hat != -1) {
    // At angle 0 this gives 105 degrees facing right and 75 facing left, mirror images about
    // straight up. A wolf wearing a hat does not show a stuck item.
    const double at = dir == 1 ? angle + 105 : 75 - angle;
    eng::DrawSpriteExt(SpriteIfAny("sprite_hats"), hat, x + eng::LengthDirX(kHatReach, at), y + eng::LengthDirY(kHatReach, at),
                       xscale, yscale, angle + 5 * dir, eng::kWhite, 1);
  } else if (stuckProjectile != eng::kNoSprite) {
    const double at = angle + 90 - 10 * dir;
    eng::DrawSpriteExt(stuckProjectile, 1, x + eng::LengthDirX(kStuckReach, at), y + eng::LengthDirY(kStuckReach, at),
                       stuckXScale, stuckYScale, stuckAngleFix + angle, eng::kWhite, 1);
  }
}

std::optional<ShadowSpot> EnemyWolf::Shadow() const { return ShadowOfSize(false); }

std::optional<ShadowSpot> EnemyWolf::ShadowOfSize(bool small) const {
  // The scale depends on the height above the ground line; when there is no scale, no shadow is
  // drawn.
  const auto s = WolfShadowScale(global.groundPos - y, small);
  if (!s) return std::nullopt;
  return ShadowSpot{x, global.ground + 4, *s};
}

void EnemyWolf::HashState(StateHasher& h) const {
  Enemy::HashState(h);
  for (bool v : {onStick, hookedToPlayer, walking, running, throwing, attack, canThrow, canStrike}) h.Value(v);
  for (double v : {attackDistance, rangedDistance, distToPlayer, hSpeedRun, grav, gY}) h.Value(v);
  h.Value(ax.handle().slot);
}
