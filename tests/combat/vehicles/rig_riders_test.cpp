// Jointed wolves on their vehicles: the swat wolf's shield, the skater's board, the barrel's
// and the swing's riders, and the blows that free them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../rig/rig_fight.h"
#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/pig/poses.h"
#include "combat/rig/acts.h"
#include "combat/rig/rig_draw.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"

namespace {

class RigRiders : public rigtest::RigFight {
 public:
  // No lamp posts nor deck in the way of a freed rider.
  void SetUp() override { Start(kModeClassic, true, kLevelForest); }

  // A rig wolf of the kind standing still and hooked to the vehicle.
  BodyCore& RiderOn(Vehicle& vehicle, const std::string& kind) {
    BodyCore& body = Rig(kind, vehicle.x);
    body.routine = RigRoutine::None;
    HookToVehicle(body, vehicle);
    return body;
  }
};

TEST_F(RigRiders, ASwatWolfCarriesItsShieldInFrontAndWalksAtTheShieldsPace) {
  BodyCore& swat = Rig(kKindSwatWolf, Pig().x + 400);
  ASSERT_TRUE(RigHookedToVehicle(swat));
  auto* shield = dynamic_cast<VehicleShield*>(swat.vehicle.get());
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(swat.act, act::kIdle) << "the hooking takes the idle pose";
  ASSERT_GT(swat.walkSpeed, 3);
  sim->Step(40);
  EXPECT_EQ(swat.act, act::kMove);
  EXPECT_EQ(swat.dir, -1);
  EXPECT_EQ(swat.hSpeed, 3) << "the shield's pace, not its own " << swat.walkSpeed;
  // Placed from where the wolf stood before this frame's step, along its lean.
  EXPECT_NEAR(std::hypot(shield->x - swat.xprevious, shield->y - swat.yprevious), 48, 1e-6);
  EXPECT_LT(shield->x, swat.x) << "in front of it";
  EXPECT_EQ(shield->dir, -1);

  // Knocked back while carrying it, the wolf travels half as far.
  const double x = swat.x;
  swat.kb = true;
  swat.hSpeed = 8;
  sim->Step();
  EXPECT_NEAR(swat.x - x, 8 * swat.kbMod * 0.5, 1e-9);
}

TEST_F(RigRiders, ASkaterRidesItsBoardUntilADamagingBlowThenFightsOnFootWithItsCap) {
  BodyCore& skater = Rig(kKindSkaterWolf, Pig().x - 500);
  auto* board = dynamic_cast<VehicleSkateboard*>(skater.vehicle.get());
  ASSERT_NE(board, nullptr);
  sim->Step(30);
  ASSERT_TRUE(RigHookedToVehicle(skater));
  // Placed from where the board stood before it rolled on this frame.
  EXPECT_NEAR(skater.x, board->xprevious, 1e-9);
  EXPECT_NEAR(skater.y, board->yprevious - 42, 1e-9) << "42 px above the board";
  EXPECT_NEAR(skater.angle, board->angle - 10 * board->dir, 1e-9);
  EXPECT_EQ(Front(skater), nullptr) << "no weapon while it rides";

  const eng::Ref<VehicleSkateboard> kept(*board);
  EnemyTakesCoreHit(skater, BlowOn(skater, pose::kJab, 1));
  EXPECT_FALSE(skater.hookedToVehicle);
  EXPECT_EQ(kept->vSpeed, -6) << "the board hops off riderless";
  EXPECT_TRUE(kept->knockable);
  ASSERT_GE(StepUntil([&] { return skater.act == act::kMove; }, 200), 0);
  sim->Step();
  ASSERT_NE(Front(skater), nullptr);
  EXPECT_EQ(Front(skater)->sprite, SpriteIfAny("sprite_skater_hat"));
  EXPECT_EQ(Head(skater).hat, -1);
}

// Only a blow that does damage frees a rider; a thrown item flings the freed one further.
TEST_F(RigRiders, ADamagingBlowFreesTheRiderFirstAndAThrownItemFlingsItFurther) {
  struct Case {
    const char* name;
    int code;
    bool riding;
    int armour;  // armour points: a blow that only dents them does no damage
    bool freed;
    double kbSpeed;  // for a blow to the right
  };
  const Case cases[] = {
      {"thrown item on a rider", strike::kFlyingItem, true, 0, true, 4 * 1.3},
      {"thrown item on a walker", strike::kFlyingItem, false, 0, false, 4},
      {"jab on a rider", pose::kJab, true, 0, true, 2},
      {"jab on an armoured rider", pose::kJab, true, 5, false, 2},
  };
  for (int side : {1, -1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " side " << side);
      VehicleSkateboard& board = eng::Create<VehicleSkateboard>(Pig().x - 400, global.groundPos + 58);
      BodyCore& body = c.riding ? RiderOn(board, kKindLadyWolf) : Rig(kKindLadyWolf, Pig().x - 400);
      body.shield = c.armour;
      sim->Step();
      const double hp = body.hp;
      EnemyTakesCoreHit(body, BlowOn(body, c.code, side, 2));
      EXPECT_EQ(board.Ridden(), c.riding && !c.freed);
      EXPECT_EQ(body.hookedToVehicle, c.riding && !c.freed);
      if (c.freed) {
        EXPECT_EQ(body.act, act::kIdle);
        EXPECT_LT(body.hp, hp);
      }
      EXPECT_NEAR(body.kbSpeed, c.kbSpeed * side, 1e-9);
      EXPECT_NEAR(body.hSpeed, body.kbSpeed, 1e-9);
      board.Destroy();
      body.Destroy();
      sim->Step();
    }
  }
}

