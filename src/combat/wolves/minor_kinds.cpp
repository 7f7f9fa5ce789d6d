/*
 * Bobs the bat on a sine wave around its starting height while drifting toward the nearest pig, 3
 * px a frame, until it is within 32 px sideways.
 */
#include "combat/wolves/minor_kinds.h"

#include <cmath>

#include "combat/pig/player.h"

namespace {
constexpr double kNearPig = 32;
}  // namespace

void EnemyBat::OnCreate() {
  Enemy::OnCreate();
  startY = y;
  hSpeed = 3;
}

void EnemyBat::OnFrame() {
  step += 1;
  y = startY + amp * std::sin(0.1 * step);
  const Player* target = eng::Nearest<Player>(x, y);
  if (!target) return;
  if (x > target->x + kNearPig) x -= hSpeed;
  if (x < target->x - kNearPig) x += hSpeed;
}

void EnemyBat::HashState(StateHasher& h) const {
  Enemy::HashState(h);
  h.Value(startY);
  h.Value(amp);
}
