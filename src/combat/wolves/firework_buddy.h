#pragma once
#include "combat/wolves/enemy_wolf.h"

class Firework;

// The sprite wolf astride a rocket: placed from the rocket's last position while it rides;
// thrown off, it falls dead out of the room.
class FireworkBuddy : public EnemyWolf {
 public:
  eng::Ref<Firework> hookTo;  // its rocket, none once off
  bool thrown = false;

  void OnCreate() override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;
};

// Thrown off its rocket: flung up and away along the rocket's flight.
void BuddyThrownOff(FireworkBuddy& buddy, const Firework& rocket);
