#pragma once
#include "combat/wolves/enemy.h"

// A flying enemy that bobs up and down and drifts toward the pig; it has no attack.
class EnemyBat : public Enemy {
 public:
  double startY = 0;
  double amp = 64;

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
};

// An enemy with nothing of its own beyond the base.
class EnemyItem : public Enemy {};
