// The skateboard, the parrot, the barrel and the shield in a fight on the pirate ship.
#include <gtest/gtest.h>

#include "combat/items/item.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player_strike.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "flow/platform.h"
#include "vehicle_fight.h"

namespace {

using vehicletest::VehicleFight;

// Each test starts in a fresh fight on the pirate ship, with a toughened pig and familySafe off.
// Vehicles are put where they are needed, their fields set by hand, and the simulation stepped
// until the effect shows.
class VehicleKinds : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelPirateShip); }

  // The strike is handed to Struck() directly, so a test needs no overlap or timing. It must carry
  // the pig as its player, as a real one would.
  PlayerStrike& StrikeAt(const eng::Instance& target) {
    PlayerStrike& strike = eng::Create<PlayerStrike>(target.x, target.y);
    strike.player = Pig();
    return strike;
  }

  double ViewRight() const { return eng::SceneView().x + eng::SceneView().w; }
};

TEST_F(VehicleKinds, ABoardTurnsAtTheViewsEdgeOnlyWhileRidden) {
  // Both boards start 3 px inside the view's right edge and head right, so within two steps only
  // the rider can explain a difference between them.
  VehicleSkateboard& ridden = eng::Create<VehicleSkateboard>(ViewRight() - 3, global.groundPos + 58);
  VehicleSkateboard& loose = eng::Create<VehicleSkateboard>(ViewRight() - 3, global.groundPos + 58);
  ridden.dir = loose.dir = 1;
  RiderOf(ridden);
  loose.knockable = true;
  sim->Step(2);
  EXPECT_EQ(ridden.dir, -1);
  EXPECT_EQ(loose.dir, 1);
  EXPECT_EQ(loose.hitbox.get(), nullptr) << "a riderless board hurts nobody";
  // The board may be removed during the steps, after which the plain reference must not be
  // touched. The Ref reads null instead.
  const eng::Ref<VehicleSkateboard> gone(loose);
  sim->Step(60);
  EXPECT_EQ(gone.get(), nullptr) << "rolled out of the room, it is removed";
}

TEST_F(VehicleKinds, ABoardStruckAfterItsSkaterFellBecomesACatchableWeapon) {
  VehicleSkateboard& board = eng::Create<VehicleSkateboard>(Pig().x + 300, global.groundPos + 58);
  EnemyWolf& skater = RiderOf(board);
  // The same blow is given twice. With the skater hooked it does nothing; once he is unhooked it
  // destroys the board and leaves a PogoStick in its place.
  board.Struck(StrikeAt(board));
  EXPECT_FALSE(board.Destroyed()) << "a ridden board is left alone";
  UnhookFromVehicle(skater);
  // Read before any step, so unhooking itself sets the speed. Negative is upward for a vehicle,
  // while the pig and the wolves rise on a positive vSpeed.
  EXPECT_EQ(board.vSpeed, -6) << "it hops as the skater leaves";
  board.Struck(StrikeAt(board));
  ASSERT_TRUE(board.Destroyed());
  const PogoStick* weapon = sim->world().First<PogoStick>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->speed, 16);
  EXPECT_EQ(weapon->direction, 90);
  EXPECT_TRUE(weapon->catchable);
  // No step has run since the blow, so the destroyed board can still be read here.
  EXPECT_EQ(weapon->sprite, board.sprite);
}

TEST_F(VehicleKinds, AParrotTurnsForThreeBombsThenLeavesWithoutFeathers) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(100, 0);
  EXPECT_EQ(parrot.dir, 1) << "made on the left half, it flies right";
  EXPECT_EQ(parrot.bombCounter, 1);
  const eng::Ref<VehicleParrot> kept(parrot);
  std::vector<int> countsAtTurns;
  int lastDir = parrot.dir;
  // The cap of 3000 frames ends the loop even if the parrot never leaves.
  for (int frame = 0; frame < 3000 && kept.get(); ++frame) {
    sim->Step();
    // The step may have removed the parrot, so the Ref is asked again before dir is read.
    if (kept.get() && kept->dir != lastDir) {
      lastDir = kept->dir;
      countsAtTurns.push_back(kept->bombCounter);
      EXPECT_FALSE(kept->countAsEnemy) << "no longer counted once it has turned";
    }
  }
  // The counter starts at 1 and goes to 2 and then 3 at the turns. The third edge brings no turn,
  // so nothing more is recorded.
  EXPECT_EQ(countsAtTurns, (std::vector<int>{2, 3})) << "a new bomb at each of two turns";
  EXPECT_EQ(kept.get(), nullptr) << "it leaves at the third edge";
}

