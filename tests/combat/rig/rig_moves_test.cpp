// The move routines: where each kind stops, what it readies, and how it changes its ways.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/items/item_kinds.h"
#include "combat/pig/pig_health.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/victory_dance.h"
#include "core/helpers/sprite_lookup.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

TEST_F(RigFight, ADefaultWolfStopsInReachWindsUpAndDancesOnceThePigIsDead) {
  ToughPig();
  BodyCore& body = Rig("policeWolf", Pig().x - 500);
  ASSERT_GE(StepUntil([&] { return body.act == act::kAttack; }), 0);
  const double gap = Pig().x - body.x;
  EXPECT_LT(gap, 112);
  // The wolf moves walkSpeed px a frame and stops on the first frame inside 112, so it can be at
  // most one step deeper than that.
  EXPECT_GE(gap, 112 - body.walkSpeed);
  EXPECT_DOUBLE_EQ(body.hSpeed, 0);
  EXPECT_EQ(Hands(body).mid, handmove::kWindup);
  ASSERT_GE(StepUntil([&] { return body.act == act::kThink; }, 100), 0);
  // The pig is marked dead while the wolf is thinking, so its next decision is to dance instead of
  // attacking again.
  Pig().dead = true;
  sim->Step(2);
  EXPECT_EQ(body.act, act::kDance);
  EXPECT_DOUBLE_EQ(body.hSpeed, body.walkSpeed);
}

TEST_F(RigFight, AWolfWhosePigHasGoneActsNoMoreButStillFallsAndLands) {
  BodyCore& body = Rig("policeWolf", Pig().x - 130);
  Player& other = eng::Create<Player>(Pig().x + 300, Pig().y);
  // The wolf is given a second pig which is then destroyed, so its own pig is gone while the
  // fixture's pig still stands 130 px away.
  body.pig = other;
  other.Destroy();
  Landed(body);  // it does not hang in the air
  sim->Step(30);
  EXPECT_DOUBLE_EQ(body.y, body.gY);
  // Though its own pig stood in reach, it neither readied nor wound up.
  EXPECT_EQ(body.act, act::kMove);
  EXPECT_EQ(Hands(body).mid, handmove::kNone);
}

TEST_F(RigFight, TheChainsawWolfChargesTwiceThenFightsWithItsClub) {
  ToughPig();
  BodyCore& body = Rig("chainsawWolf", Pig().x - 700);
  for (int charge = 1; charge <= 2; ++charge) {
    SCOPED_TRACE(charge);
    ASSERT_GE(StepUntil([&] { return body.act == act::kCharge; }, 900), 0);
    // The count goes up as a charge begins, not when it ends, so it already equals the number of
    // this charge.
    EXPECT_EQ(body.attackCount, charge);
    EXPECT_DOUBLE_EQ(body.hSpeed, 0);  // it stood while readying
    sim->Step();
    EXPECT_DOUBLE_EQ(body.hSpeed, body.runSpeed);
    // It runs through until 480 px past the pig, then coasts for 30 frames.
    ASSERT_GE(StepUntil([&] { return body.act != act::kCharge; }, 600), 0);
    // A charge may also end at the room's edge, which turns the wolf and sets it walking. The
    // distance and the coast are checked only when it ended by running past the pig.
    if (body.act == act::kThink) {
      EXPECT_GT(std::abs(body.x - Pig().x), 480);
      EXPECT_EQ(body.wait, 30);
      const double speed = body.hSpeed;
      sim->Step(10);
      // Coasting takes 0.2 off the speed each frame, which makes 2 over these ten.
      EXPECT_NEAR(body.hSpeed, speed - 2, 1e-9);
    }
  }
  // With two charges spent, the third readying is kReady2, which slows the wolf to 4, swaps the
  // weapon's sprite and hands it over to the Granny routine.
  ASSERT_GE(StepUntil([&] { return body.act == act::kReady2; }, 900), 0);
  EXPECT_DOUBLE_EQ(body.walkSpeed, 4);
  EXPECT_EQ(Front(body)->sprite, SpriteIfAny("sprite_chainsaw_swingable"));
  ASSERT_GE(StepUntil([&] { return body.act == act::kMove; }, 60), 0);
  EXPECT_EQ(body.routine, RigRoutine::Granny);
  ASSERT_GE(StepUntil([&] { return body.act == act::kAttack; }, 600), 0);
  EXPECT_LT(std::abs(Pig().x - body.x), 112);
}

