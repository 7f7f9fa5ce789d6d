// The vehicle base: strikes taken for the rider in their order, hitbox renewal, cracks, the
// shield's burst and a vehicle knocked away by a strike.
#include <gtest/gtest.h>

#include <string>

#include "combat/hits/admission.h"
#include "combat/items/item.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/enemy_strike.h"
#include "core/audio/sound.h"
#include "core/effects/wolf_parts.h"
#include "vehicle_fight.h"

namespace {

using vehicletest::VehicleFight;

// Checks how a vehicle stands in for its rider when a strike lands. A vehicle and a rider are
// hooked together, a strike or an item is built by hand, and `VehicleAbsorbsHit` is asked whether
// the vehicle took it; the tests then read hit points, hooks, sounds and what was left behind.
// Most need one step after creation, since a vehicle's full hit points arrive a frame late. Other
// tests cover hitbox renewal, cracks, the parrot's fall and the two ways a hook places things.
enum class Kind { Barrel, Shield, Skateboard };
// The ways a strike can reach a vehicle. Bare is the pig's own strike; the rest are one axe whose
// flags and motion are set to suit.
enum class Hitter { Bare, ThrownItem, RisingItem, BrokenItem, HeldWeapon, HeldStill };

struct AbsorbCase {
  std::string name;
  Kind kind;
  Hitter hitter;
  // Turned into a direction by the test: -vehicle.dir when true, otherwise the vehicle's own.
  bool headOn;  // the strike travels against the vehicle
  int code;
  bool riding;
  bool absorbed;
  double hpAfter;  // checked while the vehicle stands
  bool vehicleGone, riderReleased;
  int absorbSounds;
};

class VehicleBase : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelPirateShip); }

  // The board is created 10 px lower than the barrel and the shield. Each kind needs its own
  // branch here, as the pointer starts null.
  Vehicle& Make(Kind kind, double x) {
    Vehicle* v = nullptr;
    if (kind == Kind::Barrel) v = &eng::Create<VehicleBarrel>(x, global.groundPos + 48);
    if (kind == Kind::Shield) v = &eng::Create<VehicleShield>(x, global.groundPos + 48);
    if (kind == Kind::Skateboard) v = &eng::Create<VehicleSkateboard>(x, global.groundPos + 58);
    return *v;
  }

  // `code` counts only for a bare strike. An axe always carries the flying item's code, which is
  // why the item rows of the table leave theirs at 0.
  Attack& Hit(Hitter hitter, double x, double y, int dir, int code) {
    if (hitter == Hitter::Bare) {
      PlayerStrike& strike = eng::Create<PlayerStrike>(x, y);
      strike.idx = code;
      strike.dir = dir;
      strike.player = Pig();
      return strike;
    }
    ProjectileAxe& item = eng::Create<ProjectileAxe>(x, y);
    item.idx = strike::kFlyingItem;
    item.dir = dir;
    const bool held = hitter == Hitter::HeldWeapon || hitter == Hitter::HeldStill;
    // Held and thrown exclude each other: a held axe is in the hand and cannot be thrown, any
    // other is the reverse.
    item.throwable = !held;
    item.inHand = held;
    item.damageEnemy = hitter != Hitter::HeldStill;  // a held weapon hurts while it is swung
    item.broken = hitter == Hitter::BrokenItem;
    item.catchable = hitter == Hitter::RisingItem;
    // Only the rising item moves, at speed 3 straight up. The others stay still and merely point
    // the way of `dir`, 0 for right and 180 for left.
    item.direction = hitter == Hitter::RisingItem ? 90 : (dir == 1 ? 0 : 180);
    item.speed = hitter == Hitter::RisingItem ? 3 : 0;
    return item;
  }
};