TEST_F(VehicleKinds, AParrotKeepsFlyingWhileThePigIsDownAndIsGoneOnceOutOfTheRoom) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(eng::TheWorld().SceneWidth() - 100, 0);
  EXPECT_EQ(parrot.dir, -1);
  Pig().dead = true;
  const eng::Ref<VehicleParrot> kept(parrot);
  sim->Step(300);
  EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(VehicleKinds, AParrotStruckByThePigIsKnockedDownAndFallsOutOfView) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x - 200, 0);
  sim->Step(2);
  parrot.Struck(StrikeAt(parrot));
  EXPECT_TRUE(parrot.dead);
  const eng::Ref<VehicleParrot> kept(parrot);
  const double y = parrot.y;
  sim->Step(10);
  ASSERT_NE(kept.get(), nullptr);
  // y grows downward, so this only limits a rise to less than 200 px in ten frames. The fall
  // itself shows in the removal 200 frames later.
  EXPECT_GT(kept->y, y - 200) << "it is pulled down";
  sim->Step(200);
  EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(VehicleKinds, TheDeckTurnsABarrelOnceAndBreaksItTheSecondTime) {
  const Platform* deck = sim->world().First<Platform>();
  ASSERT_NE(deck, nullptr);
  // Starts 120 px right of the deck's right edge and rolls left into it.
  VehicleBarrel& barrel = eng::Create<VehicleBarrel>(deck->right + 120, global.groundPos + 48);
  barrel.dir = -1;
  EnemyWolf& rider = RiderOf(barrel);
  const eng::Ref<VehicleBarrel> kept(barrel);
  int frames = 0;
  while (barrel.platformBumps == 0 && frames++ < 120) sim->Step();
  ASSERT_EQ(barrel.platformBumps, 1);
  EXPECT_EQ(barrel.dir, 1) << "turned back";
  EXPECT_TRUE(rider.hookedToVehicle);
  // The first bump sent it off to the right, so it is turned by hand to meet the deck again.
  barrel.dir = -1;
  frames = 0;
  while (kept.get() && frames++ < 120) sim->Step();
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_FALSE(rider.hookedToVehicle);
  EXPECT_TRUE(rider.kb);
  EXPECT_EQ(rider.stunTime, 30);
}

TEST_F(VehicleKinds, APigSlammingOntoABarrelBreaksItAndOneFallingOntoItBounces) {
  // Both passes share one fight. The fall comes first and leaves its barrel whole, so the end of
  // the loop has to clear up.
  for (const bool slam : {false, true}) {
    SCOPED_TRACE(slam ? "slam" : "fall");
    VehicleBarrel& barrel = eng::Create<VehicleBarrel>(Pig().x, global.groundPos + 48);
    EnemyWolf& rider = RiderOf(barrel);
    sim->Step();
    Player& pig = Pig();
    pig.y = barrel.y - 60;
    // The pig's vSpeed is negative on the way down, so it drops onto the barrel from 60 px above.
    pig.vSpeed = -10;
    pig.midAir = true;
    pig.slam = slam;
    // Cleared first, so that finding it true later proves the bounce gave the jump back.
    pig.canJump = false;
    const eng::Ref<VehicleBarrel> kept(barrel);
    sim->Step();
    EXPECT_EQ(kept.get() == nullptr, slam);
    if (slam) {
      EXPECT_TRUE(rider.kb);
      EXPECT_EQ(rider.dir, -pig.dir);
      EXPECT_EQ(rider.stunTime, 35);
    } else {
      EXPECT_GT(pig.vSpeed, 0) << "bounced up";
      EXPECT_TRUE(pig.canJump) << "and may jump again";
    }
    // A barrel or rider left over would be in the way of the next pass, and the 60 steps give the
    // pig time to come down.
    if (VehicleBarrel* left = kept.get()) left->Destroy();
    rider.Destroy();
    pig.slam = false;
    sim->Step(60);
  }
}

TEST_F(VehicleKinds, AShieldIsCarriedAtItsRidersSideAndFallsWithoutOne) {
  VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
  EnemyWolf& swat = RiderOf(shield);
  swat.dir = -1;
  sim->Step();
  // Only the wolf's dir was set; the shield takes it over during the step.
  EXPECT_EQ(shield.dir, -1);
  EXPECT_EQ(shield.hookDir, 180) << "in front of a wolf facing left";
  UnhookFromVehicle(swat);
  const double y = shield.y;
  const eng::Ref<VehicleShield> kept(shield);
  sim->Step(5);
  ASSERT_NE(kept.get(), nullptr);
  EXPECT_LT(kept->x, Pig().x + 300) << "drifting on its way";
  EXPECT_NE(kept->y, y);
  sim->Step(120);
  EXPECT_EQ(kept.get(), nullptr) << "gone below the view";
}

}  // namespace
