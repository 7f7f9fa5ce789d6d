/*
 * Sets up a swung weapon's strike box and the two ends of a broken weapon, running the base
 * OnCreate first so that its values can be overridden.
 */
#include "combat/items/pogo_pieces.h"

#include "core/ids.h"

namespace {
constexpr int kBoxFrames = 2, kBladeBattableAfter = 5;
}  // namespace

void PogoStickHitbox::OnCreate() {
  PlayerStrike::OnCreate();
  idx = strike::kMeleeWeapon;
  hits = 0;
  duration = kBoxFrames - 1;  // the frames after its first
}

void PogoBlade::OnCreate() {
  ProjectileAxe::OnCreate();
  NeverStick();
  canBeReflected = false;
  // Until this runs out, WeaponHitsProjectile refuses the blade.
  timer[kTimerBattable] = kBladeBattableAfter;
}

void PogoBlade::OnTimer(int index) {
  ProjectileAxe::OnTimer(index);
  if (index == kTimerBattable) canBeReflected = true;
}

void PogoHandle::OnCreate() {
  ProjectileAxe::OnCreate();
  NeverStick();
}