TEST_F(RigFight, TheFootballerKicksFrom400HopsBackAndRunsOffForAnotherBall) {
  ToughPig();
  BodyCore& body = Rig("footballWolf", Pig().x - 800);
  ASSERT_GE(StepUntil([&] { return body.act == act::kAttack; }, 600), 0);
  EXPECT_LT(Pig().x - body.x, 400);
  // As with the default wolf, the stop comes on the first frame inside the range, so it is at most
  // one step short of 400.
  EXPECT_GE(Pig().x - body.x, 400 - body.walkSpeed);
  const eng::SpriteId ball = Front(body)->sprite;
  ASSERT_GE(StepUntil([&] { return !body.hasWeapon; }, 100), 0);
  EXPECT_EQ(body.attackCount, 1);
  EXPECT_EQ(Front(body), nullptr);
  // The hop back after the kick is an ordinary knock-back, so the wolf has to land before it can
  // retreat.
  EXPECT_TRUE(body.kb);
  EXPECT_DOUBLE_EQ(body.kbAngle, 10);
  ProjectileCustom* kicked = sim->First<ProjectileCustom>();
  ASSERT_NE(kicked, nullptr);
  EXPECT_EQ(kicked->sprite, ball);
  EXPECT_DOUBLE_EQ(kicked->direction, 28);
  EXPECT_DOUBLE_EQ(kicked->speed, 9);
  EXPECT_TRUE(kicked->enemyThrow);
  EXPECT_FALSE(kicked->catchable);
  ASSERT_GE(StepUntil([&] { return body.act == act::kRetreat; }, 200), 0);
  sim->Step();
  // The pig is to its right, so running away means facing left.
  EXPECT_EQ(body.dir, -1);
  ASSERT_GE(StepUntil([&] { return body.hasWeapon; }, 600), 0);
  // The new ball appears only once the wolf is more than 32 px past the left side of the view, out
  // of the player's sight.
  EXPECT_LT(body.x, sim->world().view().x - 32);
  EXPECT_EQ(Front(body)->sprite, ball);
  // It thinks for 60 frames, running on, unless the room's edge turns it at once.
  EXPECT_EQ(body.act, body.x < 0 ? act::kMove : act::kThink);
  EXPECT_EQ(body.routine, RigRoutine::Footballer);
}

TEST_F(RigFight, AFootballerAfterTwoKicksComesBackWithABaton) {
  ToughPig();
  BodyCore& body = Rig("footballWolf", Pig().x - 800);
  // The state after two kicks is set directly: no ball, two attacks counted and already
  // retreating. The third return then brings a baton and the Granny routine in place of a ball.
  body.attackCount = 2;
  body.hasWeapon = false;
  body.act = act::kRetreat;
  ASSERT_GE(StepUntil([&] { return body.hasWeapon; }, 600), 0);
  EXPECT_EQ(Front(body)->sprite, SpriteIfAny("sprite_weapon_baton"));
  EXPECT_DOUBLE_EQ(body.walkSpeed, 4);
  EXPECT_EQ(body.routine, RigRoutine::Granny);
}

TEST_F(RigFight, AFootballerHitDuringItsSwingDoesNotKick) {
  ToughPig();
  BodyCore& body = Rig("footballWolf", Pig().x - 800);
  ASSERT_GE(StepUntil([&] { return body.act == act::kAttack; }, 600), 0);
  RigKnockback(body, -2, -4);
  // The ball leaves when the swing reports its end, and a cancelled hand move is never reported.
  // The wolf therefore lands and thinks again with the ball still in hand and no kick counted.
  RigCancelHandMoves(body);
  ASSERT_GE(StepUntil([&] { return body.act == act::kThink; }, 200), 0);
  sim->Step(2);
  EXPECT_TRUE(body.hasWeapon);
  EXPECT_EQ(body.attackCount, 0);
}

