#pragma once
#include "combat/pig/poses.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class Enemy;

// A wolf's bite: it lasts two frames and is gone on touching the pig.
class EnemyStrike : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerEnd = 0;

  int idx = strike::kBite;
  eng::Ref<Enemy> owner;
  bool kbPlayer = false;    // the bite knocks the pig up
  double kbForce = 5;       // at this speed, px per frame
  bool ignoreDuck = false;  // a ducking pig is not hit
  bool active = true;
  bool isExplosive = false;  // a wolf it strikes and kills is blown apart

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDraw() override {}
  void HashState(StateHasher& h) const override;
};
