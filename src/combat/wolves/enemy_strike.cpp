#include "combat/wolves/enemy_strike.h"

#include "core/helpers/sprite_lookup.h"

namespace {
constexpr int kBiteFrames = 2;
}  // namespace

void EnemyStrike::OnCreate() {
  SetSprite(SpriteIfAny("bite_mask"));
  timer[kTimerEnd] = kBiteFrames;
}

void EnemyStrike::OnTimer(int index) {
  if (index == kTimerEnd) Destroy();
}
