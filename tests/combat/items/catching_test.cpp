// The catch decision and what a strike hitbox does to an item it touches.
#include <gtest/gtest.h>

#include "combat/pig/catching.h"
#include "combat/pig/poses.h"
#include "item_fight.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {

using itemtest::ItemFight;

// An id with no record gives false, just like one that is still locked.
bool Unlocked(const char* id) {
  const AchievementRecord* record = AchievementById(id);
  return record && record->unlocked;
}

// An item that stays where it is put and that strikes may touch at once, since speed and ignoreFor
// are both 0. The defaults make it dangerous to the pig unless it is catchable.
ProjectileAxe& Hanging(double x, double y, bool catchable, bool safe = false) {
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(x, y);
  axe.speed = 0;
  axe.catchable = catchable;
  axe.safe = safe;
  axe.ignoreFor = 0;
  return axe;
}

TEST_F(ItemFight, AStrikeIsACatchOnlyWithACatchableItemNearOnItsSideAndNothingDangerousNear) {
  struct Case {
    const char* name;
    int side;
    double catchableAt;          // px from the pig; 0 for none
    double otherAt;              // a second item, px from the pig; 0 for none
    bool otherCatchable, otherSafe;
    bool wolfInTheWay, inAir, holding, down;
    bool catches;
  };
  // The reach ends between 90 and 96 px, as the first and fourth cases show. Items behind the pig
  // matter too: one at -50 or -60 spoils the catch unless it is itself catchable, and being safe
  // is not enough.
  const Case cases[] = {
      {"an axe 90 px to the right", 1, 90, 0, false, false, false, false, false, false, true},
      {"the same to the left", -1, -90, 0, false, false, false, false, false, false, true},
      {"striking the other way", -1, 90, 0, false, false, false, false, false, false, false},
      {"too far", 1, 96, 0, false, false, false, false, false, false, false},
      {"a dangerous axe 50 px behind", 1, 90, -50, false, false, false, false, false, false, false},
      {"the pig's own throw near", 1, 90, -60, false, true, false, false, false, false, false},
      {"a second catchable one behind", 1, 90, -60, true, false, false, false, false, false, true},
      {"a wolf 96 px to that side", 1, 90, 0, false, false, true, false, false, false, false},
      {"in the air", 1, 90, 0, false, false, false, true, false, false, false},
      {"holding an item", 1, 90, 0, false, false, false, false, true, false, false},
      {"down pressed", 1, 90, 0, false, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    // Run again by hand for each case, because items and wolves left from the last one would count
    // as near.
    SetUp();
    Player& pig = Pig();
    Hanging(pig.x + c.catchableAt, pig.y - 24, true);
    if (c.otherAt != 0) Hanging(pig.x + c.otherAt, pig.y - 24, c.otherCatchable, c.otherSafe);
    // The wolf stands on the side of the strike, at a distance already too far for an item to be
    // caught.
    if (c.wolfInTheWay) Walker(pig.x + 96 * c.side);
    pig.midAir = c.inAir;
    if (c.holding) Hold(eng::Create<PogoStick>(pig.x, pig.y));
    pig.downPressed = c.down;
    // This only asks for the decision; no item changes hands.
    EXPECT_EQ(PlayerCanCatch(pig, c.side), c.catches) << c.name;
  }
}

TEST_F(ItemFight, ACatchingStrikeTakesTheAxeIntoTheHands) {
  Player& pig = Pig();
  ProjectileAxe& axe = Hanging(pig.x + 90, pig.y - 24, true);
  const double grabbed = RunStatValue("stat_things_grabbed");
  // The key press runs the whole path: the catch decision, the strike and the item landing in the
  // hands.
  Tap(eng::key::Right);
  EXPECT_EQ(Held(), &axe);
  EXPECT_TRUE(axe.inHand);
  EXPECT_FALSE(axe.catchable);
  // Owner and thrower both become the pig, so the axe no longer counts as the throw of whoever
  // sent it.
  EXPECT_EQ(axe.owner.get(), &pig);
  EXPECT_EQ(axe.thrower.get(), &pig);
  EXPECT_EQ(axe.speed, 0);
  EXPECT_EQ(axe.dmg, 5) << "a caught axe hits harder";
  EXPECT_EQ(RunStatValue("stat_things_grabbed"), grabbed + 1);
  // The catch is immediate, but the pose is checked only after 20 steps, when the pig has settled
  // into holding.
  sim->Step(20);
  EXPECT_EQ(pig.Pose(), pose::kHold);
}

TEST_F(ItemFight, LightThingsTurnThrowableWhenCaughtAndBouncingOnesKeepBouncing) {
  struct Case {
    const char* picture;
    bool throwable, bounce;
    double dmg;
  };
  // The picture decides the outcome. The four light ones become throwable with damage 2, and of
  // these the blade alone does not bounce; the hammer stays a melee weapon with damage 5.
  const Case cases[] = {
      {"sprite_weapon_fish", true, true, 2},
      {"sprite_rig_basket", true, true, 2},
      {"sprite_chainsaw_blade", true, false, 2},
      {"sprite_skater_hat", true, true, 2},
      {"sprite_weapon_hammer", false, false, 5},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    // The same class carries each picture, so differences between cases cannot come from the
    // item's type.
    PogoStick& weapon = eng::Create<PogoStick>(pig.x + 60, pig.y - 24);
    weapon.SetSprite(SpriteIfAny(c.picture));
    weapon.catchable = true;
    weapon.ignoreFor = 0;
    PlayerStrike& box = eng::Create<PlayerStrike>(weapon.x, weapon.y);
    // A hitbox with the hold code stands for a catching strike, and the direct call below skips
    // the distance and side checks of PlayerCanCatch.
    box.idx = pose::kHold;
    PlayerHitsProjectile(&pig, box, weapon);
    ASSERT_EQ(Held(), &weapon) << c.picture;
    EXPECT_EQ(weapon.throwable, c.throwable) << c.picture;
    EXPECT_EQ(weapon.type, c.throwable ? "throwable" : "melee") << c.picture;
    EXPECT_EQ(weapon.bounce, c.bounce) << c.picture;
    EXPECT_EQ(weapon.dmg, c.dmg) << c.picture;
    EXPECT_FALSE(box.Destroyed()) << "a catch leaves the hitbox";
  }
}

TEST_F(ItemFight, AStrikeTouchingAnItemKicksKnocksUpCatchesOrLeavesIt) {
  Player& pig = Pig();
  // An item still ignoring strikes.
  ProjectileAxe& fresh = Hanging(pig.x + 60, pig.y - 24, true);
  // While this count runs, the call returns false and the item is left alone, even though it is
  // catchable.
  fresh.ignoreFor = 3;
  PlayerStrike& box = eng::Create<PlayerStrike>(fresh.x, fresh.y);
  box.idx = pose::kJab;
  EXPECT_FALSE(PlayerHitsProjectile(&pig, box, fresh));
  EXPECT_FALSE(fresh.inHand);

  // A flip strike only kicks.
  ProjectileAxe& axe = Hanging(pig.x + 60, pig.y - 24, true);
  PlayerStrike& flip = eng::Create<PlayerStrike>(axe.x, axe.y);
  flip.idx = pose::kFlip;
  // The code and this flag are set together, as a hitbox made by hand does not get the flag from
  // its code.
  flip.canCatch = false;
  PlayerHitsProjectile(&pig, flip, axe);
  EXPECT_FALSE(axe.inHand) << "a flip strike catches nothing";

  // The pig's own throw is not caught back.
  axe.thrower = pig;
  PlayerHitsProjectile(&pig, box, axe);
  EXPECT_FALSE(axe.inHand);

  // With no pig named, the first pig catches.
  axe.thrower.reset();
  PlayerHitsProjectile(nullptr, box, axe);
  EXPECT_EQ(Held(), &axe);
}

TEST_F(ItemFight, AirKicksSendHeadsAwayAndTheSecondKickOfOneHeadIsAFeat) {
  Player& pig = Pig();
  EnemyHead& head = eng::Create<EnemyHead>(pig.x + 60, pig.y - 60);
  head.ignoreFor = 0;
  // This flag is what raises the kicked head's damage to 100.
  head.kickkill = true;
  // Both kicks hit the same head, one to each side, so its count reaches the 2 that the feat
  // needs.
  for (int side : {1, -1}) {
    PlayerStrike& kick = eng::Create<PlayerStrike>(head.x, head.y);
    kick.idx = pose::kAirKick;
    kick.dir = side;
    PlayerHitsProjectile(&pig, kick, head);
    // 355 is 5 degrees below straight right and 185 is 5 degrees below straight left, so the two
    // kicks mirror each other.
    EXPECT_EQ(head.direction, side == 1 ? 355 : 185);
    EXPECT_EQ(head.speed, 14);
    EXPECT_TRUE(head.safe && head.passedPlayer && head.bounce && !head.bounced && !head.catchable);
    EXPECT_EQ(head.dmg, 100) << "a kick-kill item";
    EXPECT_TRUE(kick.Destroyed());
  }
  EXPECT_EQ(head.kicks, 2);
  EXPECT_TRUE(Unlocked("a_dorvish"));
}

TEST_F(ItemFight, AnAirKickSendsABombAwayAndUpAndAnUppercutStraightUp) {
  Player& pig = Pig();
  struct Case {
    int code;
    double dx, dy;  // the bomb from the pig
    double direction, speed;
  };
  // From the pig to a bomb up and to the right at 45 degrees, turned 10 toward straight up.
  for (const Case& c : {Case{pose::kAirKick, 60, -60, 55, 16}, Case{pose::kDoubleAirKick, -60, 0, 170, 16},
                        Case{pose::kUppercut, 60, -20, 90, 14}}) {
    ProjectileAxe& bomb = Hanging(pig.x + c.dx, pig.y + c.dy, false);
    bomb.isExplosive = true;
    // Given an owner so that the check below can show the kick taking it away.
    bomb.owner = eng::Ref<eng::Instance>(&pig);
    PlayerStrike& box = eng::Create<PlayerStrike>(bomb.x, bomb.y);
    box.idx = c.code;
    PlayerHitsProjectile(&pig, box, bomb);
    // The angle is worked out from the two positions, so a tiny rounding error is allowed.
    EXPECT_NEAR(bomb.direction, c.direction, 1e-9) << c.code;
    EXPECT_EQ(bomb.speed, c.speed) << c.code;
    EXPECT_EQ(bomb.grav, 0.33);
    EXPECT_EQ(bomb.ignoreFor, 10) << "no strike touches it for a while";
    EXPECT_TRUE(bomb.damageEnemy);
    // The facing comes from the side of the pig the bomb is on, so the uppercut's bomb gets 1
    // although it flies straight up.
    EXPECT_EQ(bomb.dir, c.dx > 0 ? 1 : -1);
    EXPECT_FALSE(bomb.owner.get());
    EXPECT_TRUE(box.Destroyed());
  }
}

TEST_F(ItemFight, ACaughtBombsFuseStartsAgain) {
  Player& pig = Pig();
  ProjectileAxe& bomb = Hanging(pig.x + 60, pig.y - 24, true);
  bomb.isExplosive = true;
  // Nearly burnt out, so the 120 found after the catch must be a fresh fuse and not what was left.
  bomb.destroyIn = 7;
  PlayerStrike& box = eng::Create<PlayerStrike>(bomb.x, bomb.y);
  box.idx = pose::kHold;
  PlayerHitsProjectile(&pig, box, bomb);
  EXPECT_EQ(Held(), &bomb);
  EXPECT_EQ(bomb.destroyIn, 120);
}

}  // namespace

