// A fight on each level played with the pig's keys alone: the wolves come from the factory as
// the wave director makes them, and the pig deals with every vehicle and hazard the level has.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "combat/items/projectile_bomb.h"
#include "combat/vehicles/branch.h"
#include "combat/vehicles/firework.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/firework_buddy.h"
#include "flow/enemy_factory.h"
#include "vehicle_fight.h"

namespace {

using namespace pigtest;  // NOLINT: the keys
using vehicletest::VehicleFight;

class LevelFight : public VehicleFight {
 public:
  // What the factory makes for the kind, as the wave director asks for it; the test stops
  // when it is not a T.
  template <class T>
  T& Made(const char* kind, double x) {
    T* made = dynamic_cast<T*>(Spawn(kind, x));
    if (!made) throw std::runtime_error(std::string(kind) + " made something else");
    return *made;
  }

  // Steps until `near` holds, then taps toward `at`'s side of the pig. False when it never
  // held within `limit` frames.
  template <class F>
  bool StrikeWhen(F&& near, const eng::Instance& at, int limit = 900) {
    if (StepUntil(near, limit) < 0) return false;
    Tap(at.x < Pig().x ? Left : Right);
    return true;
  }
  // A jump, then an air kick toward the side `side` at the top of the rise: it flings a wolf
  // far and high.
  void HighKick(int side) {
    Tap(Up);
    sim->Step(kRise);
    Tap(side < 0 ? Left : Right);
  }
  // The vehicle whose rider the wolf is, or null.
  template <class T>
  T* VehicleOf(const EnemyWolf& rider) {
    T* found = nullptr;
    sim->world().ForEach<T>([&](T& v) {
      if (v.owner.get() == &rider) found = &v;
    });
    return found;
  }
  // Strikes the wolf whenever it is within reach until it dies.
  void BeatDown(EnemyWolf& wolf) {
    const eng::Ref<EnemyWolf> kept(wolf);
    for (int frame = 0; frame < 1200 && kept && !wolf.dead; frame += kStrikeEvery) {
      if (Across(wolf) < kReach) {
        Tap(wolf.x < Pig().x ? Left : Right);
        sim->Step(kStrikeEvery - 1);
      } else {
        sim->Step(kStrikeEvery);
      }
    }
    EXPECT_TRUE(!kept || wolf.dead) << "beaten";
  }
  // Down for a duck, then up out of it with a strike the way the pig faces: an uppercut.
  void Uppercut() {
    sim->Press(Down);
    sim->Step(kDuck);
    sim->Release(Down);
    Tap(Pig().dir < 0 ? Left : Right);
  }
  double Across(const eng::Instance& at) { return std::abs(at.x - Pig().x); }

