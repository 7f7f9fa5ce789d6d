// The rig wolf's core: the fall of a new body, landing into walk or stun, knock-back landing,
// walls, the ship's deck, edge turns and the stun stars.
#include <gtest/gtest.h>

#include "combat/rig/poses.h"
#include "flow/platform.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

TEST_F(RigFight, ANewBodyFallsWithGravityAndLandsIntoItsWalk) {
  BodyCore& body = Rig("policeWolf", Pig().x - 500);
  const double start = body.y;
  EXPECT_DOUBLE_EQ(body.gY - start, 38);
  sim->Step();
  EXPECT_NEAR(body.y, start, 1e-9);  // speed 0 on its first frame
  sim->Step();
  EXPECT_NEAR(body.y, start + 0.4, 1e-9);
  sim->Step();
  EXPECT_NEAR(body.y, start + 1.2, 1e-9);
  Landed(body);
  EXPECT_DOUBLE_EQ(body.y, body.gY);
  EXPECT_DOUBLE_EQ(body.vSpeed, 0);
  EXPECT_EQ(body.act, act::kMove);
  // Walking: the legs cycle between -30 and -150 and the wolf moves toward the pig.
  EXPECT_TRUE(Legs(body).cycle);
  const double x = body.x;
  sim->Step(10);
  EXPECT_GT(body.x, x + 40);
}

TEST_F(RigFight, APendingStunTurnsTheFirstLandingIntoAStun) {
  BodyCore& body = Rig("policeWolf", Pig().x - 500);
  body.stunTime = 15;
  Landed(body);
  EXPECT_EQ(body.act, act::kStun);
  EXPECT_EQ(StepUntil([&] { return body.act == act::kThink || body.act == act::kMove; }, 40), 15);
}

TEST_F(RigFight, AKnockBackLandsIntoAStunWithBloodOnlyWhenItHurt) {
  for (bool hurt : {false, true}) {
    SCOPED_TRACE(hurt);
    Start(kModeClassic);
    BodyCore& body = Rig("policeWolf", Pig().x - 500);
    Landed(body);
    const int splats = Splats();
    RigKnockback(body, -3, -6);
    body.stunTime = 25;
    body.kbWithDamage = hurt;
    const int landedIn = StepUntil([&] { return !body.kb; }, 120);
    ASSERT_GT(landedIn, 20);
    EXPECT_EQ(body.act, act::kStun);
    EXPECT_EQ(body.wait, 25);
    EXPECT_DOUBLE_EQ(body.hSpeed, 0);
    EXPECT_DOUBLE_EQ(body.angle, -5 * body.dir);
    EXPECT_FALSE(body.kbWithDamage);
    EXPECT_EQ(Splats() - splats, hurt ? 2 : 0);
  }
}

}  // namespace
