// What flying items and swung weapons do to wolves and to each other, and how weapons break.
#include <gtest/gtest.h>

#include <string>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/items/item_hits.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
#include "combat/items/item_pictures.h"
#include "combat/pig/poses.h"
#include "core/ids.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "item_fight.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {

using itemtest::ItemFight;

// Gives the tests a wolf that stands still and an item in flight. Many tests then call the contact
// functions directly, so that one contact can be judged without the swing or flight that would
// lead to it.
class WeaponFight : public ItemFight {
 public:
  // A wolf that takes several blows, standing where a swing to the right reaches.
  EnemyWolf& ToughWolf(double dx) {
    // Walking and throwing are switched off so the wolf stays where it was put and adds no items
    // of its own. With 100 hit points it survives several blows, and a weapon hit of 8 leaves an
    // easily read 92.
    EnemyWolf& wolf = Walker(Pig().x + dx);
    wolf.walking = false;
    wolf.canThrow = false;
    wolf.hp = 100;
    return wolf;
  }
  // A thrown item flying right, as the pig's throw leaves it.
  ProjectileAxe& Thrown(double x, double y, const char* picture) {
    ProjectileAxe& item = eng::Create<ProjectileAxe>(x, y);
    item.SetSprite(SpriteIfAny(picture));
    // The stuck picture is looked up from the sprite, so the sprite has to be set first.
    item.stuckSprite = ProjectileStuckSprite(item.sprite);
    item.direction = 0;
    item.speed = 10;
    item.safe = true;
    item.thrower = Pig();
    return item;
  }
};

// This one goes through real input and stepping rather than a direct contact call. A second hit
// from the trail would show as a loss of 16 and a strikeCounter of 2.
TEST_F(WeaponFight, OneSwingHitsAWolfOnceThoughWeaponAndTrailBothTouchIt) {
  ToughPig();
  PogoStick& weapon = HoldWeapon("sprite_weapon_hammer");  // it breaks into a head and a handle
  EnemyWolf& wolf = ToughWolf(60);
  sim->Step();
  const double hp = wolf.hp;
  const eng::Ref<PogoStick> ref(weapon);
  Tap(eng::key::Right);
  sim->Step();
  EXPECT_EQ(wolf.hp, hp - 8) << "one weapon hit";
  EXPECT_EQ(wolf.strikeCounter, 1);
  EXPECT_FALSE(ref.get()) << "broken at the end of the frame after the hit";
}

// No step runs between the three contacts, so they all belong to one frame. The first sets
// timeToBreak to 2 but leaves the weapon working, which is why the second wolf still loses 8; the
// repeated contact with the first wolf takes nothing more.
TEST_F(WeaponFight, TwoWolvesTouchedBeforeTheBreakAreBothHit) {
  ToughPig();
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  weapon.damageEnemy = true;
  weapon.strikes = 1;
  EnemyWolf& first = ToughWolf(60);
  EnemyWolf& second = ToughWolf(70);
  WeaponHitsEnemy(weapon, first);
  EXPECT_EQ(weapon.timeToBreak, 2);
  WeaponHitsEnemy(weapon, second);
  WeaponHitsEnemy(weapon, first);
  EXPECT_EQ(first.hp, 92) << "once";
  EXPECT_EQ(weapon.uses, -1) << "a wolf hit used up each time";
  EXPECT_EQ(second.hp, 92);
  EXPECT_TRUE(first.kb) << "knocked back";
}

// The knock and the break happen apart from the damage: hit points stay as they were while kb and
// timeToBreak change as for a living wolf.
TEST_F(WeaponFight, ADeadWolfIsKnockedBackAndBreaksTheWeaponButTakesNoHit) {
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  weapon.damageEnemy = true;
  weapon.strikes = 1;
  EnemyWolf& wolf = ToughWolf(60);
  wolf.dead = true;
  const double hp = wolf.hp;
  WeaponHitsEnemy(weapon, wolf);
  EXPECT_EQ(wolf.hp, hp);
  EXPECT_TRUE(wolf.kb);
  EXPECT_EQ(weapon.timeToBreak, 2);
}