TEST_F(RigFight, TheSkaterOffItsBoardFightsWithItsCap) {
  ToughPig();
  BodyCore& body = Rig("skaterWolf", Pig().x - 500);
  ASSERT_TRUE(RigHookedToVehicle(body)) << "it comes on its board";
  sim->Step(20);
  EXPECT_EQ(Front(body), nullptr) << "no cap in hand while it rides";
  UnhookFromVehicle(body);
  // Off the board the cap is first on its head as hat 10. When it moves to the hand the hat
  // becomes -1, so the cap is never in both places.
  EXPECT_EQ(Head(body).hat, 10);
  ASSERT_GE(StepUntil([&] { return Front(body) != nullptr; }, 60), 0);
  EXPECT_EQ(Front(body)->sprite, SpriteIfAny("sprite_skater_hat"));
  EXPECT_EQ(Head(body).hat, -1);
  ASSERT_GE(StepUntil([&] { return body.act == act::kAttack; }, 600), 0);
}

TEST_F(RigFight, TheWreckingWolfTakesItsHammerWhenItFirstThinks) {
  ToughPig();
  BodyCore& body = Rig("wreckingWolf", Pig().x - 500);
  EXPECT_EQ(Front(body), nullptr);
  // Thinking is forced here, so the hammer's arrival can be checked after a single frame without
  // waiting for the wolf to walk up.
  body.act = act::kThink;
  sim->Step();
  ASSERT_NE(Front(body), nullptr);
  EXPECT_EQ(Front(body)->sprite, SpriteIfAny("sprite_weapon_hammer"));
  EXPECT_DOUBLE_EQ(body.walkSpeed, 5);
}

TEST_F(RigFight, AWolfTurnsAtTheRoomsEdgeUnlessItRetreats) {
  for (bool retreating : {false, true}) {
    SCOPED_TRACE(retreating);
    Start(kModeClassic);
    const double width = sim->world().SceneWidth();
    BodyCore& body = Rig("ladyWolf", width - 20);
    body.routine = RigRoutine::None;
    body.dir = 1;
    // From 20 px inside the edge, ten frames at 4 px carry it 40 px, enough to cross.
    body.hSpeed = 4;
    body.act = retreating ? act::kRetreat : act::kDance;
    sim->Step(10);
    // A retreating wolf keeps its direction because it has to leave the room's view to fetch its
    // next weapon, as the footballer does.
    EXPECT_EQ(body.dir, retreating ? 1 : -1);
    if (!retreating) {
      EXPECT_EQ(body.act, act::kMove);
      EXPECT_LT(body.x, width);
    }
  }
}

TEST_F(RigFight, ABodyThrownAtAWallStopsDeadAndTurnsSlowly) {
  BodyCore& body = Rig("ladyWolf", 60);
  body.routine = RigRoutine::None;
  Landed(body);
  RigKnockback(body, -6, -8);
  // At 6 px a frame it goes from 60 to 30 in five frames, past the wall's limit of 32 and well
  // before the 30 allowed.
  ASSERT_GE(StepUntil([&] { return body.x < 32; }, 30), 0);
  EXPECT_DOUBLE_EQ(body.hSpeed, 0);
  // The turn drops to 0.1 a frame but does not stop, and the next step must add just that much to
  // the angle.
  EXPECT_DOUBLE_EQ(body.kbAngle, 0.1);
  const double tilt = body.angle;
  sim->Step();
  EXPECT_NEAR(body.angle - tilt, 0.1, 1e-9);
}

}  // namespace

namespace {

using rigtest::RigFight;

// Both calls change the act at once, while speed and the next act come from the routine, so a
// frame is stepped before those are checked.
TEST_F(RigFight, TheFightsEndSetsRigWolvesDancingAndARevivalSetsThemIdle) {
  ToughPig();
  BodyCore& body = Rig("policeWolf", Pig().x - 500);
  Landed(body);
  EnemyVictoryDance();
  EXPECT_EQ(body.act, act::kDance);
  sim->Step();
  EXPECT_DOUBLE_EQ(body.hSpeed, body.walkSpeed);
  PlayerRevive(Pig());
  EXPECT_EQ(body.act, act::kIdle);
  sim->Step();
  EXPECT_EQ(body.act, act::kThink);  // the routine takes it up again at once
}

}  // namespace
