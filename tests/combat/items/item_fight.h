#pragma once
#include <gtest/gtest.h>

#include "../wolves/wolf_fight.h"
#include "combat/items/item_kinds.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/item_strikes.h"
#include "core/helpers/sprite_lookup.h"

namespace itemtest {

// A fight with the pig standing and wolves at hand, and ways to put items in the pig's hands.
class ItemFight : public wolftest::WolfFight {
 public:
  // The pig holds `item` as a catch leaves it.
  template <class T>
  T& Hold(T& item) {
    Player& pig = Pig();
    item.inHand = true;
    item.owner = eng::Ref<eng::Instance>(&pig);
    item.thrower = pig;
    item.speed = 0;
    pig.hasProjectile = true;
    pig.projectile = eng::Ref<Item>(&item);
    return item;
  }
  // A weapon with this picture in the pig's hands.
  PogoStick& HoldWeapon(const char* picture) {
    PogoStick& weapon = eng::Create<PogoStick>(Pig().x, Pig().y);
    weapon.SetSprite(SpriteIfAny(picture));
    return Hold(weapon);
  }
  Item* Held() { return Pig().projectile.get(); }
};

}  // namespace itemtest