// The game mode decides the handle's fate. In both modes the head flies off, but in the ball game
// the pig is left with empty hands.
TEST_F(WeaponFight, ABrokenWeaponsHeadFliesUpCatchableAndItsHandleStaysInHand) {
  for (bool ballGame : {false, true}) {
    // Run again by hand so that the second round starts from a new fight. Otherwise a head left
    // from the first round could be found by the search below.
    SetUp();
    ConfigInstance()->game = ballGame ? kGameWolfball : kGameClassic;
    Player& pig = Pig();
    pig.strikeDir = 1;
    PogoStick& weapon = HoldWeapon("sprite_pogo");
    const eng::Ref<PogoStick> ref(weapon);
    // This asks for the break and doesn't carry it out. The weapon outlasts the first step and is
    // gone after the second.
    ProjectileShouldBreak(weapon);
    sim->Step();
    EXPECT_TRUE(ref.get()) << "not yet";
    sim->Step();
    EXPECT_FALSE(ref.get());
    ProjectileAxe* head = nullptr;
    // The pieces aren't handed back by the break, so the head is found among the flying items by
    // its picture.
    sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& item) {
      if (item.sprite == SpriteIfAny("pogo_head")) head = &item;
    });
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->direction, 90);
    EXPECT_TRUE(head->catchable && head->throwable);
    EXPECT_EQ(head->stuckSprite, SpriteIfAny("stuck_pogo"));
    EXPECT_FALSE(head->bounce) << "it sticks, so it does not bounce";
    EXPECT_NEAR(head->x, pig.x + 78, 1e-9);
    if (ballGame) {
      EXPECT_FALSE(pig.hasProjectile) << "no handle in the ball game";
    } else {
      ASSERT_TRUE(pig.hasProjectile);
      EXPECT_EQ(Held()->sprite, SpriteIfAny("pogo_handle"));
      EXPECT_TRUE(Held()->throwable && Held()->inHand);
    }
    // The game mode lives in the shared config, so it is put back for whatever runs next.
    ConfigInstance()->game = kGameClassic;
  }
}

// ProjectileBreak returns false here because no pieces are made. The weapon itself is marked
// broken at once and the pig returns to its holding pose, but it leaves the hand in the next step,
// flying up.
TEST_F(WeaponFight, AWeaponWithoutPiecesIsLetGoWholeAndCanBeCaughtAgain) {
  Player& pig = Pig();
  PogoStick& shield = HoldWeapon("sprite_weapon_fish");
  EXPECT_FALSE(ProjectileBreak(shield));
  EXPECT_TRUE(shield.broken);
  EXPECT_EQ(pig.Pose(), pose::kHold);
  sim->Step();
  EXPECT_FALSE(shield.inHand);
  EXPECT_EQ(shield.direction, 90);
  EXPECT_TRUE(shield.catchable);
}

// Both weapons belong to the pig by owner, so owner alone can't tell which one is in hand. Three
// steps outlast the two frames a break takes, after which the held one must be untouched.
TEST_F(WeaponFight, BreakingALooseWeaponLeavesThePigsOwnWhole) {
  Player& pig = Pig();
  PogoStick& own = HoldWeapon("sprite_pogo");
  PogoStick& loose = eng::Create<PogoStick>(pig.x + 200, pig.y - 100);
  loose.owner = eng::Ref<eng::Instance>(&pig);  // batted by the pig, then absorbed by a shield
  ProjectileShouldBreak(loose);
  sim->Step(3);
  EXPECT_EQ(Held(), &own);
  EXPECT_FALSE(own.broken);
  EXPECT_TRUE(pig.hasProjectile);
}

