// The forest's rocket and its rider: entry, the flight schedule, deflection, explosions.
#include <gtest/gtest.h>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "core/ids.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/firework_buddy.h"
#include "core/effects/pow.h"
#include "vehicle_fight.h"

namespace {

using vehicletest::VehicleFight;

// Flies the forest's rocket both by stepping the world and by calling its hit functions directly,
// so that contact tests need no exact collision timing. Creating a rocket also creates its rider,
// hooked on through `buddy` and `hookTo`. Striking the rider off turns the flight into a spin,
// marked by `hadCollision`, which changes what the rocket may hit. `destruct` marks a rocket that
// has blown up: later contacts in its last frame do nothing, and it is gone after the next step.
class Rockets : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelForest); }

  // A pig's bare strike on the rider, from the pig's side.
  void StrikeRider(FireworkBuddy& rider) {
    // The strike goes straight to the rider without waiting for a collision. Its pose and its pig
    // are filled in first, because the blow is built from them.
    PlayerStrike& strike = eng::Create<PlayerStrike>(rider.x, rider.y);
    strike.idx = pose::kJab;
    strike.player = Pig();
    EnemyTakesHit(rider, BlowFrom(strike));
  }
};

TEST_F(Rockets, ARocketEntersFarOutsideTheViewWithItsWarningAtTheEdge) {
  const double width = eng::TheWorld().SceneWidth();
  const eng::View view = eng::SceneView();
  struct Case {
    double askedX;
    double direction, x, alertX;
  };
  // The entry side turns on whether the asked x lies beyond the scene's width: width + 1 enters
  // from the right heading 180, while exactly width still enters from the left heading 0.
  for (const Case c : {Case{width + 1, 180, view.x + view.w + 512, view.x + view.w}, Case{width, 0, view.x - 512, 0}}) {
    Firework& rocket = eng::Create<Firework>(c.askedX, 0);
    EXPECT_EQ(rocket.direction, c.direction) << c.askedX;
    EXPECT_EQ(rocket.x, c.x) << c.askedX;
    EXPECT_EQ(rocket.y, global.ground - 256);
    const PowAlert* alert = nullptr;
    // The loop keeps the last alert it visits. The two cases expect different x values, so an
    // alert left from the first cannot pass for the second's.
    sim->world().ForEach<PowAlert>([&](PowAlert& a) { alert = &a; });
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->x, c.alertX) << c.askedX;
    ASSERT_NE(rocket.buddy.get(), nullptr);
    EXPECT_EQ(rocket.buddy->hookTo.get(), &rocket);
    rocket.buddy->Destroy();
    rocket.Destroy();
    sim->Step();
  }
}

TEST_F(Rockets, TwoHighPassesThenLowOnesFromTheSideItFirstEntered) {
  Firework& rocket = eng::Create<Firework>(0, 0);
  std::vector<int> dirsAtTurns;
  int turns = 0;
  int frames = 0;
  // The test of `attackMode` comes first, so `frames` is not raised once the attack starts and
  // equals the steps taken. The count check below relies on that; the limit of 2000 ends a flight
  // that never attacks.
  while (!rocket.attackMode && frames++ < 2000) {
    sim->Step();
    if (rocket.dirChanges != turns) {
      turns = rocket.dirChanges;
      // Records which edge the rocket has passed at the turn: 1 beyond the scene's far side,
      // otherwise -1.
      dirsAtTurns.push_back(rocket.x > eng::TheWorld().SceneWidth() ? 1 : -1);
    }
    if (!rocket.attackMode) {
      EXPECT_NEAR(rocket.y, global.ground - 256, 2) << "high, wobbling a little";
    }
  }
  ASSERT_TRUE(rocket.attackMode);
  EXPECT_EQ(dirsAtTurns, (std::vector<int>{1, -1})) << "turned beyond the far edge, then the near one";
  EXPECT_EQ(rocket.y, global.groundPos + 48);
  EXPECT_EQ(rocket.speed, 12);
  EXPECT_EQ(rocket.direction, 0) << "attacking from the left, as it first came";
  EXPECT_EQ(rocket.step, 2 * frames) << "its count runs twice a frame in flight";
  sim->Step();
  const FireworkBuddy* rider = rocket.buddy.get();
  ASSERT_NE(rider, nullptr);
  EXPECT_NEAR(rider->y, rocket.yprevious - 48, 0.1) << "astride, above where the low rocket was";
  EXPECT_NEAR(rider->x, rocket.xprevious + 12, 0.5);
}

