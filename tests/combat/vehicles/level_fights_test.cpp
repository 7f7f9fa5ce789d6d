// A fight on each level played with the pig's keys alone: the wolves come from the factory as
// the wave director makes them, and the pig deals with every vehicle and hazard the level has.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/vehicles/branch.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/firework_buddy.h"
#include "flow/enemy_factory.h"
#include "vehicle_fight.h"

namespace {

using namespace pigtest;  // NOLINT: the keys
using vehicletest::VehicleFight;

class LevelFight : public VehicleFight {
 public:
  template <class T>
  T& Made(const char* kind, double x) {
    T* made = dynamic_cast<T*>(Spawn(kind, x));
    if (!made) ADD_FAILURE() << kind << " made no " << typeid(T).name();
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
  double Across(const eng::Instance& at) { return std::abs(at.x - Pig().x); }

  static constexpr int kRise = 22;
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
  EXPECT_GE(global.kills, kills + 2) << "the rider and the skewered wolf";
}

}  // namespace