TEST_F(WeaponFight, AHeldWeaponBatsItemsBehindThePigOnlyNearUnlessItFlips) {
  struct Case {
    double dx;  // from the pig, which faces right
    bool flip, bats;
  };
  // The pig faces right, so a negative dx is behind it. There 90 px is near enough and 120 is not,
  // unless the pig flips; in front even 200 px is accepted, because the contact itself is taken as
  // given.
  for (const Case& c : {Case{50, false, true}, Case{-90, false, true}, Case{-120, false, false},
                        Case{-120, true, true}, Case{200, false, true}}) {
    SetUp();
    Player& pig = Pig();
    pig.dir = 1;
    pig.flip = c.flip;
    PogoStick& weapon = HoldWeapon("sprite_chainsaw");
    weapon.damageEnemy = true;
    ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x + c.dx, pig.y - 40);
    axe.enemyThrow = true;
    // Read before the contact, so the later check sees a rise of exactly one, whatever the count
    // was before.
    const double batted = RunStatValue("stat_deflected");
    EXPECT_EQ(WeaponHitsProjectile(weapon, axe), c.bats) << c.dx;
    EXPECT_EQ(axe.reflected, c.bats) << c.dx;
    // A row that doesn't bat ends here; the checks below describe what a bat changes in the item.
    if (!c.bats) continue;
    EXPECT_EQ(axe.direction, 0) << "sent the way the pig faces";
    EXPECT_EQ(axe.speed, 16);
    EXPECT_TRUE(axe.safe && axe.damageEnemy && axe.passedPlayer && !axe.canBeReflected);
    EXPECT_TRUE(axe.bounce) << "a chainsaw's bat bounces";
    EXPECT_EQ(axe.thrower.get(), &pig);
    EXPECT_EQ(RunStatValue("stat_deflected"), batted + 1);
    // The bat has cleared canBeReflected, so the same weapon touching the same item again must be
    // refused.
    EXPECT_FALSE(WeaponHitsProjectile(weapon, axe)) << "never batted twice";
  }
}

// Nineteen steps after being shed the weapon is still refused, and one step later it is accepted,
// which pins the wait to twenty frames.
TEST_F(WeaponFight, AFreshlyDroppedWeaponCannotBeBattedInItsFirstTwentyFrames) {
  Player& pig = Pig();
  PogoStick& own = HoldWeapon("sprite_pogo");
  own.damageEnemy = true;
  PogoStick& dropped = ShedItem<PogoStick>(pig.x + 60, pig.y - 40, 0);
  sim->Step(19);
  // Set again before each contact, so that the age of the dropped weapon is what decides and not
  // whether the own weapon is swinging.
  own.damageEnemy = true;
  EXPECT_FALSE(WeaponHitsProjectile(own, dropped));
  sim->Step();
  own.damageEnemy = true;
  EXPECT_TRUE(WeaponHitsProjectile(own, dropped));
}

