// The parrots' bombs: carried, dropped over the pig, bouncing to their fuse, and their blasts.
#include <gtest/gtest.h>

#include "combat/hits/admission.h"
#include "combat/items/projectile_bomb.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "core/audio/sound.h"
#include "../vehicles/vehicle_fight.h"

namespace {

using vehicletest::VehicleFight;

// Bombs fight on the pirate ship level. Some tests step the simulation and let a bomb live its own
// life, others call a single contact method directly to see its effect alone.
class Bombs : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelPirateShip); }

  // Builds a bomb without a parrot, in the state a drop leaves it: heading down (270), at rest,
  // pulled by 0.22 and catchable. The first test checks that a real drop sets the same direction,
  // gravity and flags, so the two have to be kept in step.
  ProjectileBomb& LooseBomb(double x, double y) {
    ProjectileBomb& bomb = eng::Create<ProjectileBomb>(x, y);
    bomb.direction = 270;
    bomb.speed = 0;
    bomb.grav = 0.22;
    bomb.catchable = true;
    bomb.dropped = true;
    return bomb;
  }
};

TEST_F(Bombs, AParrotCarriesItsBombAndDropsItOverThePig) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x - 500, 0);
  const eng::Ref<ProjectileBomb> bomb(parrot.bomb);
  ASSERT_NE(bomb.get(), nullptr);
  EXPECT_EQ(bomb->owner.get(), &parrot);
  EXPECT_FALSE(bomb->catchable) << "carried, it hurts a pig that jumps into it";
  int frames = 0;
  // The limit of 600 frames ends the loop if the parrot never lets go. The ref is tested before
  // every read of the bomb, since the bomb may be destroyed during a step.
  while (bomb.get() && !bomb->dropped && frames++ < 600) {
    sim->Step();
    // The first two steps are left out, as the bomb needs to be brought under the parrot before
    // its height means anything.
    if (frames > 2 && bomb.get() && !bomb->dropped) {
      EXPECT_GT(bomb->y, parrot.y + 40) << "hanging under the parrot";
    }
  }
  ASSERT_NE(bomb.get(), nullptr);
  // The drop is noticed after a whole step, so the distance can't be exactly 96. It may lie up to
  // one step's travel beyond it or less than two steps' travel inside it; a parrot that flew on
  // before letting go would fail the lower bound.
  EXPECT_LE(std::abs(parrot.x - Pig().x), 96 + parrot.hSpeedMax);
  EXPECT_GT(std::abs(parrot.x - Pig().x), 96 - 2 * parrot.hSpeedMax) << "let go as soon as it came within 96 px";
  EXPECT_TRUE(bomb->catchable);
  EXPECT_EQ(bomb->grav, 0.22);
  EXPECT_EQ(bomb->direction, 270);
  EXPECT_EQ(parrot.bomb.get(), nullptr);
}

// The bomb is followed through its own counter: whenever bounces changes, the height at that
// moment is stored. The loop ends when the ref turns null, which is the explosion.
TEST_F(Bombs, ADroppedBombBouncesOnALine32PxAboveTheGroundAndBurnsFromTheSecondBounce) {
  ProjectileBomb& bomb = LooseBomb(Pig().x + 400, 100);
  const eng::Ref<ProjectileBomb> kept(bomb);
  std::vector<double> bounceYs;
  int bounces = 0, fuseFrame = -1;
  for (int frame = 0; frame < 600 && kept.get(); ++frame) {
    sim->Step();
    if (!kept.get()) break;
    if (kept->bounces != bounces) {
      bounces = kept->bounces;
      bounceYs.push_back(kept->y);
    }
    // The first frame with destroyIn above zero is taken as the lighting of the fuse. If that is
    // frame 200, the picture is checked once, in frame 260, and must have moved on from 0.
    if (fuseFrame < 0 && kept->destroyIn > 0) fuseFrame = frame;
    if (fuseFrame >= 0 && frame - fuseFrame == 60) {
      EXPECT_GT(kept->frame, 0) << "the fuse burns down";
    }
  }
  ASSERT_GE(bounceYs.size(), 2u);
  for (double y : bounceYs) EXPECT_NEAR(y, global.ground - 32, 15) << "bounced on the line above the ground";
  EXPECT_EQ(kept.get(), nullptr) << "it went off";
  EXPECT_GE(Plays(sfx::kExplosion), 1);
}