  static constexpr int kRise = 22, kDuck = 4, kStrikeEvery = 6, kSecondJump = 12;
  static constexpr double kReach = 130;
};

TEST_F(LevelFight, Forest) {
  StartOn(kLevelForest);
  const double kills = global.kills;

  // The rocket comes in low from the left after its two high passes; its rider is struck off
  // and the spinning rocket flies on into a wolf that stands biting the pig.
  Firework& rocket = Made<Firework>(kKindRocketRider, 0);
  const eng::Ref<Firework> flying(rocket);
  const eng::Ref<FireworkBuddy> rider(*rocket.buddy.get());
  ASSERT_GE(StepUntil([&] { return rocket.attackMode; }, 900), 0);
  EnemyWolf& biter = Made<EnemyWolf>(kKindBasicWolf, Pig().x + 160);
  biter.hp = 20;
  ASSERT_TRUE(StrikeWhen([&] { return rider->x > Pig().x - 150; }, *rider.get()));
  ASSERT_TRUE(rider);
  EXPECT_TRUE(rider->dead) << "struck off";
  EXPECT_EQ(rider->hookTo.get(), nullptr);
  ASSERT_TRUE(flying);
  EXPECT_TRUE(rocket.hadCollision) << "deflected";
  ASSERT_GE(StepUntil([&] { return !flying; }, 120), 0);
  EXPECT_LT(biter.hp, 20) << "the rocket blew up on the wolf";
  EXPECT_TRUE(Unlocked("a_rocket_bender"));
  EXPECT_FALSE(Pig().dead);

  // A wolf kicked high from the air flies up into the branch and stays there.
  Branch* branch = sim->First<Branch>();
  ASSERT_NE(branch, nullptr);
  BodyCore& granny = Made<BodyCore>(kKindGrannyWolf, Pig().x - 400);
  const double environment = RunStatValue("stat_environment_kills");
  ASSERT_GE(StepUntil([&] { return Across(granny) < 120; }, 600), 0);
  HighKick(-1);
  ASSERT_GE(StepUntil([&] { return branch->hooked; }, 60), 0);
  EXPECT_TRUE(granny.dead);
  EXPECT_TRUE(granny.beheaded) << "its head stays on the branch";
  EXPECT_EQ(RunStatValue("stat_environment_kills"), environment + 1);
  EXPECT_TRUE(Unlocked("a_wolf_skewer"));
  EXPECT_EQ(global.kills, kills + 2) << "the rider and the skewered wolf";
}

TEST_F(LevelFight, City) {
  StartOn(kLevelCity);
  const double kills = global.kills;

  // A skater rolls in on its board and is struck off it.
  BodyCore& skater = Made<BodyCore>(kKindSkaterWolf, Pig().x - 600);
  sim->Step();
  VehicleSkateboard* board = VehicleOf<VehicleSkateboard>(skater);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StrikeWhen([&] { return Across(skater) < 130; }, skater));
  sim->Step(2);
  EXPECT_FALSE(RigHookedToVehicle(skater));
  EXPECT_EQ(board->owner.get(), nullptr);
  EXPECT_TRUE(board->knockable) << "the board rolls on riderless";
  BeatDown(skater);

  // A swat wolf walks up behind its shield; an uppercut knocks the shield off whole.
  BodyCore& swat = Made<BodyCore>(kKindSwatWolf, Pig().x - 600);
  sim->Step();
  const eng::Ref<VehicleShield> shield(*VehicleOf<VehicleShield>(swat));
  ASSERT_TRUE(shield);
  ASSERT_GE(StepUntil([&] { return Across(swat) < 120; }, 600), 0);
  ASSERT_EQ(Pig().dir, -1) << "facing the side it struck the skater on";
  Uppercut();
  sim->Step(2);
  EXPECT_FALSE(shield) << "knocked off";
  EXPECT_FALSE(RigHookedToVehicle(swat));
  BeatDown(swat);

  // The wrecking ball swings down carrying its wolf, which the pig strikes off.
  VehicleWreckingBall& ball = Made<VehicleWreckingBall>(kKindWreckingBall, 100);
  const eng::Ref<EnemyWolf> ballRider(*ball.owner.get());
  ASSERT_TRUE(StrikeWhen([&] { return !ballRider || Across(*ballRider.get()) < 110; }, *ballRider.get()));
  sim->Step(2);
  EXPECT_FALSE(ballRider) << "a jointed wolf takes its place";
  EXPECT_EQ(ball.owner.get(), nullptr);
  BodyCore* flung = sim->First<BodyCore>();
  ASSERT_NE(flung, nullptr);
  EXPECT_EQ(flung->ID, kKindWreckingWolf);
  EXPECT_TRUE(flung->kb) << "thrown off the ball";
  EXPECT_EQ(sim->First<SpawnControl>()->wreckingKnocks, 1);
  BeatDown(*flung);

