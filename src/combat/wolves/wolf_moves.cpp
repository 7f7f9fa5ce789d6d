/*
 * Moves a sprite wolf one frame at a time and picks its animation frame and tilt. On foot,
 * WolfMoveToPlayer goes first and settles the walking, running, throwing and attack flags, and
 * WolfPrepareToDraw then turns those flags into frames and releases the axe. The two hopping moves
 * do both jobs themselves and carry their own gravity, taking off again whenever y reaches gY.
 */
#include "combat/wolves/wolf_moves.h"

#include <cmath>

#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy_wolf.h"

namespace {
constexpr int kFrameWalkLast = 3, kFrameThrow = 4, kFrameRun = 6, kFrameRunLast = 9, kFrameBite = 12;
constexpr int kFrameBiteLast = 14;
constexpr double kWrap = 0.8;  // a cycle wraps once its last frame is this far on
constexpr double kAxeForward = 24, kAxeUp = 48, kAxeSpeed = 7;
constexpr int kAxeWatchAfterThrow = 10;

bool Passed(const EnemyWolf& wolf, double pigX) { return wolf.dir == 1 ? wolf.x >= pigX : wolf.x <= pigX; }

void ReleaseAxe(EnemyWolf& wolf) {
  wolf.throwing = false;
  // Facing left mirrors the throw: the axe starts at x - 24 instead of x + 24 and flies at 180
  // degrees instead of 0.
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(wolf.x + kAxeForward * wolf.dir, wolf.y - kAxeUp);
  axe.enemyThrow = true;
  axe.speed = kAxeSpeed;
  axe.angle = 90;
  axe.xscale = wolf.dir;
  axe.direction = wolf.dir == 1 ? 0 : 180;
  wolf.ax = axe;
  wolf.frameSpeed = 0;
  wolf.timer[EnemyWolf::kTimerAxeWatch] = kAxeWatchAfterThrow;
}
}  // namespace

bool WolfMoveToPlayer(EnemyWolf& wolf) {
  if (wolf.hit) return true;
  // Running is tried before walking and has its own stopping distance, so a wolf with both flags
  // set runs up to attackDistance.
  if (wolf.running && wolf.distToPlayer > wolf.attackDistance) {
    wolf.attack = false;
    wolf.x += wolf.hSpeedRun * wolf.dir;
    return true;
  }
  if (wolf.distToPlayer > wolf.rangedDistance && wolf.walking) {
    wolf.attack = false;
    wolf.x += wolf.hSpeed * wolf.dir;
    return true;
  }
  // A throw under way keeps the wolf busy until the axe leaves its paw.
  if (wolf.throwing) return true;
  if (wolf.canThrow) {
    // Both gaits and canThrow are cleared together, so once the axe has left, later calls fall
    // through to false and the wolf bites until something sets a flag again.
    wolf.walking = false;
    wolf.running = false;
    wolf.canThrow = false;
    wolf.throwing = true;
    wolf.frame = kFrameThrow;
    wolf.frameSpeed = 0.1;
    return true;
  }
  return false;
}

void WolfPrepareToDraw(EnemyWolf& wolf) {
  const double pigX = PigXFor(wolf);
  wolf.dir = wolf.x < pigX ? 1 : -1;
  wolf.xscale = wolf.dir;
  if (!wolf.hit) wolf.angle = 0;
  if (wolf.hit) {
    wolf.frame = kFrameBite;
    wolf.angle = wolf.dir * (wolf.stun ? 30 : 10);
  } else if (wolf.walking) {
    if (wolf.frame > kFrameWalkLast + kWrap) wolf.frame = 0;
  } else if (wolf.throwing) {
    // The throw starts at frame 4 and lets go past 5.8, which at 0.1 a frame is about 18 frames
    // later.
    if (wolf.frame > kFrameThrow + 1 + kWrap) ReleaseAxe(wolf);
  } else if (wolf.running) {
    wolf.frameSpeed = 0.15;
    // The lower bound catches a wolf just switched from walking, whose frame is still below 6.
    if (wolf.frame < kFrameRun || wolf.frame > kFrameRunLast + kWrap) wolf.frame = kFrameRun;
  } else if (wolf.attack) {
    // Outside 12 to 14 the bite restarts at its first frame, which also brings in a wolf coming
    // from another animation.
    if (wolf.frame < kFrameBite || wolf.frame > kFrameBiteLast) wolf.frame = kFrameBite;
  }
}

void WolfPogoToPlayer(EnemyWolf& wolf, double baseJumpSpeed, double attackJumpSpeed) {
  // y grows downward, so at or below gY means landed. From -10 the speeds run by halves up to 10
  // and sum to 0, so a hop rises 105 px and is back at gY after 41 frames.
  const bool onGround = wolf.y >= wolf.gY;
  if (wolf.distToPlayer > wolf.attackDistance) {
    wolf.x += wolf.hSpeed * wolf.dir;
    if (onGround) wolf.vSpeed = baseJumpSpeed;
  } else {
    wolf.x += 1.5 * wolf.hSpeed * wolf.dir;
    if (onGround) wolf.vSpeed = attackJumpSpeed;
  }
  // Comparing exactly works because steps of 0.5 have no rounding error; the takeoff frame is
  // drawn level.
  if (wolf.vSpeed == baseJumpSpeed || wolf.vSpeed == attackJumpSpeed) {
    wolf.angle = 0;
  } else {
    wolf.angle = (wolf.vSpeed < 0 ? -5 : 5) * wolf.dir;
  }
  wolf.y += wolf.vSpeed;
  wolf.vSpeed += 0.5;
}

void WolfRatToPlayer(EnemyWolf& wolf, bool wantsToAttack, double baseJumpSpeed, double attackJumpSpeed) {
  wolf.x += wolf.hSpeed * wolf.dir;
  const bool onGround = wolf.y >= wolf.gY;
  const Player* pig = wolf.pig.get();
  // Decided only on the ground, so a leap once begun keeps its attack flag until landing, even if
  // it passes the pig in the air.
  const bool leapable = wantsToAttack && pig && wolf.distToPlayer < wolf.attackDistance && !Passed(wolf, pig->x);
  if (onGround) {
    wolf.attack = leapable;
    wolf.vSpeed = leapable ? attackJumpSpeed : baseJumpSpeed;
  }
  const double rise = std::abs(wolf.vSpeed);
  if (wolf.attack && wolf.vSpeed < 0) {
    wolf.frame = 6;
    // The tilt fades as the rise slows: a leap at -8 starts at 16 degrees and is down to 8 when
    // the speed reaches -4.
    wolf.angle = rise * 2 * wolf.dir;
  } else if (wolf.vSpeed == baseJumpSpeed) {
    wolf.frame = 0;
    wolf.angle = 0;
  } else if (wolf.vSpeed < 0) {
    wolf.frame = 1;
    wolf.angle = rise * 3 * wolf.dir;
  } else {
    wolf.frame = 2;
    wolf.angle = -rise * 3 * wolf.dir;
  }
  wolf.y += wolf.vSpeed;
  wolf.vSpeed += 0.25;
  if (!wolf.attack && wolf.frame > 3) wolf.frame = 0;
}
