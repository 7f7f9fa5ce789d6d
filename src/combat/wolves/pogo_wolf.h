#pragma once
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/enemy_wolf.h"

// The damage box under a pogo wolf's stick: it lasts until it touches the pig or its wolf
// loses it, and a ducking pig is not hit by it.
class PogoBox : public EnemyStrike {
 public:
  void OnCreate() override;
};

// The pogo wolf: bounces across the arena on its stick until the first blow knocks it off;
// then it fights on foot like a plain sprite wolf.
class EnemyWolfPogo : public EnemyWolf {
 public:
  double spawnDist = 632;  // it enters this far from the pig
  double attackJumpSpeed = -11, baseJumpSpeed = -10;  // counted down on the stick
  eng::Ref<PogoBox> dmgBox;

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
};

// The first blow: off the stick, flung, its damage box gone.
void KnockOffStick(EnemyWolfPogo& pogo, int side);
