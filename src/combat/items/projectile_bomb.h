#pragma once
#include "combat/items/item.h"

class Vehicle;

// A parrot's bomb: carried, dropped, bouncing twice on the deck and exploding on a fuse. Caught
// and thrown or kicked it is the pig's; its blast hurts the pig only while it is not damaging.
class ProjectileBomb : public ProjectileAxe {
 public:
  static constexpr int kTimerLeftAlone = 11;  // 5 frames untouched: it may end at the deck
  static constexpr double kDangerDistance = 128;
  double dangerDist = kDangerDistance;  // reach of the blast on the pig, across and up
  int blink = 10;  // drawn frames between steps of the burning fuse
  bool drawSparkle = true;
  int sparkleUpdate = 4, step = 0;  // drawn-frame counter
  double sx = 0, sy = 0, ss = 1, sa = 0;  // the sparkle's place, scale and angle

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDestroy() override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<ProjectileBomb>(x, y); }

  void TouchVehicle(Vehicle& vehicle);
  void TouchItem(Item& other);
};