TEST_F(RigRiders, TheBarrelsRiderWaitsInsideShowingItsHeadAndIsThrownAwayFromThePig) {
  for (int pigSide : {1, -1}) {
    SCOPED_TRACE(pigSide);
    VehicleBarrel& barrel = eng::Create<VehicleBarrel>(Pig().x - 300 * pigSide, global.groundPos + 48);
    BodyCore& rider = Rig(kKindEnemyFisherman, barrel.x);
    HookToVehicle(rider, barrel);
    sim->Step(3);
    EXPECT_EQ(rider.act, act::kVehicle);
    EXPECT_TRUE(rider.DrawnByVehicle());
    EXPECT_DOUBLE_EQ(rider.hangle, barrel.angle) << "the head turns with the barrel";
    const BodyHead& head = Head(rider);
    EXPECT_NEAR(std::hypot(head.x - barrel.x, head.y - barrel.y), 48, 1e-6);

    UnhookFromVehicle(rider);
    EXPECT_FALSE(rider.DrawnByVehicle());
    EXPECT_EQ(rider.dir, pigSide) << "it turns to the pig";
    EXPECT_EQ(rider.kbSpeed, -6 * pigSide) << "and flies away from it";
    EXPECT_EQ(rider.vSpeed, -7);
    EXPECT_EQ(rider.stunTime, 60);
    ASSERT_GE(StepUntil([&] { return rider.act == act::kMove || rider.act == act::kReady; }, 300), 0)
        << "on foot it goes for the pig";
    barrel.Destroy();
    rider.Destroy();
    sim->Step();
  }
}

TEST_F(RigRiders, TheSwingsRiderHangsOnWithBothHandsUpUntilLetGo) {
  VehiclePirateSwing& swing = eng::Create<VehiclePirateSwing>(200, 0);
  BodyCore& pirate = Rig(kKindSwingingPirate, swing.x);
  SwingTakesRider(swing, pirate);
  sim->Step(2);
  EXPECT_EQ(pirate.act, act::kVehicle);
  const auto handsUp = [&] {
    for (int limb : {1, 2}) {
      if (std::abs(NormalizedAngle(Hands(pirate).Of(limb).angle) - 340) > 1) return false;
    }
    return true;
  };
  // Raised half a degree a frame, and held there.
  EXPECT_GE(StepUntil(handsUp, 400), 100);
  sim->Step(60);
  EXPECT_TRUE(handsUp());
  EXPECT_EQ(pirate.act, act::kVehicle);
  EXPECT_EQ(Front(pirate) != nullptr, true) << "it keeps its sword";
  UnhookFromVehicle(pirate);
  sim->Step();
  EXPECT_NE(pirate.act, act::kVehicle);
  EXPECT_EQ(swing.hitbox.get(), nullptr) << "letting go removes the swing's hitbox";
}

}  // namespace
