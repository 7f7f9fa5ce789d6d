#pragma once
#include "combat/wolves/enemy_wolf.h"

// The sprite wolf riding the wrecking ball. The ball places and draws it while it rides; a blow
// knocks it off, and a jointed wolf takes its place.
class EnemyWreckingWolf : public EnemyWolf {
 public:
  static constexpr int kKnocksForAchievement = 3;

  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
};

// Any blow on the ball's rider: a jointed "wreckingWolf" is flung off the ball in its place, the
// fight's wave director counts the knock-off, and the sprite rider is gone.
void KnockOffWreckingBall(EnemyWreckingWolf& rider);
