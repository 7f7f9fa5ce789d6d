// A scripted fight with items from end to end: catch and throw back, an equipped cleaver, and
// two weapons swung until they break, their heads caught.
#include <gtest/gtest.h>

#include "combat/items/items.h"
#include "combat/pig/poses.h"
#include "item_fight.h"

namespace {

class ScriptedItemFight : public itemtest::ItemFight {
 public:
  EnemyWolf& StandingWolf(double dx) {
    EnemyWolf& wolf = Walker(Pig().x + dx);
    wolf.walking = false;
    wolf.canThrow = false;
    wolf.hp = 100;
    return wolf;
  }
  // Waits until the item falls back to the pig's hands' height, then strikes toward it.
  bool CatchOnItsWayDown(ProjectileAxe& item) {
    const eng::Ref<ProjectileAxe> ref(item);
    for (int n = 0; n < 200 && ref.get(); ++n) {
      if (item.speed < 0 && item.y > Pig().y - 48) {
        Tap(item.x > Pig().x ? eng::key::Right : eng::key::Left);
        return Held() == &item;
      }
      sim->Step();
    }
    return false;
  }
  // Swings to the right until the weapon breaks; the head piece that flies off.
  ProjectileAxe* SwingUntilItBreaks(EnemyWolf& wolf, eng::SpriteId headPicture) {
    const eng::Ref<Item> weapon(Held());
    for (int n = 0; n < 10 && weapon.get(); ++n) TapThenWait(eng::key::Right, 8);
    EXPECT_FALSE(weapon.get()) << "broken";
    EXPECT_LT(wolf.hp, 100) << "the swing hurt the wolf";
    ProjectileAxe* head = nullptr;
    sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& item) {
      if (item.sprite == headPicture && !item.inHand) head = &item;
    });
    return head;
  }
  void ThrowAwayLeft() {
    TapThenWait(eng::key::Left, 20);
    EXPECT_FALSE(Pig().hasProjectile);
  }
};

TEST_F(ScriptedItemFight, ThePigCatchesThrowsSwingsAndCatchesTheBrokenHeads) {
  ToughPig();
  Player& pig = Pig();

  // A wolf's axe from the left: the ducking pig lets it pass, catches it, throws it back.
  EnemyWolf& thrower = StandingWolf(-250);
  TapThenWait(eng::key::Down, 2);
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x - 150, pig.y - 30);
  axe.enemyThrow = true;
  axe.direction = 0;
  axe.speed = 7;
  while (!(axe.catchable && axe.x > pig.x + 40)) sim->Step();
  Tap(eng::key::Right);
  ASSERT_EQ(Held(), &axe) << "caught";
  sim->Step(20);
  const double throwerHp = thrower.hp;
  TapThenWait(eng::key::Left, 30);
  EXPECT_LT(thrower.hp, throwerHp) << "thrown back into the wolf";
  EXPECT_EQ(thrower.stuckProjectile, SpriteIfAny("stuck_axe"));

  // An equipped cleaver thrown at a wolf to the right.
  EnemyWolf& right = StandingWolf(250);
  ASSERT_TRUE(PlayerEquipItem(pig, ItemGetById("cleaver")));
  sim->Step(20);
  TapThenWait(eng::key::Right, 30);
  EXPECT_LT(right.hp, 100) << "the cleaver hit";
  right.Destroy();
  thrower.Destroy();

  // An equipped chainsaw swung until it breaks; its handle thrown away, its blade caught.
  EnemyWolf& near = StandingWolf(70);
  ASSERT_TRUE(PlayerEquipItem(pig, ItemGetById("chainsaw")));
  sim->Step(20);
  ProjectileAxe* blade = SwingUntilItBreaks(near, SpriteIfAny("sprite_chainsaw_blade"));
  ASSERT_NE(blade, nullptr);
  ASSERT_EQ(Held()->sprite, SpriteIfAny("sprite_chainsaw_handle")) << "the handle stays in the hands";
  near.Destroy();  // a wolf in the way makes a strike no catch
  ThrowAwayLeft();
  EXPECT_TRUE(CatchOnItsWayDown(*blade)) << "the chainsaw's blade";
  ThrowAwayLeft();

  // A pogo stick knocked loose, caught, swung until it breaks, its spring end caught.
  PogoStick& pogo = ShedItem<PogoStick>(pig.x + 70, pig.y - 40, 10);
  ASSERT_TRUE(CatchOnItsWayDown(pogo)) << "the pogo stick";
  EnemyWolf& next = StandingWolf(70);
  sim->Step(20);
  ProjectileAxe* spring = SwingUntilItBreaks(next, SpriteIfAny("pogo_head"));
  ASSERT_NE(spring, nullptr);
  next.Destroy();
  ThrowAwayLeft();
  EXPECT_TRUE(CatchOnItsWayDown(*spring)) << "the pogo stick's head";
}

}  // namespace