  // A wolf kicked high into a lamp post is caught and lit up until it dies.
  LampPost* post = nullptr;
  sim->world().ForEach<LampPost>([&](LampPost& p) {
    if (p.x < Pig().x) post = &p;
  });
  ASSERT_NE(post, nullptr);
  BodyCore& lit = Made<BodyCore>(kKindPoliceWolf, Pig().x - 400);
  ASSERT_GE(StepUntil([&] { return Across(lit) < 120; }, 600), 0);
  HighKick(-1);
  ASSERT_GE(StepUntil([&] { return post->owner.get() == &lit; }, 60), 0);
  ASSERT_GE(StepUntil([&] { return lit.dead; }, 40), 0);
  EXPECT_TRUE(post->wasLit);
  EXPECT_EQ(post->owner.get(), nullptr) << "let go once dead";
  EXPECT_EQ(global.kills, kills + 4) << "the skater, the swat wolf, the ball's wolf and the lit one";
}

TEST_F(LevelFight, Ship) {
  StartOn(kLevelPirateShip);
  const double kills = global.kills;

  // A parrot lets its bomb go over the pig, which catches it.
  VehicleParrot& parrot = Made<VehicleParrot>(kKindParrot, 0);
  const eng::Ref<VehicleParrot> flying(parrot);
  const eng::Ref<ProjectileBomb> bomb(*parrot.bomb.get());
  ASSERT_GE(StepUntil([&] { return bomb && bomb->dropped; }, 600), 0);
  VehicleBarrel& barrel = Made<VehicleBarrel>(kKindPirateBarrel, Pig().x + 560);
  const eng::Ref<VehicleBarrel> rolling(barrel);
  BodyCore* fisherman = dynamic_cast<BodyCore*>(barrel.owner.get());
  ASSERT_NE(fisherman, nullptr);
  ASSERT_TRUE(StrikeWhen([&] { return bomb && bomb->y > Pig().y - 50; }, *bomb.get()));
  sim->Step();
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(bomb->inHand);
  EXPECT_EQ(Pig().projectile.get(), bomb.get());

  // The barrel rolls its fisherman at the pig, which throws the bomb into it.
  ASSERT_TRUE(StrikeWhen([&] { return Across(barrel) < 260; }, barrel));
  EXPECT_FALSE(Pig().hasProjectile) << "thrown";
  ASSERT_GE(StepUntil([&] { return !rolling; }, 60), 0);
  EXPECT_FALSE(RigHookedToVehicle(*fisherman));
  EXPECT_TRUE(fisherman->kb) << "blown off";
  EXPECT_GT(fisherman->kbSpeed, 0) << "away from the pig";
  BeatDown(*fisherman);

  // The parrot turns at the view's edge for its second bomb and comes back over the pig, which
  // jumps twice and kicks it down.
  ASSERT_GE(StepUntil([&] { return flying && parrot.dir == -1 && parrot.x < Pig().x + 140; }, 900), 0);
  Tap(Up);
  sim->Step(kSecondJump);
  Tap(Up);
  sim->Step(kSecondJump);
  Tap(parrot.x < Pig().x ? Left : Right);
  ASSERT_GE(StepUntil([&] { return !flying || parrot.dead; }, 30), 0);
  ASSERT_TRUE(flying);
  EXPECT_TRUE(parrot.dead) << "knocked down";
  EXPECT_EQ(parrot.bomb.get(), nullptr) << "its bomb let go";

  // The swing comes down with its pirate, who is struck off the rope.
  VehiclePirateSwing& swing = Made<VehiclePirateSwing>(kKindPirateSwing, Pig().x + 200);
  BodyCore* pirate = dynamic_cast<BodyCore*>(swing.owner.get());
  ASSERT_NE(pirate, nullptr);
  ASSERT_TRUE(StrikeWhen([&] { return Across(*pirate) < 110; }, *pirate));
  sim->Step(2);
  EXPECT_FALSE(RigHookedToVehicle(*pirate));
  EXPECT_EQ(swing.owner.get(), nullptr);
  EXPECT_EQ(swing.hitbox.get(), nullptr) << "riderless, it hurts no more";
  BeatDown(*pirate);
  EXPECT_EQ(global.kills, kills + 2) << "the fisherman and the pirate";
}

}  // namespace
