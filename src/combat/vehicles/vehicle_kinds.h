#pragma once
#include "combat/vehicles/vehicle.h"

class PlayerStrike;
class ProjectileBomb;

// The skater's board: rolls at 6 px a frame, turning at the view's edges while ridden; once its
// skater falls it rolls on riderless until a strike turns it into a weapon.
class VehicleSkateboard : public Vehicle {
 public:
  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnFrame() override;
  void Struck(PlayerStrike& strike);
};

// The parrot flies over the ship by itself, carrying a bomb to drop on the pig; it turns at the
// view's edges for three bombs, then leaves. A strike knocks it down.
class VehicleParrot : public Vehicle {
 public:
  static constexpr int kBombsPerParrot = 3;
  static constexpr double kDropDistance = 96;
  double altitude = 264, basey = 0;
  double hSpeedMax = 5;
  double dropDist = kDropDistance;
  eng::Ref<ProjectileBomb> bomb;  // the bomb it carries
  int bombCounter = 0;  // bombs taken so far
  bool dropFeathers = true;
  int step = 0;
  double wingAngle = 0, swingAngle = 0;  // wing flap and body sway, degrees

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;
  void Struck(PlayerStrike& strike);
};

// Takes a new bomb when it carries none; it stops to take it.
void ParrotGrabBomb(VehicleParrot& parrot);
// Hangs its bomb under it; forgets one the pig has caught.
void ParrotCarryBomb(VehicleParrot& parrot);
// Lets its bomb go (up when it has been knocked down); with none, nothing.
void ParrotDropBomb(VehicleParrot& parrot);
// Down for good: it lets its bomb go and bursts feathers.
void ParrotKnockedDown(VehicleParrot& parrot);

// The fisherman's barrel on the ship: rolls its rider at the pig and hides all of it but the
// head. Struck from behind, by an item or slammed, it breaks; the raised deck turns it once.
class VehicleBarrel : public Vehicle {
 public:
  int platformBumps = 0;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;
};

// The swat wolf's shield, carried in front: 5 hit points, a crack stage per point or two, the
// rider pushed back half as far. Broken it bursts; an uppercut knocks it off whole.
class VehicleShield : public Vehicle {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
};

// -1 when made right of the room's centre, else 1.
int FacingFromRoomSide(double x);
