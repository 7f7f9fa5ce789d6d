#pragma once
#include "core/state_hash.h"
#include "engine/game_api.h"

// Base of everything that hits on the pig's side: its strike hitboxes, items and vehicles.
class Attack : public eng::Instance, public HashedState {
 public:
  double powerh = 1, powerv = 1;  // knock-back power across and up
  double stun = 1;                // stun multiplier
  int striketime = 0;             // frames since a held weapon's swing began
  bool broken = false;
  int vdir = 0;  // a swing's vertical sense: -1 up, 0 forward, 1 down
  // Identity of one strike: a wolf refuses a second hit with the id it took last. Frames
  // apart never share one, and an item raises its own by 1 per throw or swing.
  long long strikeid = 0;
  double dmg = 1;
  bool throwable = false, bounced = false, isProjectile = false, isVehicle = false, isExplosive = false;
  int idx = -1;  // the strike code
  int dir = 1;   // the side it throws toward: 1 right, -1 left
  bool active = true;

  void OnCreate() override;
  void HashState(StateHasher& h) const override;
};

// The strike id of something made in this frame: the configuration's frame counter x 100.
long long StrikeIdNow();