// One hit of 2 has three outcomes, chosen by the picture and the bounce flag. The axe is used up
// and leaves its stuck picture in the wolf, the fish bounces off and stays in the world, and the
// basket is used up although it bounces, since it ends as the wolf's hat.
TEST_F(WeaponFight, AThrownItemHurtsAWolfAndSticksBouncesOrIsUsedUp) {
  struct Case {
    const char* picture;
    bool bounce;
    bool staysLoose;
    bool sticks;
  };
  const Case cases[] = {
      {"sprite_axe_new", false, false, true},
      {"sprite_weapon_fish", true, true, false},
      {"sprite_rig_basket", true, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyWolf& wolf = ToughWolf(300);
    // The wolf starts with no hat, so that hat 4 afterwards can have come from the basket alone.
    wolf.hat = -1;
    ProjectileAxe& item = Thrown(wolf.x - 20, wolf.y, c.picture);
    item.bounce = c.bounce;
    const double hp = wolf.hp;
    ProjectileHitsEnemy(item, wolf);
    EXPECT_EQ(wolf.hp, hp - 2) << c.picture;
    EXPECT_EQ(!item.Destroyed(), c.staysLoose) << c.picture;
    EXPECT_EQ(wolf.stuckProjectile != eng::kNoSprite, c.sticks) << c.picture;
    // An item that bounced goes straight up at 10. It is no longer safe and can't be caught at
    // once.
    if (c.staysLoose) {
      EXPECT_EQ(item.direction, 90);
      EXPECT_EQ(item.speed, 10);
      EXPECT_TRUE(item.bounced && item.ignorable && !item.catchable && !item.safe);
    }
    if (std::string(c.picture) == "sprite_rig_basket") {
      EXPECT_EQ(wolf.hat, 4) << "the basket ends on its head";
    }
  }
}

// The item leaves the world when it sticks and lives on as a picture on the wolf. The next blow
// turns that picture back into an item, so stuck_axe has to lead back to sprite_axe_new.
TEST_F(WeaponFight, AStuckAxePopsOutAsAnAxeAtTheNextBlow) {
  EnemyWolf& wolf = ToughWolf(300);
  ProjectileAxe& item = Thrown(wolf.x - 20, wolf.y, "sprite_axe_new");
  ProjectileHitsEnemy(item, wolf);
  ASSERT_EQ(wolf.stuckProjectile, SpriteIfAny("stuck_axe"));
  EXPECT_EQ(wolf.stuckRad, 30);
  // The angle is tested as a range, from 20 up to but not including 30, while the radius is a
  // fixed 30.
  EXPECT_GE(wolf.stuckAngleFix, 20);
  EXPECT_LT(wolf.stuckAngleFix, 30);
  // Ids grow as objects are made, so an axe with a higher id than this one can't be the axe thrown
  // above.
  const int before = NewestId();
  // Some frames are put between the throw and the blow, so that they count as two separate hits.
  sim->Step(12);
  Blow blow;
  blow.x = wolf.x;
  blow.y = wolf.y;
  blow.code = pose::kJab;
  EnemyTakesHit(wolf, blow);
  bool popped = false;
  sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& out) {
    popped = popped || (out.Id() > before && out.sprite == SpriteIfAny("sprite_axe_new") && out.direction == 90);
  });
  EXPECT_TRUE(popped);
  EXPECT_EQ(wolf.stuckProjectile, eng::kNoSprite);
}

// The setting is shared by the tests, so it is switched off again at the end.
TEST_F(WeaponFight, NothingSticksInFamilySafeDisplay) {
  FamilySafe(true);
  EnemyWolf& wolf = ToughWolf(300);
  ProjectileAxe& item = Thrown(wolf.x - 20, wolf.y, "sprite_axe_new");
  ProjectileHitsEnemy(item, wolf);
  EXPECT_EQ(wolf.stuckProjectile, eng::kNoSprite);
  FamilySafe(false);
}

// Both items are made without the safe or catchable flag being set, so the difference lies in the
// wolves. The one hooked to the pig is hurt and uses up the item; the plain one keeps its hit
// points and the item flies on.
TEST_F(WeaponFight, AnyItemHurtsAHuggingWolfOnThePigButAPlainWolfOnlyFromSafeOrCatchableOnes) {
  EnemyWolfRat& hugger = Hugger(Pig().x + 300);
  hugger.hp = 20;
  hugger.hookedToPlayer = true;
  ProjectileAxe& dangerous = eng::Create<ProjectileAxe>(hugger.x, hugger.y);
  ProjectileHitsEnemy(dangerous, hugger);
  // The bound is an upper one: at least 8 must go, leaving 12 or fewer, and the hit may take more
  // on top.
  EXPECT_LE(hugger.hp, 20 - 8) << "8 and the hit itself";
  EXPECT_TRUE(dangerous.Destroyed());
  EnemyWolf& wolf = ToughWolf(-300);
  ProjectileAxe& other = eng::Create<ProjectileAxe>(wolf.x, wolf.y);
  const double hp = wolf.hp;
  ProjectileHitsEnemy(other, wolf);
  EXPECT_EQ(wolf.hp, hp) << "a dangerous axe passes a wolf by";
  EXPECT_FALSE(other.Destroyed());
}

}  // namespace