TEST_F(VehicleBase, StrikesTakenForTheRiderInTheirOrder) {
  // The first five rows are refused and the rest absorbed. A shield starts at 5 points: a bare
  // strike leaves 4 and a held weapon 3, while an uppercut takes the shield off with all 5 left. A
  // barrel stops a bare strike head-on at no cost and without a sound, but the same strike from
  // behind, or an item from either side tested, ends it.
  const std::vector<AbsorbCase> cases = {
      {"no longer riding", Kind::Shield, Hitter::Bare, false, pose::kJab, false, false, 5, false, true, 0},
      {"an item rising straight up", Kind::Shield, Hitter::RisingItem, false, 0, true, false, 5, false, false, 0},
      {"a broken item", Kind::Shield, Hitter::BrokenItem, false, 0, true, false, 5, false, false, 0},
      {"a held weapon not being swung", Kind::Shield, Hitter::HeldStill, false, 0, true, false, 5, false, false, 0},
      {"a board takes nothing", Kind::Skateboard, Hitter::Bare, false, pose::kJab, true, false, 1, false, false, 0},
      {"a barrel met head-on", Kind::Barrel, Hitter::Bare, true, pose::kJab, true, true, 1, false, false, 0},
      {"a barrel struck from behind", Kind::Barrel, Hitter::Bare, false, pose::kJab, true, true, 0, true, true, 1},
      {"a barrel struck head-on by an item", Kind::Barrel, Hitter::ThrownItem, true, 0, true, true, 0, true, true, 1},
      {"a shield struck bare", Kind::Shield, Hitter::Bare, true, pose::kJab, true, true, 4, false, false, 1},
      {"a shield struck by a held weapon", Kind::Shield, Hitter::HeldWeapon, true, 0, true, true, 3, false, false, 1},
      {"a shield uppercut", Kind::Shield, Hitter::Bare, true, pose::kUppercut, true, true, 5, true, true, 1},
  };
  for (const AbsorbCase& c : cases) {
    SCOPED_TRACE(c.name);
    Vehicle& vehicle = Make(c.kind, Pig().x + 300);
    EnemyWolf& rider = RiderOf(vehicle);
    sim->Step();  // hit points filled
    const eng::Ref<Vehicle> kept(vehicle);
    // Unhooked before the strike, so this row expects a released rider although nothing was
    // absorbed.
    if (!c.riding) UnhookFromVehicle(rider);
    // Sticks and sounds are compared with counts taken just before the strike, so what earlier
    // rows left does not matter.
    const int sticksBefore = sim->world().Count<PogoStick>();
    const int soundsBefore = Plays(sfx::kVehicleAbsorb);
    const int strikeDir = c.headOn ? -vehicle.dir : vehicle.dir;
    // The strike starts 20 px short of the vehicle on the side it comes from, so it travels toward
    // it.
    Attack& strike = Hit(c.hitter, vehicle.x - 20 * strikeDir, vehicle.y, strikeDir, c.code);
    const eng::Ref<Attack> keptStrike(strike);
    const eng::Ref<EnemyWolf> keptRider(rider);
    EXPECT_EQ(VehicleAbsorbsHit(rider, strike), c.absorbed);
    EXPECT_EQ(vehicle.Destroyed(), c.vehicleGone);
    if (!c.vehicleGone) {
      EXPECT_EQ(vehicle.hp, c.hpAfter);
    }
    EXPECT_EQ(!rider.hookedToVehicle, c.riderReleased);
    EXPECT_EQ(Plays(sfx::kVehicleAbsorb) - soundsBefore, c.absorbSounds);
    // An uppercut leaves a pogo stick in the shield's place. The 10 frames in which the rider
    // cannot be hit are checked only for vehicles that broke.
    const bool uppercutOff = c.code == pose::kUppercut && c.absorbed;
    EXPECT_EQ(sim->world().Count<PogoStick>() - sticksBefore, uppercutOff ? 1 : 0);
    if (c.vehicleGone && !uppercutOff) {
      EXPECT_EQ(rider.ignoreHits, 10);
    }
    sim->Step();
    // `Destroyed()` is already true at the moment of the blow, but the Ref is only sure to be
    // empty once a step has passed.
    EXPECT_EQ(kept.get() == nullptr, c.vehicleGone);
    // Whatever the row left standing is removed, so the next one starts clear; things already gone
    // read null and are skipped.
    for (eng::Instance* left : {static_cast<eng::Instance*>(kept.get()), static_cast<eng::Instance*>(keptRider.get()),
                                static_cast<eng::Instance*>(keptStrike.get())}) {
      if (left) left->Destroy();
    }
    sim->Step();
  }
}