namespace {

TEST_F(ItemFight, AHookedWolfIsThrownLowAndFastWithDownHighWithUpElsePlain) {
  struct Case {
    const char* name;
    bool down, up, slam;
    double raise, vSpeed, kbSpeed;
  };
  // Slamming counts as down even with no key pressed. Down raises the wolf less and throws it
  // faster across, 12 against 8.
  const Case cases[] = {
      {"down", true, false, false, 10, 4, 12},
      {"slamming", false, false, true, 10, 4, 12},
      {"up", false, true, false, 32, 14, 8},
      {"plain", false, false, false, 32, 10, 8},
  };
  for (const Case& c : cases) {
    for (int side : {1, -1}) {
      SetUp();
      Player& pig = Pig();
      // The pig faces right in both passes, so strikeDir alone picks the side; a throw to the left
      // then uses the turned pose.
      pig.dir = 1;
      EnemyWolfRat& hugger = Hugger(pig.x + 24);
      // The hold is recorded on both the wolf and the pig, and a throw has to clear both ends.
      hugger.hookedToPlayer = true;
      pig.hookedEnemy = hugger;
      pig.strikeDir = side;
      pig.downPressed = c.down;
      pig.upPressed = c.up;
      pig.slam = c.slam;
      // Taken before the throw, which moves the wolf at once.
      const double x = hugger.x, y = hugger.y;
      EXPECT_TRUE(PlayerThrowHookedEnemy(pig)) << c.name;
      EXPECT_EQ(pig.Pose(), side == 1 ? pose::kThrow : pose::kThrowTurned) << c.name;
      // y grows downward, so the old y minus the new one is the height gained.
      EXPECT_DOUBLE_EQ(y - hugger.y, c.raise) << c.name;
      EXPECT_DOUBLE_EQ(hugger.x - x, 16 * side) << c.name;
      EXPECT_DOUBLE_EQ(hugger.vSpeed, c.vSpeed) << c.name;
      EXPECT_DOUBLE_EQ(hugger.kbSpeed, c.kbSpeed * side) << c.name;
      EXPECT_DOUBLE_EQ(hugger.kbAngle, -10 * side) << c.name;
      EXPECT_TRUE(hugger.thrown && hugger.knockBack && !hugger.hookedToPlayer) << c.name;
      EXPECT_FALSE(pig.hookedEnemy.get());
      EXPECT_TRUE(pig.changeDir);
    }
  }
}

TEST_F(ItemFight, AThrowOfAWolfThatIsGoneOnlyForgetsIt) {
  Player& pig = Pig();
  EnemyWolfRat& hugger = Hugger(pig.x + 24);
  pig.hookedEnemy = hugger;
  hugger.Destroy();
  // After this step the pig's reference no longer finds the wolf, which is the state the throw
  // must cope with.
  sim->Step();
  // False tells that nothing was thrown, yet the stale reference is still dropped.
  EXPECT_FALSE(PlayerThrowHookedEnemy(pig));
  EXPECT_FALSE(pig.hookedEnemy.get());
}

}  // namespace