TEST_F(Rockets, StrikingTheRiderOffDeflectsTheRocketIntoAWolfForTheAchievement) {
  Firework& rocket = eng::Create<Firework>(0, 0);
  sim->Step(2);
  FireworkBuddy& rider = *rocket.buddy.get();
  const double kills = global.kills;
  const double rocketWolves = RunStatValue("stat_killed_rocket_wolves");
  StrikeRider(rider);
  EXPECT_TRUE(rider.dead);
  EXPECT_EQ(rider.hookTo.get(), nullptr);
  EXPECT_TRUE(rocket.hadCollision);
  EXPECT_EQ(rocket.rotDir, -rocket.dir) << "the nose curves down in a high pass";
  EXPECT_EQ(global.kills, kills + 1);
  EXPECT_EQ(RunStatValue("stat_killed_rocket_wolves"), rocketWolves + 1);
  // 20 hit points outlast one rocket hit, so the wolf lives with 12 and a second hit would show as
  // 4.
  EnemyWolf& wolf = Walker(rocket.x + 40);
  wolf.hp = 20;
  RocketHitsWolf(rocket, wolf);
  EXPECT_EQ(wolf.hp, 12) << "a rocket takes 8";
  EXPECT_TRUE(rocket.destruct);
  EXPECT_TRUE(Unlocked("a_rocket_bender"));
  RocketHitsWolf(rocket, wolf);
  EXPECT_EQ(wolf.hp, 12) << "a rocket blowing up touches nothing more in its last frame";
  // The rocket is removed during the step, so the check goes through a Ref, which then reads null.
  const eng::Ref<Firework> kept(rocket);
  sim->Step();
  EXPECT_EQ(kept.get(), nullptr) << "it ends the frame after";
}

TEST_F(Rockets, AnIntactRocketFliesThroughStandingWolvesButHitsFlungOnes) {
  Firework& rocket = eng::Create<Firework>(0, 0);
  sim->Step();
  EnemyWolf& standing = Walker(rocket.x);
  standing.hp = 20;
  RocketHitsWolf(rocket, standing);
  EXPECT_EQ(standing.hp, 20);
  EXPECT_FALSE(rocket.hadCollision);
  // Only this flag changes between the two calls, so it alone decides that the same rocket now
  // hits the same wolf.
  standing.knockBack = true;
  RocketHitsWolf(rocket, standing);
  EXPECT_EQ(standing.hp, 12);
  EXPECT_TRUE(rocket.destruct);
  EXPECT_FALSE(Unlocked("a_rocket_bender")) << "not deflected";
  FireworkBuddy* rider = rocket.buddy.get();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->knockBack) << "thrown off by the blast";
  EXPECT_EQ(rider->hookTo.get(), nullptr);
}

// A rig wolf's head: the rocket meets it only while the wolf flies from a blow or once the
// rocket spins, and blows up there.
TEST_F(Rockets, ARocketMeetsARigWolfsHeadOnlyWhenFlungOrDeflected) {
  const struct {
    bool flung, deflected, hit;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flung " << c.flung << " deflected " << c.deflected);
    Firework& rocket = eng::Create<Firework>(0, 0);
    sim->Step();
    BodyCore& wolf = Rig(kKindPoliceWolf, rocket.x);
    wolf.routine = RigRoutine::None;
    wolf.kb = c.flung;
    // The flag is set by hand, with the rider still in place, to test deflection apart from the
    // strike that normally causes it.
    rocket.hadCollision = c.deflected;
    const double hp = wolf.hp;
    RocketHitsHead(rocket, Head(wolf));
    EXPECT_EQ(wolf.hp < hp, c.hit);
    EXPECT_EQ(rocket.destruct, c.hit);
    // Blowing up, it touches nothing more.
    const double after = wolf.hp;
    // With the wolf flung, only `destruct` can refuse the second contact. It is tried only after a
    // hit, since a rocket still whole would rightly hit a flung wolf.
    wolf.kb = true;
    if (c.hit) RocketHitsHead(rocket, Head(wolf));
    EXPECT_EQ(wolf.hp, after);
    rocket.Destroy();
    wolf.Destroy();
    sim->Step();
  }
}

