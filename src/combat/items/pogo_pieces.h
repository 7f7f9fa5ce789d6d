#pragma once
#include "combat/items/item.h"
#include "combat/pig/player_strike.h"

// A swung weapon's own strike box: two frames long, with the melee weapon's code. While one
// exists, a swing makes no trail.
class PogoStickHitbox : public PlayerStrike {
 public:
  void OnCreate() override;
};

// The blade end of a broken weapon: a swing cannot bat it in its first frames, and it never
// sticks in a wolf.
class PogoBlade : public ProjectileAxe {
 public:
  static constexpr int kTimerBattable = 10;
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<PogoBlade>(x, y); }
  void OnCreate() override;
  void OnTimer(int index) override;
};

// The handle end of a broken weapon: it never sticks in a wolf.
class PogoHandle : public ProjectileAxe {
 public:
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<PogoHandle>(x, y); }
  void OnCreate() override;
};
