#pragma once
#include "combat/pig/attack.h"
#include "engine/game_api.h"

class Player;
class EnemyWolf;
class Item;

// The short-lived hitbox of one bare strike; its code is the pose that made it.
class PlayerStrike : public Attack {
 public:
  static constexpr int kTimerArm = 0, kTimerEnd = 1;

  int duration = 5;  // frames after its first
  int gap = 0;       // frames since the pig's previous accepted strike
  bool canCatch = true;
  bool ignorable = false, hasProjectile = false;
  eng::Ref<Player> player;
  int maxHits = 1, hits = 0;  // jointed-body hits

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;

  void TouchItem(Item& item);
};