TEST_F(Rockets, TheRocketsEndTakesDownOnlyARiderStillOnIt) {
  // A rider still on it goes down with it, without counting as a rocket wolf killed by a hit.
  Firework& first = eng::Create<Firework>(0, 0);
  sim->Step();
  FireworkBuddy& onIt = *first.buddy.get();
  const double rocketWolves = RunStatValue("stat_killed_rocket_wolves");
  // One frame left on the end timer makes the next step finish the rocket without any contact.
  first.timer[Firework::kTimerEnd] = 1;
  sim->Step();
  EXPECT_TRUE(onIt.dead);
  EXPECT_EQ(onIt.vSpeed, 10 - 0.5) << "launched at 10, one frame of its fall";
  EXPECT_EQ(RunStatValue("stat_killed_rocket_wolves"), rocketWolves);
  // One struck off earlier keeps falling as it was.
  Firework& second = eng::Create<Firework>(0, 0);
  sim->Step();
  FireworkBuddy& struck = *second.buddy.get();
  StrikeRider(struck);
  sim->Step(3);
  // Its speed drops by 0.5 a frame, so one more step must show exactly 0.5 less. A rider launched
  // anew by the rocket's end would read 9.5, as the first one did.
  const double falling = struck.vSpeed;
  second.timer[Firework::kTimerEnd] = 1;
  sim->Step();
  EXPECT_EQ(struck.vSpeed, falling - 0.5) << "not thrown up again";
}

TEST_F(Rockets, ARocketOnThePigHurtsItAndBlowsUp) {
  Firework& rocket = eng::Create<Firework>(0, 0);
  sim->Step();
  Player& pig = Pig();
  const double hp = pig.hp;
  RocketHitsPig(rocket, pig);
  EXPECT_LT(pig.hp, hp);
  EXPECT_TRUE(pig.knockBack);
  EXPECT_TRUE(rocket.destruct);
  ASSERT_NE(rocket.buddy.get(), nullptr);
  EXPECT_TRUE(rocket.buddy->knockBack);
  const double after = pig.hp;
  // The pig is already hurt and the rocket already blowing up, so this repeated contact must cost
  // nothing.
  RocketHitsPig(rocket, pig);
  EXPECT_EQ(pig.hp, after) << "only a rocket that has hit nothing yet";
}

TEST_F(Rockets, TheWhooshIsLoudestNearThePigAndSilentFromFarAway) {
  struct Case {
    double distance;
    std::optional<double> gain;
  };
  // The gain is flat at 0.12 up to 256 px, then 0.02 + 25.6 / distance. The two parts meet without
  // a jump, as 25.6 / 256 = 0.1. Just short of 512 it is still about 0.07, and from 512 on there
  // is no gain at all rather than a gain of zero.
  for (const Case c : {Case{0, 0.12}, Case{100, 0.12}, Case{256, 0.12}, Case{512 - 1e-9, 0.02 + 25.6 / (512 - 1e-9)},
                       Case{512, std::nullopt}, Case{900, std::nullopt}}) {
    const auto gain = RocketWhooshGain(c.distance);
    ASSERT_EQ(gain.has_value(), c.gain.has_value()) << c.distance;
    if (gain) {
      EXPECT_NEAR(*gain, *c.gain, 1e-9) << c.distance;
    }
  }
}

}  // namespace
