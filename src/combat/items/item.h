#pragma once
// Holds only what the pig needs so far: an item's state and a flying axe.
#include "combat/pig/attack.h"
#include "engine/game_api.h"

class Player;

// Base of everything that flies in a fight and can be caught, thrown back or swung. Its
// state decides how the pig treats it: in hand, ignorable, safe, catchable, else dangerous.
class Item : public Attack {
 public:
  bool inHand = false, ignorable = false, safe = false, catchable = false;
  eng::Ref<Player> owner, thrower;

  void OnCreate() override;
  void HashState(StateHasher& h) const override;
};

// A flying item; it moves by the built-in speed and direction.
class ProjectileAxe : public Item {
 public:
  void OnCreate() override;
  void OnFrame() override;
};

// Places a held item in the pig's hands.
void FixProjectilePosition(const Player& pig, Item& item);