namespace {

// Elsewhere a bat makes the item safe. Here it is still batted, but safe stays false.
TEST_F(WeaponFight, InTheBallGameABattedItemIsNotSafe) {
  ConfigInstance()->game = kGameWolfball;
  Player& pig = Pig();
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  weapon.damageEnemy = true;
  // Placed by the facing, so the item is in front of the pig whichever way it looks.
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x + 40 * pig.dir, pig.y - 40);
  EXPECT_TRUE(WeaponHitsProjectile(weapon, axe));
  EXPECT_FALSE(axe.safe);
  EXPECT_TRUE(axe.reflected);
  ConfigInstance()->game = kGameClassic;
}

}  // namespace

namespace {

// The feat rests on two facts: the weapon's lastOwner is the wolf being hit, and that wolf's ID is
// skaterWolf. The picture of the board plays no part in the setup, which is an ordinary pogo.
TEST_F(WeaponFight, HittingASkaterWithItsOwnBoardIsAFeat) {
  PogoStick& board = HoldWeapon("sprite_pogo");
  board.damageEnemy = true;
  board.strikes = 1;
  EnemyWolf& skater = ToughWolf(60);
  skater.ID = "skaterWolf";
  board.lastOwner = eng::Ref<eng::Instance>(&skater);
  WeaponHitsEnemy(board, skater);
  const AchievementRecord* feat = AchievementById("a_skateboard");
  ASSERT_NE(feat, nullptr);
  EXPECT_TRUE(feat->unlocked);
}

// The same flight is run in two levels. In the city the switch is used up, depth becomes 101 and
// the feat unlocks; in the forest depth, switch and feat stay as they were.
TEST_F(WeaponFight, AKnockedOffShieldAtTheTopOfItsFlightGoesBehindTheSceneryOnlyInTheCity) {
  for (const char* level : {kLevelCity, kLevelForest}) {
    SetUp();
    // Set after SetUp, so that starting the fight can't overwrite the level under test.
    ConfigInstance()->level = level;
    PogoStick& shield = ShedItem<PogoStick>(Pig().x + 300, 200, 1.2);
    shield.depthSwitch = true;
    const double depth = shield.depth;
    sim->Step(2);
    const bool city = std::string(level) == kLevelCity;
    EXPECT_EQ(shield.depth, city ? 101 : depth) << level;
    EXPECT_EQ(shield.depthSwitch, !city) << level;
    const AchievementRecord* feat = AchievementById("a_shield_knock");
    ASSERT_NE(feat, nullptr);
    EXPECT_EQ(feat->unlocked, city) << level;
    ConfigInstance()->level = kLevelForest;
  }
}

}  // namespace

namespace {

TEST_F(WeaponFight, AThrownItemReachingAJointedWolfsHeadHitsItsBody) {
  BodyCore& body = eng::Create<BodyCore>(Pig().x + 400, global.groundPos);
  body.ID = "policeWolf";
  EnemySetup(body);
  // Given after EnemySetup, so the setup can't replace it. The hundred points keep the body alive
  // through the hit.
  body.hp = 100;
  sim->Step(3);
  // The head is a separate object held by the rig, and it is fetched after a few steps so that the
  // rig is in place.
  BodyHead* head = body.rig.head.get();
  ASSERT_NE(head, nullptr);
  const double hp = body.hp;
  // The head's contact alone, away from the body.
  ProjectileAxe& axe = Thrown(head->x - 300, head->y - 200, "sprite_axe_new");
  axe.TouchHead(*head);
  EXPECT_LT(body.hp, hp) << "hit through its head";
  EXPECT_TRUE(axe.Destroyed()) << "the axe is used up";
}

}  // namespace