// Destroy sets off the blast at once, so the pig's hit points are compared before and after it
// without a step. The rows at 127 and 140 px bracket the reach, and the last row shows that a bomb
// meant for enemies spares the pig even at 40 px.
TEST_F(Bombs, TheBlastHurtsThePigOnlyFromANotDamagingBombWithin128Px) {
  struct Case {
    bool damaging;
    double across;
    bool hurts;
  };
  for (const Case c : {Case{false, 100, true}, Case{false, 127, true}, Case{false, 140, false}, Case{true, 40, false}}) {
    SCOPED_TRACE(std::to_string(c.across) + (c.damaging ? " damaging" : " falling"));
    Player& pig = Pig();
    // Set again for each row, so that a hurt in an earlier row can't keep the pig from being
    // damaged in this one. The 80 steps at the end of the row also give that hurt time to pass.
    pig.canBeDamaged = true;
    const double hp = pig.hp;
    ProjectileBomb& bomb = LooseBomb(pig.x + c.across, pig.y);
    bomb.damageEnemy = c.damaging;
    bomb.Destroy();
    EXPECT_EQ(pig.hp < hp, c.hurts);
    sim->Step(80);
  }
}

// The same bomb at the same place is asked about twice, so damageEnemy alone decides whether the
// wolf admits the hit.
TEST_F(Bombs, AFallingBombPassesWolvesAndADamagingOneHitsThem) {
  EnemyWolf& wolf = Walker(Pig().x + 300);
  ProjectileBomb& bomb = LooseBomb(wolf.x, wolf.y);
  EXPECT_FALSE(EnemyCanBeHitBy(wolf, bomb));
  bomb.damageEnemy = true;
  EXPECT_TRUE(EnemyCanBeHitBy(wolf, bomb));
}

TEST_F(Bombs, AKnockedDownParrotLetsItsBombGoUpward) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x - 400, 0);
  sim->Step();
  // The ref is taken before the hit, because the parrot lets go of the bomb in it and can no
  // longer lead the test to it.
  const eng::Ref<ProjectileBomb> bomb(parrot.bomb);
  ASSERT_TRUE(VehicleGetsHit(&Pig(), nullptr, parrot));
  ASSERT_NE(bomb.get(), nullptr);
  EXPECT_EQ(bomb->direction, 90);
  EXPECT_TRUE(bomb->catchable);
}

// TouchItem is called directly instead of waiting for an overlap. The bomb reports Destroyed at
// once, while the parrot is checked through a ref after the next step.
TEST_F(Bombs, AThrownItemOnACarriedBombBlowsUpTheParrotAndTheBombTwice) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x - 600, 0);
  sim->Step();
  const eng::Ref<VehicleParrot> keptParrot(parrot);
  ProjectileBomb& bomb = *parrot.bomb.get();
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(bomb.x, bomb.y);
  axe.throwable = axe.passedPlayer = axe.damageEnemy = true;
  // The count is taken just before the contact, so the difference of 2 covers just the blasts it
  // causes.
  const int blasts = Plays(sfx::kExplosion);
  bomb.TouchItem(axe);
  EXPECT_TRUE(bomb.Destroyed());
  EXPECT_EQ(Plays(sfx::kExplosion) - blasts, 2);
  sim->Step();
  EXPECT_EQ(keptParrot.get(), nullptr);
}

// The side gives both the place of the vehicle and the expected sign: at side -1 it stands 300 px
// to the left and the rider must fly off at -10. The empty vehicle needs no second side, as there
// is no rider to push.
TEST_F(Bombs, AThrownBombBlowsTheRiderOffAVehicleAndAnEmptyOneAway) {
  const struct {
    bool ridden;
    int side;  // where the vehicle stands from the pig
  } cases[] = {{true, 1}, {true, -1}, {false, 1}};
  for (const auto& c : cases) {
    const bool ridden = c.ridden;
    SCOPED_TRACE(testing::Message() << (ridden ? "ridden" : "empty") << " on side " << c.side);
    VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300 * c.side, global.groundPos + 48);
    const eng::Ref<VehicleShield> kept(shield);
    EnemyWolf* rider = ridden ? &RiderOf(shield) : nullptr;
    ProjectileBomb& bomb = LooseBomb(shield.x, shield.y);
    bomb.damageEnemy = true;
    bomb.ignoreFor = 0;
    bomb.TouchVehicle(shield);
    EXPECT_TRUE(bomb.Destroyed());
    if (rider) {
      EXPECT_FALSE(rider->hookedToVehicle);
      EXPECT_TRUE(rider->kb);
      EXPECT_EQ(rider->kbSpeed, 10 * c.side) << "blown away from the pig";
      // The vehicle goes away through the blast, but the rider outlives it and has to be removed
      // before the next row.
      rider->Destroy();
    }
    sim->Step();
    EXPECT_EQ(kept.get(), nullptr);
  }
}

// A destroyed bomb leaves the parrot's ref reading null, so ParrotGrabBomb must treat the parrot
// as empty and make another. Its counter then stands at 2.
TEST_F(Bombs, ABombThatIsGoneCountsAsNoneForItsParrot) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(100, 0);
  parrot.bomb->Destroy();
  sim->Step();
  ParrotGrabBomb(parrot);
  EXPECT_EQ(parrot.bombCounter, 2);
  EXPECT_NE(parrot.bomb.get(), nullptr);
}

}  // namespace
