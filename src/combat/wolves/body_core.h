#pragma once
#include <optional>

#include "combat/hits/weapon_knockback.h"  // RigKnockback, which every rig wolf takes
#include "combat/rig/rig_fighter.h"
#include "combat/wolves/enemy_wolf.h"

// The move routine a rig wolf's kind gives it.
enum class RigRoutine { None, Granny, Vimsy, Skater, Chainsaw, Footballer };

// The rig wolf: a jointed body whose core carries hit points, ground line, gravity, walk,
// knock-back, the ship's deck and the death fall, and runs the act its routine switches. It
// keeps the sprite wolf's timers but its own frame update and drawing; its target pig is `pig`.
class BodyCore : public RigFighter<BodyCore, EnemyWolf> {
 public:
  RigRoutine routine = RigRoutine::Granny;
  double splatterPos = 0;       // y around which landing blood goes
  bool onPlatform = false;      // stands on the ship's deck
  bool abovePlatform = false;   // above the deck's top, within its walkable width
  double platformLift = 0;      // how far the deck raises the ground line
  bool heldByPlatform = false;  // low against the deck's side this frame: its flight stops
  bool firstLand = true;
  bool switchDepth = true;  // a dead body moves to its dead depth
  int starEmissions = 0;    // stun stars shown; every second one turns the other way

  void OnCreate() override;
  void OnFrame() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

  void Dress();  // its kind's set-up, run by the dressing timer
  WeaponHitbox& MakeWeaponHitbox(double x, double y) override;
  void DrawStuckItem(double headX, double headY) const override;
  void DrawRiddenVehicle(bool inFront) const override;
  bool DrawnByVehicle() const override;
};

// A placeholder enemy that turns into a rig wolf of the default kind where it stands.
class EnemyNew : public Enemy {
 public:
  void OnCreate() override;
};

// The pig is in the fight and alive.
bool PigAlive();
