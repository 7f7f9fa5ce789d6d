#pragma once
#include "combat/wolves/enemy_wolf.h"

// The sprite wolf riding the wrecking ball. The ball places and draws it while it rides; once
// knocked off it is a plain sprite wolf.
class EnemyWreckingWolf : public EnemyWolf {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
};
