#pragma once
#include <array>

#include "combat/wolves/enemy_strike.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class BodyHands;
class RigBody;
class WeaponHitbox;

// A hand's move to an angle: where, how fast, which way (0 the shorter turn).
struct HandMove {
  double angle = 90, speed = 8;
  int dir = 1;
};

// How a weapon sits in the hand and how the hands carry it.
struct WeaponCarry {
  double gripAngle = 90;  // the picture's angle against the hand's
  double holdrad = 0;     // extra reach of the front hand beyond its 20 px
  double range = 112;     // distance at which a footballer kicks
  std::array<double, 2> walkHandAngle{315, 225};
  double walkHandSpeed = 3;
  std::array<int, 2> walkHandDir{-1, 1};  // senses of the walk move and of the idle sweep (0 holds)
  bool walkHandCycle = false;             // the hands keep sweeping while walking
  double walkHandDist = 90;
  int walkNextDir = 0;
  std::array<double, 2> idleHandSpeed{2, 2};
  std::array<double, 2> idleHandDist{90, 90};
};

// The attack: windup and swing of each hand, and the jump a player-driven body takes.
struct WeaponSwing {
  std::array<HandMove, 2> windup{HandMove{90, 8, 1}, HandMove{90, 8, 1}};
  std::array<HandMove, 2> attack{HandMove{280, 6, -1}, HandMove{270, 6, -1}};
  double windupJump = 0;
};

// The hitbox a swing makes: whether, how far from the weapon, at what angle, how late.
struct WeaponHit {
  bool onAttack = false;
  double rad = 72, angle = 90;
  int delay = 5;
};

// A weapon in a jointed body's hand. Its picture picks its row of the weapon table.
class RigWeapon : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerSetup = 0, kTimerHitbox = 1;

  eng::Ref<eng::Instance> owner;  // the body that took it; none for a made basket or axes
  WeaponCarry carry;
  WeaponSwing swing;
  WeaponHit hit;
  int shake = 0;  // frames of shaking left in the front hand
  eng::Ref<WeaponHitbox> hitbox;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnEndFrame() override;
  void OnDestroy() override;
  void OnDraw() override {}  // its body draws it
  void HashState(StateHasher& h) const override;
};

// A weapon swing's hitbox: a wolf's bite without the bite's time limit. It lasts until it
// touches the pig, is cleared, or its weapon goes.
class WeaponHitbox : public EnemyStrike {
 public:
  eng::Ref<RigWeapon> weapon;

  void OnCreate() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;
};

// Resets the swing to the defaults and applies the row of the weapon's picture.
void RigWeaponSetup(RigWeapon& weapon);
// A new weapon of that picture, owned by the body, set up at once, into the front hand.
RigWeapon& RigTakeWeapon(RigBody& body, eng::SpriteId picture);
// A weapon made straight into a hand, without an owner unless given; it sets itself up on
// its own timer a frame later.
RigWeapon& RigMakeWeapon(RigBody& body, int hand, eng::SpriteId picture, bool owned);
// Hand 1 or 2 holds a weapon that still exists; 0: either does.
bool HandHasWeapon(const BodyHands& hands, int hand = 0);
bool RigHasWeapon(const RigBody& body);
// The weapon the attack reads: the front hand's, else the back hand's.
RigWeapon* LeadWeapon(const BodyHands& hands);

// Starts an attack: the hitboxes are cleared and the hands wind up.
void RigWindup(RigBody& body);
// Starts the swing; called when the windup ends.
void RigAttack(RigBody& body);
// Arms the hitbox's timer when the weapon's swing makes one and it has none.
void WeaponCreateHitbox(RigWeapon& weapon);
// Removes both hands' hitboxes and any armed hitbox timer.
void ClearWeaponHitboxes(RigBody& body);
