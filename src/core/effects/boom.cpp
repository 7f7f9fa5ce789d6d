/*
 * Runs an explosion puff from its hidden start to its smoke. OnTimer breeds the children and later
 * sets smokeIt, while OnFrame grows the puff, holds it in the fire frames and then lets it rise
 * and fade. Each puff passes maxGens on to its children, which ends the tree.
 */
#include "core/effects/boom.h"

#include "core/helpers/sprite_lookup.h"
#include "core/pig_link.h"
#include "engine/math.h"

namespace {
constexpr double kFireSpeed = 0.3, kSmokeSpeed = 0.05;
constexpr double kLastFireFrame = 2.6, kFirstSmokeFrame = 3;
constexpr int kPigShake = 30;
}  // namespace

void Boom::OnCreate() {
  SetSprite(SpriteIfAny("boom"));
  frameSpeed = 0;
  visible = false;
  const eng::SpriteInfo* info = world().sprites().Get(sprite);
  minRadius = info ? info->width / 2.0 : 0;
  // Breeding waits for the timer, so the creator can still set maxGens and maxChildren after
  // Create returns.
  timer[kTimerBreed] = 1;
}

void Boom::OnTimer(int index) {
  if (index == kTimerBreed) Breed();
  else if (index == kTimerSmoke) smokeIt = true;
}

void Boom::Breed() {
  // With the default values, 5, 10 and 20 puffs follow the root; those of generation 3 breed no
  // more.
  if (maxChildren < 1 || child >= maxGens) return;
  double heading = eng::Random(360);
  for (int i = 0; i < maxChildren; ++i) {
    heading += 360.0 / maxChildren + eng::Random(45);
    const double r = minRadius + eng::Random(minRadius);
    Boom& puff = eng::Create<Boom>(x + r * eng::Dcos(heading), y - r * eng::Dsin(heading), depth);
    puff.child = child + 1;
    puff.delay = 1 + static_cast<int>(eng::IRandom(10));
    // Children of the root get a limit of 0.7 to 1.7, those of the next generation 0.35 to 1.35.
    puff.maxScale = 0.7 / (child + 1) + eng::Random(1);
    puff.startScale = 0.2;
    puff.maxGens = maxGens;
    puff.maxChildren = 2;
  }
}

void Boom::Grow() {
  if (!visible) {
    if (++t < delay) return;
    ForEachPig([](PigLink& pig) { pig.Shake(kPigShake); });
    frameSpeed = kFireSpeed;
    visible = true;
    xscale = yscale = startScale;
    return;
  }
  if (xscale < maxScale - eng::kEpsilon) {
    xscale += scaleInc;
    yscale += scaleInc;
  } else if (!remove) {
    remove = true;
    timer[kTimerSmoke] = lifeSpan;
  }
}

void Boom::OnFrame() {
  Grow();
  // Loops the fire frames until the puff is full-grown; after that the animation runs on.
  if (!remove && frame > kLastFireFrame) frame = 0;
  if (!smokeIt) return;
  if (!smokeStarted_) {
    smokeStarted_ = true;
    if (frame < kFirstSmokeFrame) frame = kFirstSmokeFrame;
    frameSpeed = kSmokeSpeed;
    return;
  }
  y -= 1;
  alpha -= alphaStep;
  if (alpha < alphaStep - eng::kEpsilon) Destroy();
}