TEST_F(VehicleBase, AShieldCostsHitPointsOncePerStrikeButKnocksTheRiderEveryTime) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  EnemyWolf& rider = RiderOf(shield);
  sim->Step();
  ProjectileAxe& weapon = static_cast<ProjectileAxe&>(Hit(Hitter::HeldWeapon, shield.x - 30, shield.y, 1, 0));
  // The axe now points left, toward the pig, yet the rider must still be knocked right. The knock
  // therefore follows the pig's place and not the strike's direction.
  const int dirBefore = weapon.dir = -1;
  for (int frame = 0; frame < 3; ++frame) {
    rider.kb = false;
    EXPECT_TRUE(VehicleAbsorbsHit(rider, weapon)) << frame;
    EXPECT_TRUE(rider.kb) << "each touch still knocks the rider back: " << frame;
    EXPECT_GT(rider.kbSpeed, 0) << "away from the pig, which stands to the left";
    // Clearing the rider's record of the last strike lets the same weapon touch it again. The
    // shield must still lose its points once: 5 - 2 = 3, not a further 2 for each touch.
    rider.lastHitId = Enemy::kNoStrikeId;
  }
  EXPECT_EQ(shield.hp, 3) << "one held-weapon strike: 2 points, once";
  EXPECT_EQ(weapon.timeToBreak, 2) << "and each touch asks for the weapon's break";
  EXPECT_EQ(weapon.dir, dirBefore) << "the strike keeps its own side";
}

TEST_F(VehicleBase, AThrownItemStoppedByAVehicleComesBackUpAsACopy) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  EnemyWolf& rider = RiderOf(shield);
  sim->Step();
  Attack& thrown = Hit(Hitter::ThrownItem, shield.x - 30, shield.y - 10, 1, 0);
  const int axesBefore = sim->world().Count<ProjectileAxe>();
  ASSERT_TRUE(VehicleAbsorbsHit(rider, thrown));
  EXPECT_TRUE(thrown.Destroyed());
  // The destroyed original no longer counts and the copy takes its place, so the total is
  // unchanged.
  ASSERT_EQ(sim->world().Count<ProjectileAxe>(), axesBefore);
  ProjectileAxe* copy = nullptr;
  // The original pointed right at speed 0, so the direction 90 and speed 13 read below belong to
  // the copy.
  sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& axe) { copy = &axe; });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->direction, 90);
  EXPECT_EQ(copy->speed, 13);
  EXPECT_TRUE(copy->bounced) << "the copy hurts no wolf on its way up";
  sim->Step();
  EXPECT_EQ(copy->stuckSprite, eng::kNoSprite) << "and never sticks, not even from its first timer";
}

TEST_F(VehicleBase, HitPointsAreFilledAFrameAfterCreation) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  EXPECT_EQ(shield.hp, 1);
  sim->Step();
  EXPECT_EQ(shield.hp, 5);
  EXPECT_NEAR(shield.dmgPerLevel, 5.0 / 3, 1e-9);
}

TEST_F(VehicleBase, ANewHitboxComesSixtyFramesAfterTheLastIsGone) {
  VehicleSkateboard& board = eng::Create<VehicleSkateboard>(Pig().x + 500, global.groundPos + 58);
  RiderOf(board);
  ASSERT_NE(board.hitbox.get(), nullptr) << "the first one comes with the board";
  sim->Step(3);
  EnemyStrike* first = board.hitbox.get();
  ASSERT_NE(first, nullptr) << "a vehicle's hitbox has no time limit of its own";
  // The board rolls 6 px a frame and the hitbox is set before that move, so after the step it lies
  // 58 px ahead of the board instead of 64.
  EXPECT_EQ(first->x, board.x - 6 * board.dir + 64 * board.dir) << "64 px ahead, placed before the board rolls on";
  first->Destroy();
  int frames = 0;
  // Counting starts with the first step after the hitbox is gone; the limit of 200 ends the loop
  // if no new one comes.
  while (!board.hitbox.get() && frames < 200) {
    sim->Step();
    ++frames;
  }
  EXPECT_EQ(frames, 60);
}

