#pragma once
// Holds only what the pig and the wolves need so far: an item's state, a flying axe and what wolves shed.
#include "combat/pig/attack.h"
#include "engine/game_api.h"

class Player;

inline constexpr double kShedItemGravity = 0.5;

// Base of everything that flies in a fight and can be caught, thrown back or swung. Its
// state decides how the pig treats it: in hand, ignorable, safe, catchable, else dangerous.
class Item : public Attack {
 public:
  bool inHand = false, ignorable = false, safe = false, catchable = false;
  bool enemyThrow = false;  // thrown by a wolf
  bool bounce = false, kickable = false;
  double grav = 0;  // px per frame per frame pulling a shed item down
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

// A wolf's severed head, flying off.
class EnemyHead : public Item {
 public:
  int hat = -1;
  void OnCreate() override;
  void OnFrame() override;
};

// A pogo stick knocked from under its wolf, popping up as a weapon.
class PogoStick : public Item {
 public:
  void OnCreate() override;
  void OnFrame() override;
};

// An item shed by a wolf: made at (x, y), leaving straight up at `speed`.
template <class T>
T& ShedItem(double x, double y, double speed) {
  T& item = eng::Create<T>(x, y);
  item.direction = 90;
  item.speed = speed;
  item.catchable = true;
  item.grav = kShedItemGravity;
  return item;
}

// One frame of a shed item's fall; removed below the room.
void ShedItemFall(Item& item);

// Places a held item in the pig's hands.
void FixProjectilePosition(const Player& pig, Item& item);
