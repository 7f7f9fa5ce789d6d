// What a strike does with the item in the pig's hands: throw it, swing it, wait, or follow a flip.
#include <gtest/gtest.h>

#include <vector>

#include "combat/items/items.h"
#include "combat/pig/poses.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "engine/math.h"
#include "item_fight.h"

namespace {

using itemtest::ItemFight;

// Finds what an action created: take NewestId() first, act, then ask for the instances with a
// higher id. This relies on ids growing with each creation. The pointers are plain ones, so use
// them before a later step can destroy the instances.
template <class T>
std::vector<T*> Made(sim::GameSim& sim, int after) {
  std::vector<T*> made;
  sim.world().ForEach<T>([&](T& t) {
    if (t.Id() > after) made.push_back(&t);
  });
  return made;
}

TEST_F(ItemFight, AThrowSendsAFreshItemOffTheStrikeSide) {
  struct Case {
    int key, side;
    bool ballGame;
    const char* picture;
    double direction, spin, speed;
    bool safe;
  };
  // The spin goes with the side, 8 to the right and 15 to the left, and the speed with the
  // picture, 10 for the axe and 15 for the balls. Only the ball game row throws an item that is
  // not safe.
  const Case cases[] = {
      {eng::key::Right, 1, false, "sprite_axe_new", 0, 8, 10, true},
      {eng::key::Left, -1, false, "sprite_axe_new", 180, 15, 10, true},
      {eng::key::Left, -1, false, "sprite_rig_ball", 180, 15, 15, true},
      {eng::key::Right, 1, true, "sprite_rig_pokeball", 0, 8, 15, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    ConfigInstance()->game = c.ballGame ? kGameWolfball : kGameClassic;
    ProjectileAxe& held = Hold(eng::Create<ProjectileAxe>(pig.x, pig.y));
    held.SetSprite(SpriteIfAny(c.picture));
    // Set on the held item so that the check on the thrown one can show that the value was copied.
    held.bounce = true;
    const eng::Ref<ProjectileAxe> heldRef(held);
    sim->Step();
    const int before = NewestId();
    Tap(c.key);
    const std::vector<ProjectileAxe*> thrown = Made<ProjectileAxe>(*sim, before);
    ASSERT_EQ(thrown.size(), 1u) << c.picture;
    const ProjectileAxe& item = *thrown.front();
    // A throw makes a new item and destroys the held one, so held must not be read after the tap;
    // only its ref may be.
    EXPECT_FALSE(heldRef.get()) << "the held one is gone";
    EXPECT_FALSE(pig.hasProjectile);
    EXPECT_EQ(pig.Pose(), pose::kThrow);
    EXPECT_EQ(item.sprite, SpriteIfAny(c.picture));
    EXPECT_EQ(item.direction, c.direction) << c.picture;
    EXPECT_EQ(item.rotSpeed, c.spin) << c.picture;
    EXPECT_EQ(item.speed, c.speed) << c.picture;
    EXPECT_EQ(item.safe, c.safe) << c.picture;
    EXPECT_TRUE(item.bounce) << "carried over from the held one";
    EXPECT_TRUE(item.damageEnemy && item.passedPlayer && !item.catchable && !item.inHand);
    EXPECT_EQ(item.thrower.get(), &pig);
    // Only the last two digits are compared, so the number the id was built from does not matter.
    EXPECT_EQ(item.strikeid % 100, 1) << "its own strike id raised by one";
    // The configuration is shared, so the classic game is put back for whatever runs next.
    ConfigInstance()->game = kGameClassic;
  }
}

// The swing chooser, from the pig's state alone.
TEST_F(ItemFight, ASwingsPoseAndSenseComeFromThePigsState) {
  struct Case {
    const char* name;
    bool midAir, duck, slam, up, side, down;
    // Positive is rising here, the opposite of y, which grows downward.
    double vSpeed;
    int pose, vdir;
  };
  // The rows also show which state wins. A slam with a side pressed still swings down, and so does
  // a duck with a side, though with vdir 0 instead of 1. A side in the air swings up, with vdir -1
  // only while rising.
  const Case cases[] = {
      {"slamming", true, false, true, false, true, false, -10, pose::kSwingDown, 1},
      {"down on the ground", false, false, false, false, false, true, 0, pose::kSwingDown, 1},
      {"ducking, a side", false, true, false, false, true, false, 0, pose::kSwingDown, 0},
      {"up", false, false, false, true, false, false, 0, pose::kSwingUp, 0},
      {"a side rising", true, false, false, false, true, false, 5, pose::kSwingUp, -1},
      {"a side falling", true, false, false, false, true, false, -5, pose::kSwingUp, 0},
      {"a side standing", false, false, false, false, true, false, 0, pose::kSwingForward, 0},
      {"ducking, nothing", false, true, false, false, false, false, 0, pose::kDuck, 7},
      {"in the air, nothing", true, false, false, false, false, false, 3, pose::kStand, 7},
  };
  for (const Case& c : cases) {
    // Each row starts over, since it expects exactly one strike and one trail.
    SetUp();
    Player& pig = Pig();
    PogoStick& weapon = HoldWeapon("sprite_pogo");
    weapon.vdir = 7;  // left alone by the rows that keep it
    pig.midAir = c.midAir;
    pig.duck = c.duck;
    pig.slam = c.slam;
    pig.upPressed = c.up;
    pig.rightPressed = c.side;
    pig.downPressed = c.down;
    pig.vSpeed = c.vSpeed;
    // Starting from the hold pose keeps the swing from waiting, as a repeated swing does while the
    // last one still shows.
    pig.SetPose(pose::kHold);
    // The chooser is called directly, with no step in between, so the flags set above reach it
    // unchanged. It returns true and counts a strike even for the rows with nothing pressed.
    EXPECT_TRUE(StrikeWithProjectile(pig)) << c.name;
    EXPECT_EQ(pig.Pose(), c.pose) << c.name;
    EXPECT_EQ(weapon.vdir, c.vdir) << c.name;
    EXPECT_EQ(weapon.strikes, 1) << c.name;
    EXPECT_EQ(sim->Count<PogoStickTrail>(), 1) << c.name << ": every swing leaves a trail";
  }
}

TEST_F(ItemFight, ARepeatedSwingToTheSameSideWaitsFiveFramesAndTheOtherSideSwingsAtOnce) {
  Player& pig = Pig();
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  sim->Step();
  TapThenWait(eng::key::Right, 2);
  ASSERT_EQ(weapon.strikes, 1);
  EXPECT_EQ(pig.Pose(), pose::kSwingForward);
  Tap(eng::key::Right);
  EXPECT_EQ(weapon.strikes, 1) << "waits while the swing still shows";
  EXPECT_EQ(pig.Pose(), pose::kHold) << "the stance resets for the wait";
  EXPECT_EQ(sim->Count<PogoStickTrail>(), 0) << "the reset ends the trails";
  // The waiting swing is still held back through these four frames and comes with the fifth, in
  // the step below.
  sim->Step(4);
  EXPECT_EQ(weapon.strikes, 1);
  sim->Step();
  EXPECT_EQ(weapon.strikes, 2) << "then swings";
  EXPECT_EQ(pig.Pose(), pose::kSwingForward);
  // The forward swing is showing again at this point, just as it was before the wait, so only the
  // change of side lets this one through.
  Tap(eng::key::Left);
  EXPECT_EQ(weapon.strikes, 3) << "a turned swing does not wait";
  EXPECT_EQ(pig.dir, -1);
}

TEST_F(ItemFight, DuringAFlipTheWeaponOnlyFollowsTheFlip) {
  Player& pig = Pig();
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  sim->Step();
  TapThenWait(eng::key::Up, 3);
  // Read after the first jump, so that its upward swing is not mistaken for one made during the
  // flip.
  const int swings = weapon.strikes;  // the jump itself swings upward
  const int before = NewestId();
  Tap(eng::key::Up);  // the second jump flips
  sim->Step(3);
  ASSERT_TRUE(pig.flip);
  EXPECT_EQ(weapon.strikes, swings) << "no swing";
  EXPECT_TRUE(weapon.damageEnemy) << "the flip's placement hurts";
  bool flipStrike = false;
  // The flip may make several strikes, and one with the flip pose is enough. Ids from before the
  // second tap are left out, so the first jump's strikes do not count.
  for (const PlayerStrike* s : Made<PlayerStrike>(*sim, before)) flipStrike = flipStrike || s->idx == pose::kFlip;
  EXPECT_TRUE(flipStrike) << "the flip's own strikes go on";
}

TEST_F(ItemFight, AnAirSwingWithNothingPressedHidesTheWeaponAndItHurtsNobody) {
  Player& pig = Pig();
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  sim->Step();
  Tap(eng::key::Right);
  // Checked first so that the false below is known to be a change and not the weapon's starting
  // value.
  ASSERT_TRUE(weapon.damageEnemy) << "the forward swing hurts";
  pig.midAir = true;
  pig.vSpeed = 2;
  // The tap to the right may have left its flag set, and a pressed side would choose an upward
  // swing. With no key the air case gives the stand pose, in which the pogo stick is hidden.
  pig.leftPressed = pig.rightPressed = pig.upPressed = pig.downPressed = false;
  StrikeWithProjectile(pig);
  EXPECT_EQ(pig.Pose(), pose::kStand);
  EXPECT_FALSE(weapon.visible);
  EXPECT_FALSE(weapon.damageEnemy) << "a hidden weapon is no weapon";
}

TEST_F(ItemFight, NothingUsableInHandLeavesTheStrikeBare) {
  Player& pig = Pig();
  EXPECT_FALSE(StrikeWithProjectile(pig));
  ProjectileAxe& odd = Hold(eng::Create<ProjectileAxe>(pig.x, pig.y));
  odd.throwable = false;  // neither thrown nor swung
  // False tells the caller that the item did not take the strike, which is why the tap below still
  // makes the pig's ordinary one.
  EXPECT_FALSE(StrikeWithProjectile(pig));
  const std::vector<PlayerStrike*> made = TapStrikes(eng::key::Right);
  EXPECT_EQ(made.size(), 1u) << "a bare strike";
}

TEST_F(ItemFight, TheCatalogueListsFourItemsAndFindsThemById) {
  ASSERT_EQ(global.items.size(), 4u);
  // The result points into the catalogue itself and is not a copy, so it holds only as long as
  // that list is left unchanged.
  EXPECT_EQ(ItemGetById("chainsaw"), &global.items[3]);
  EXPECT_EQ(ItemGetById("chainsaw")->object, "ItemMelee");
  EXPECT_EQ(ItemGetById("cleaver")->object, "ItemThrowable");
  EXPECT_EQ(ItemGetById("cleaver")->image, SpriteIfAny("sprite_axe_new"));
  EXPECT_EQ(ItemGetById("sword"), nullptr);
  EXPECT_EQ(ItemGetById(""), nullptr);
  const std::vector<ItemMenuOption> options = ItemsCreateMenuOptions();
  const char* values[] = {"none", "cleaver", "pogoStick", "chainsaw"};
  ASSERT_EQ(options.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(options[i].value, values[i]);
    EXPECT_EQ(options[i].id, values[i]);
    // The options keep the catalogue's order, so chainsaw has index 3 in both. They share one
    // picture, which leaves the index to tell them apart.
    EXPECT_EQ(options[i].index, i);
    EXPECT_EQ(options[i].image, SpriteIfAny("item_icons"));
  }
}

TEST_F(ItemFight, AnEquippedCleaverReplacesACaughtAxeIsHeldAsCaughtAndIsThrown) {
  Player& pig = Pig();
  // Held through a ref because equipping destroys the axe, and a plain reference could not be
  // asked whether it is gone.
  const eng::Ref<ProjectileAxe> axe(Hold(eng::Create<ProjectileAxe>(pig.x, pig.y)));
  ASSERT_TRUE(PlayerEquipItem(pig, ItemGetById("cleaver")));
  EXPECT_FALSE(axe.get()) << "the axe it held is gone";
  // The cast gives null for empty hands and also for an item of another kind, so the assertion
  // below covers both.
  auto* cleaver = dynamic_cast<ItemThrowable*>(Held());
  ASSERT_NE(cleaver, nullptr);
  EXPECT_EQ(cleaver->ID, "cleaver");
  EXPECT_EQ(cleaver->sprite, SpriteIfAny("sprite_axe_new"));
  EXPECT_TRUE(cleaver->inHand);
  EXPECT_EQ(cleaver->owner.get(), &pig);
  EXPECT_EQ(cleaver->thrower.get(), &pig);
  EXPECT_EQ(cleaver->speed, 0);
  // One step lets the item settle into its place in the hands before heldAt is taken.
  sim->Step();
  const double heldAt = cleaver->x;
  sim->Step(3);
  EXPECT_EQ(cleaver->x, heldAt) << "it stays in the hands";
  const int before = NewestId();
  Tap(eng::key::Right);
  // The thrown item is looked for as an ItemThrowable, so a throw must keep the kind of the held
  // one and not turn it into a plain axe.
  const std::vector<ItemThrowable*> thrown = Made<ItemThrowable>(*sim, before);
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(thrown.front()->direction, 0);
  EXPECT_FALSE(pig.hasProjectile);
}

TEST_F(ItemFight, EquippingNoneEmptiesTheHandsAndAnUnknownIdChangesNothing) {
  Player& pig = Pig();
  ASSERT_TRUE(PlayerEquipItem(pig, ItemGetById("chainsaw")));
  auto* saw = dynamic_cast<ItemMelee*>(Held());
  ASSERT_NE(saw, nullptr);
  EXPECT_EQ(saw->type, "melee");
  // An unknown id looks up as null, which equipping turns down by returning false. The id none
  // below is a real entry and succeeds, which is how the hands are emptied on purpose.
  EXPECT_FALSE(PlayerEquipItem(pig, ItemGetById("sword")));
  EXPECT_EQ(Held(), saw);
  // Any pose other than standing would do. It makes the return to the stand pose visible as the
  // work of equipping none.
  pig.SetPose(pose::kJab);
  ASSERT_TRUE(PlayerEquipItem(pig, ItemGetById("none")));
  EXPECT_FALSE(pig.hasProjectile);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(pig.Pose(), pose::kStand);
  sim->Step();
  EXPECT_EQ(sim->Count<ItemMelee>(), 0) << "the chainsaw is gone";
}

}  // namespace

namespace {

TEST_F(ItemFight, ASwingsTrailShowsFromItsSecondFrameFollowsTheSwingAndLastsFifteenFrames) {
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  sim->Step();
  Tap(eng::key::Left);
  PogoStickTrail* trail = sim->First<PogoStickTrail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->projectile.get(), &weapon);
  EXPECT_FALSE(trail->visible) << "hidden in its first frame";
  EXPECT_EQ(weapon.striketime, 1) << "the swing's age grows while it hurts";
  sim->Step();
  EXPECT_TRUE(trail->visible);
  EXPECT_EQ(weapon.striketime, 2);
  // The pogo stick's trail sits 30 px out along the weapon's tilt turned 90 + 50 (mirrored: 90 - 50).
  const double line = weapon.angle + 90 + (weapon.xscale < 0 ? -50 : 50);
  EXPECT_NEAR(trail->x, weapon.x + eng::LengthDirX(30, line), 1e-9);
  EXPECT_NEAR(trail->y, weapon.y + eng::LengthDirY(30, line), 1e-9);
  const double alpha = trail->alpha;
  sim->Step();
  EXPECT_NEAR(trail->alpha, alpha - 0.03, 1e-9) << "fading";
  // The tap was the trail's first frame and two single steps made it three, so these twelve bring
  // it to fifteen. It is still there then and gone one step later.
  sim->Step(12);
  EXPECT_EQ(sim->Count<PogoStickTrail>(), 1);
  sim->Step();
  EXPECT_EQ(sim->Count<PogoStickTrail>(), 0) << "gone after 15 frames";
}

}  // namespace
