/*
 * Skewers a knocked-back wolf on a branch, shows it hanging for a while, then snaps the branch and
 * lets it fall out of the scene. Skewering clears `active`, so it happens once, and sets `hooked`;
 * the end-of-draw pass then counts `delay` down and sets `broken`, after which the ordinary draw
 * takes over the fall. The countdown and the motion both advance in the draw steps, so they depend
 * on those being run.
 */
#include "combat/vehicles/branch.h"

#include <algorithm>

#include "combat/pig/kills.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/settings/settings_file.h"
#include "engine/draw.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr int kBloodCount = 18;
constexpr int kDeadFace = 4;
constexpr double kBloodFrom = -30, kBloodRange = 75;
constexpr double kFallPull = 0.3, kFallTurnMax = 8;
constexpr double kHeadReach = 96, kHungAcross = 108, kHungUp = 18, kBreakAt = 48;

void DrawPicture(eng::SpriteId sprite, int frame, double x, double y, double angle) {
  eng::DrawSpriteExt(sprite, frame, x, y, 1, 1, angle, eng::kWhite, 1);
}
}  // namespace

void Branch::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Branch::Skewer>(); }

void Branch::OnCreate() {
  SetSprite(SpriteIfAny("branch"));
  depth = -99999;
}

void Branch::Skewer(EnemyWolf& wolf) {
  // The wolf has to be flying from a blow with its y below the branch's, so one that is above the
  // branch or merely walking isn't caught.
  if (FamilySafe() || !active || !(wolf.knockBack || wolf.kb) || wolf.y <= y) return;
  active = false;
  hooked = true;
  const eng::Shape& box = eng::TheWorld().ShapeOf(wolf);
  pow = eng::Create<Pow>(box.maxX, y);
  SplatBloodParticles(box.maxX - 8, y, 1, kBloodFrom, kBloodRange, kBloodCount);
  // Only a living wolf is a new kill; a dead one flung up here was counted when it died.
  if (!wolf.dead) {
    AddKill();
    RunStatIncrease("stat_total_kills");
    RunStatIncrease("stat_environment_kills");
  }
  Achieve("a_wolf_skewer");
  PlaySoundAtGain(sfx::kCrack, 0.1);
  // A wolf of this type loses only its head to the branch, and its body stays in the world, dead
  // and headless. Any other wolf is replaced whole by a picture, so its instance is destroyed.
  if (auto* body = dynamic_cast<BodyCore*>(&wolf)) {
    body->dead = true;
    body->beheaded = true;
    skewered = SpriteIfAny("rig_head");
    skeweredFrame = kDeadFace;
    skeweredHead = true;
    return;
  }
  skewered = SpriteIfAny("skewered_wolf");
  skeweredFrame = 0;
  wolf.Destroy();
}

void Branch::OnDrawEnd() {
  if (!broken && !forceDraw) {
    DrawPicture(sprite, 0, x, y, 0);
    if (hooked) DrawPicture(skewered, skeweredFrame, x + kHungAcross, y - kHungUp, skeweredHead ? -90 : 0);
    // With a `delay` of 3, three draws count it down and the fourth breaks the branch. Nothing is
    // counted while `forceDraw` is set.
    if (hooked && delay > 0) {
      delay -= 1;
    } else if (hooked) {
      PlaySoundAtGain(sfx::kCrack, 0.1);
      pow = eng::Create<Pow>(x + kBreakAt, y);
      broken = true;
    }
  }
  if (const Pow* marker = pow.get()) marker->DrawSelf();
}

void Branch::OnDraw() {
  if (forceDraw) {
    DrawPicture(sprite, 0, x, y, 0);
    return;
  }
  if (!broken) return;
  // The speed is applied before it grows: from 0, successive draws drop the branch by 0, 0.3 and
  // 0.6 px. The turn follows the new speed but is capped at 8 degrees a draw, while the fall
  // itself has no cap.
  y += fallSpeed;
  fallSpeed += kFallPull;
  angle -= std::min(fallSpeed, kFallTurnMax);
  if (skeweredHead) {
    DrawPicture(sprite, 0, x, y, angle);
    DrawPicture(skewered, skeweredFrame, x + kHeadReach, y, angle - 90);
  } else {
    DrawPicture(skewered, skeweredFrame, x + kHeadReach, y, angle);
  }
  if (y > eng::TheWorld().SceneHeight()) Destroy();
}
