#pragma once
#include <array>
#include <string>

#include "combat/rig/acts.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class RigBody;
class RigWeapon;

// Every part hangs from its core and is drawn by it, never by itself.
class BodyPart : public eng::Instance, public HashedState {
 public:
  eng::Ref<eng::Instance> core;
  int step = 0;  // the part's own frame counter

  void OnDraw() override {}
  void HashState(StateHasher& h) const override;
  // The body it hangs from, or null once that is gone.
  RigBody* Body() const { return core ? body_ : nullptr; }
  void HangFrom(RigBody& body, eng::Instance& self);

 private:
  RigBody* body_ = nullptr;  // the core as a jointed body, kept so no frame casts for it
};

// The head: 24 px up the core's axis, easing its turn, bobbing, wearing hat and hair. Its
// frame (0 unhurt to 4) shows the bruises.
class BodyHead : public BodyPart {
 public:
  double rad = 24;
  double baseAngle = 0, targetAngle = 0, turnSpeed = 3;
  double bob = 0;  // degrees of nodding, worked out every frame
  int hat = -1, hair = -1;
  bool hatWiggle = true;  // the hat trails the head by a frame

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
};

// One limb of a pair: its angle, its sweep and what the next sweep does.
struct Limb {
  double angle = 0;
  int dir = 1;        // 1 the angle grows, -1 it falls, 0 it holds
  double spd = 5;     // degrees per frame; 0 at rest
  double dist = 180;  // degrees left in the sweep
  double setDist = 180;
  int nextDir = 0;    // sense forced on the next sweep; 0 reverses
  double realAngle = 0;  // drawing angle: mirrored by facing, plus the core's tilt
  double x = 0;          // root x (both limbs share the pair's root)
};

// A pair of limbs, the legs (12 px down the core's axis): they sweep to and fro while cycling,
// run a targeted move to an angle and report its end, or wiggle where they stopped.
class BodyLegs : public BodyPart {
 public:
  static constexpr double kWiggleDist = 10, kWiggleSpd = 0.5;

  double rad = 12;
  std::array<Limb, 2> limb;  // the back limb, then the front one
  bool cycle = true;
  bool target = false;      // a targeted move runs; its end is reported
  std::string mid = handmove::kNone;
  bool wiggle = false;
  bool move = true;

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
  Limb& Of(int k) { return limb[static_cast<std::size_t>(k - 1)]; }
  const Limb& Of(int k) const { return limb[static_cast<std::size_t>(k - 1)]; }
};

// The hands: a limb pair at the shoulders (20 px up) that holds and places the weapons.
class BodyHands : public BodyLegs {
 public:
  double handRad = 20;  // shoulder to the hand that grips
  eng::Ref<RigWeapon> weapon1, weapon2;  // the back and the front hand's weapon

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
};

// The tail, 15 px down the core's axis, placed at the end of the frame.
class BodyTail : public BodyPart {
 public:
  double rad = 15;
  double baseAngle = 0, targetAngle = 0, turnSpeed = 4;

  void OnEndFrame() override;
  void HashState(StateHasher& h) const override;
};

// Makes the four parts at the body, in the order they then run, each pointing back at it, and
// looks up the sheets its pieces are drawn from.
void RigBuild(RigBody& body, eng::Instance& self);
// Removes the parts and both hands' weapons with their hitboxes, each if it still exists.
void RigRemove(RigBody& body);
// A weapon placed into a hand, replacing (and removing) what that hand held.
void PutInHand(BodyHands& hands, int hand, RigWeapon& weapon);
