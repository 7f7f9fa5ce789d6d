/*
 * Catches a wolf in flight, holds it while a timer runs and lets it go dead. LampPostCatches hooks
 * the wolf and clears the timer, OnEndFrame counts while owner is set, and Electrocuted scores the
 * kill and unhooks, which frees the post for another wolf. OnDraw changes state too: it moves x
 * and angle for the shake and uses up random numbers.
 */
#include "combat/vehicles/lamp_post.h"

#include "combat/pig/kills.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_body.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/settings/settings_file.h"
#include "engine/draw.h"
#include "engine/math.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr int kJerkEvery = 5;
constexpr eng::Color kLitUp{64, 64, 64};
constexpr double kDeathHop = -4, kDeathSpin = 5;
constexpr int kShakeWhileHolding = 10;
constexpr double kSparkSpread = 16;
constexpr int kSparks = 2;
constexpr int kDeadFace = 4;

void Electrocuted(LampPost& post, EnemyWolf& wolf) {
  AddKill();
  RunStatIncrease("stat_total_kills");
  EnemyWasKilled(wolf);
  wolf.vSpeed = kDeathHop;
  wolf.hSpeed = 0;
  // A wolf with kb set is just what LampPostCatches looks for. The dead flag, set before the
  // unhooking, keeps the freed post from hooking the same wolf again.
  wolf.kb = true;
  wolf.kbAngle = kDeathSpin * wolf.dir;
  wolf.dead = true;
  if (RigBody* body = RigBodyOf(eng::Ref<eng::Instance>(wolf))) {
    if (BodyHead* head = body->rig.head.get()) head->frame = kDeadFace;
  }
  UnhookFromVehicle(wolf);
  post.hookedTimer = 0;
}

bool EveryPostLit() {
  bool all = true;
  eng::ForEach<LampPost>([&](const LampPost& post) { all = all && post.wasLit; });
  return all;
}
}  // namespace

void LampPost::OnCreate() {
  Vehicle::OnCreate();
  SetSprite(SpriteIfAny("lamp_post"));
  depth = 90;
  hookLen = 330;
  hookDir = 80;
  hitOthers = false;
  basex = x;
  basey = y;
}

void LampPost::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&LampPostCatches>(); }

void LampPostCatches(LampPost& post, BodyCore& wolf) {
  if (FamilySafe() || post.Ridden() || !wolf.kb || wolf.dead) return;
  PlaySoundAtGain(sfx::kLampCatch, 0.1);
  HookToVehicle(wolf, post);
  wolf.depth = post.depth - 1;
  post.hookedTimer = 0;
  // Set before the check below, so that this post counts itself among the lit ones.
  post.wasLit = true;
  if (EveryPostLit()) Achieve("a_light_up");
}

void LampPost::OnEndFrame() {
  EnemyWolf* wolf = owner.get();
  if (!wolf || FamilySafe()) return;
  step += 1;
  if (step % kJerkEvery == 0) hookAngle = static_cast<double>(eng::IRandom(360));
  wolf->blend = kLitUp;
  hookedTimer += 1;
  // The test is strict, so the wolf dies on the 31st count, not the 30th.
  if (hookedTimer > kHoldFrames) Electrocuted(*this, *wolf);
}

void LampPost::OnDraw() {
  if (shake > 0) {
    shake -= 1;
    // Offsets are taken from basex, so they don't add up from draw to draw. The range shrinks by
    // one each time, and at zero the post is back in place and upright; a held wolf keeps putting
    // the count back to 10.
    x = basex + static_cast<double>(eng::IRandom(shake));
    angle = eng::Random(shake * 0.5) * dir;
  }
  DrawSelf();
  const EnemyWolf* wolf = owner.get();
  if (!wolf) return;
  shake = kShakeWhileHolding;
  const double at = angle + hookDir;
  // With angle 0 and hookDir 80 this point lies about 57 px right of the post's origin and 325 px
  // above it.
  const double sx = x + eng::LengthDirX(hookLen, at), sy = y + eng::LengthDirY(hookLen, at);
  PartCircle(global.ps, sx - kSparkSpread + eng::Random(2 * kSparkSpread), sy, global.sparks, kSparks);
  const double glow = 1 + eng::Random(0.5);
  eng::DrawSpriteExt(SpriteIfAny("sprite_lamp_spark_bg"), 0, sx, sy, glow, glow, wolf->angle, eng::kWhite, 1);
}

std::optional<ShadowSpot> LampPost::Shadow() const {
  return ShadowSpot{x + dir * 4, y + 10, 1, ShadowGroup::Vehicle};
}

void LampPost::HashState(StateHasher& h) const {
  Vehicle::HashState(h);
  for (int v : {hookedTimer, step}) h.Value(v);
  for (double v : {basex, basey}) h.Value(v);
  h.Value(wasLit);
}
