/*
 * Swaps the sprite rider for a jointed wolf when it is struck. While hooked to the ball the
 * rider's own frame and draw steps are skipped. KnockOffWreckingBall counts the blow, creates and
 * sets up the body, copies the rider's place and motion onto it, and only then destroys the rider,
 * since those values are read from it.
 */
#include "combat/wolves/wrecking_wolf.h"

#include <algorithm>

#include "combat/rig/body_parts.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "flow/spawn_control.h"
#include "progress/achievements.h"

namespace {
constexpr double kTakesOverAbove = 24, kFlungHigher = 8, kFlingFactor = 2, kFlingMax = 10;
constexpr int kStunFrames = 30, kSafeFrames = 30;
constexpr double kTurnPerFrame = 8;

void CountKnockOff() {
  SpawnControl* director = eng::First<SpawnControl>();
  if (!director) return;
  director->wreckingKnocks += 1;
  // Tested for equality, so the achievement is asked for once, on the third knock, and not again
  // on the fourth.
  if (director->wreckingKnocks == EnemyWreckingWolf::kKnocksForAchievement) Achieve("a_wrecking_ball");
}
}  // namespace

void EnemyWreckingWolf::OnCreate() {
  EnemyWolf::OnCreate();
  ID = "wreckingBall";
  canDrop = false;
  SetSprite(SpriteIfAny("wolf_wrecking_rider"));
  frameSpeed = 0;
}

void EnemyWreckingWolf::OnFrame() {
  if (!hookedToVehicle) EnemyWolf::OnFrame();
}

void EnemyWreckingWolf::OnDraw() {
  if (!hookedToVehicle) EnemyWolf::OnDraw();
}

void KnockOffWreckingBall(EnemyWreckingWolf& rider) {
  // The flag is cleared at the end, so a second blow landing on the same rider neither counts
  // again nor makes another wolf.
  if (!rider.hookedToVehicle || rider.Destroyed()) return;
  CountKnockOff();
  BodyCore& body = eng::Create<BodyCore>(rider.x, rider.y);
  body.ID = kKindWreckingWolf;
  EnemySetup(body);
  // Made wolves stand on the ground; this one starts up where the rider hung.
  body.y = rider.y - kTakesOverAbove;
  body.angle = rider.angle;
  // It faces back the way the blow came from.
  body.dir = rider.kbSpeed > 0 ? -1 : 1;
  // The sprite rider's vertical speed counts upward, the jointed wolf's downward.
  body.vSpeed = rider.vSpeed - kFlungHigher;
  // The sideways fling is doubled but held within 10 either way: 4 becomes 8, while 7 would be 14
  // and is cut to 10.
  body.kbSpeed = std::clamp(kFlingFactor * rider.kbSpeed, -kFlingMax, kFlingMax);
  body.hSpeed = rider.kbSpeed;
  body.knockBack = true;
  body.kb = true;
  body.stunTime = kStunFrames;
  body.kbAngle = kTurnPerFrame * body.dir;
  body.ignoreHits = kSafeFrames;
  // The head has a y of its own, so it is lifted along with the body.
  if (BodyHead* head = body.rig.head.get()) head->y = body.y;
  rider.hookedToVehicle = false;
  rider.Destroy();
}