TEST_F(VehicleBase, CracksFollowTheShieldsHitPoints) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  sim->Step();
  // A whole shield has no crack at all, which is not the same as frame 0, the first crack. Points
  // 4 and 3 share that frame, then each lost point moves on by one.
  const std::vector<std::pair<double, std::optional<int>>> table = {
      {5, std::nullopt}, {4, 0}, {3, 0}, {2, 1}, {1, 2}};
  for (const auto& [hp, frame] : table) {
    shield.hp = hp;
    EXPECT_EQ(VehicleCrackFrame(shield), frame) << hp;
  }
}

TEST_F(VehicleBase, ABrokenShieldBurstsAwayFromThePig) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  EnemyWolf& rider = RiderOf(shield);
  sim->Step();
  // One point left, so a single bare strike breaks the shield.
  shield.hp = 1;
  // The strike travels left, toward the pig, while the pieces must fly right: the burst goes by
  // where the pig stands.
  Attack& strike = Hit(Hitter::Bare, shield.x - 20, shield.y, -1, pose::kJab);
  ASSERT_TRUE(VehicleAbsorbsHit(rider, strike));
  EXPECT_EQ(rider.ignoreHits, 10) << "the rider cannot be hit for 10 frames";
  sim->Step();
  int pieces = 0;
  sim->world().ForEach<WolfParts>([&](WolfParts& part) {
    ++pieces;
    EXPECT_GT(part.hSpeed, 0) << "the shield is right of the pig";
  });
  EXPECT_EQ(pieces, 4);
}

TEST_F(VehicleBase, AKnockedDownParrotCannotBeKnockedAgain) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x + 100, 200);
  sim->Step();
  ASSERT_TRUE(VehicleGetsHit(&Pig(), nullptr, parrot));
  EXPECT_TRUE(parrot.dead);
  EXPECT_EQ(parrot.speed, 12);
  const double direction = parrot.direction;
  // The refused hit must also leave the flight alone, hence the direction is compared with the one
  // from the first knock.
  EXPECT_FALSE(VehicleGetsHit(&Pig(), nullptr, parrot));
  EXPECT_EQ(parrot.direction, direction);
}

TEST_F(VehicleBase, TheHookPlacesADraggedRiderOrACarriedVehicle) {
  VehicleSkateboard& board = eng::Create<VehicleSkateboard>(600, global.groundPos + 58);
  EnemyWolf& skater = RiderOf(board);
  board.dir = -1;
  // The hook is aimed again after `dir` is set by hand and before it is applied, so that it uses
  // the new side.
  board.AimHook();
  // A board drags its rider: the skater is moved to the board's x, and its lean is -10 x -1 = 10.
  ApplyHook(board, skater);
  EXPECT_NEAR(skater.x, 600, 1e-9);
  EXPECT_NEAR(skater.y, board.y - 42, 1e-9) << "42 px above the board";
  EXPECT_EQ(skater.angle, 10) << "leaning -10 x dir";
  EXPECT_EQ(skater.dir, -1);

  // Created at 0, 0, so any right position afterwards has come from the hook. Here the wolf stays
  // put and the vehicle moves: with no lean, 48 px to the left of 300 gives 252 at the wolf's own
  // height.
  VehicleShield& shield = eng::Create<VehicleShield>(0, 0);
  EnemyWolf& swat = RiderOf(shield);
  swat.x = 300;
  swat.y = 400;
  swat.angle = 0;
  shield.dir = -1;
  shield.AimHook();
  ApplyHook(shield, swat);
  EXPECT_NEAR(shield.x, 300 - 48, 1e-9) << "carried 48 px in front of a wolf facing left";
  EXPECT_NEAR(shield.y, 400, 1e-9);
}

}  // namespace
