#pragma once
#include "combat/vehicles/vehicle.h"

class BodyHead;

// A vehicle on a long chain or rope from an anchor above the room. It advances in its drawing
// pass (already in its creation frame) and acts from the next frame on. `swingAngle` is its
// place on the circle: degrees counter-clockwise with y growing down, 270 straight below.
class SwingingVehicle : public Vehicle {
 public:
  double hx = 0, hy = -128;  // the anchor
  double length = 524;       // anchor to swing point
  double swingAngle = -1;
  double swingSpd = 0.1, swingAccel = 0.008, swingMax = 1;  // degrees a frame
  bool passedPlayer = false;  // it has passed the bottom, where the pig stands
  bool active = false;        // false in the creation frame
  double spawnx = 0;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnTimer(int index) override;
  void HashState(StateHasher& h) const override;
  void TouchHead(BodyHead& head);

 protected:
  double chainSpacing = 335;  // px between the two chain pieces drawn
  double hitboxReach = 64, hitboxTurn = 90;
  // One step of the swing in the drawing pass; draws the chain and places the rider.
  void Advance();
  // The frame's end checks: gone once riderless and past the far side, the hitbox kept.
  void KeepSwinging(bool makesHitbox);
  // The rider hangs near the swing point while its riding flag is set.
  void PlaceRiderAt(double rx, double ry);
};

// The city's wrecking ball: circles the anchor carrying a sprite wolf and knocks other wolves.
class VehicleWreckingBall : public SwingingVehicle {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
};

// The ship's pirate swing: a pendulum that reverses near the horizontals while a rig wolf
// hangs from it; riderless it swings out of the room.
class VehiclePirateSwing : public SwingingVehicle {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
};

// Hooks the swing's rider on, its hands raised to the rope.
void SwingTakesRider(VehiclePirateSwing& swing, EnemyWolf& rider);

// True for a place on the circle between two angles (both open), after normalising.
bool SwingBetween(double swingAngle, double low, double high);
