#pragma once
#include "combat/items/item.h"

class Player;
class Vehicle;

// Every melee weapon the pig can pick up and swing: the pogo stick, weapons wolves drop, a
// riderless skateboard, a knocked-off shield. Loose it flies as any item; held it is swung.
class PogoStick : public ProjectileAxe {
 public:
  static constexpr int kTimerBattable = 10;
  static void DeclareCollisions(eng::CollisionTable& collide);

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnEndFrame() override;
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<PogoStick>(x, y); }

  void TouchWolf(Enemy& wolf);
  void TouchItem(ProjectileAxe& item);
  // Swung, held or loose, it knocks a flier out of the air; a ridden vehicle that takes hits
  // may take it for its rider.
  void TouchVehicle(Vehicle& vehicle);
};

// The reach of one swing: follows its weapon while the weapon damages, fades, and lives 15 frames.
class PogoStickTrail : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerEnd = 0, kTimerShow = 1;
  static void DeclareCollisions(eng::CollisionTable& collide);

  eng::Ref<PogoStick> projectile;  // the weapon it belongs to
  double alphaDec = 0.03;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;

  void TouchWolf(Enemy& wolf);
  void TouchItem(ProjectileAxe& item);
};

// The swing's trail at the held weapon, placed for the pig's new pose; none while a weapon's
// strike box exists.
void CreatePogoHitbox(Player& pig);
