/*
 * Checks what the enemy factory makes of a kind: where it is placed, which object it becomes, who
 * comes with it and what is counted. Most tests call the fixture's Spawn and then read the
 * requests recorded in asked, in order, beside the counters of the director or queue. Those
 * counters and the standing enemies carry over from one spawn to the next, so the tables whose
 * results depend on them set them afresh for each row.
 */
#include "flow/enemy_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "combat/rig/acts.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/firework.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/wrecking_wolf.h"
#include "flow/spawner.h"
#include "flow/wave_fixture.h"

namespace {

using waves::WaveTest;

// The expected places fit a push outwards of 32 times the count modulo 3. A count of 2 moves -128
// to -192, a count of 4 moves -164 by one step to -196, and a count of 3 moves nothing. The barrel
// is mirrored to the right edge first, so its push adds to w + 164.
TEST_F(WaveTest, SpawnsArePushedApartByTheCountAndTheBarrelRollsInFromTheRight) {
  SpawnControl& director = Director(kLevelForest);
  const double w = Width();
  const struct {
    const char* kind;
    double x;  // NAN: no position given
    int spawns;
    double at;
  } rows[] = {
      {kKindCharger, NAN, 0, -128},           {kKindCharger, NAN, 1, -160},
      {kKindCharger, NAN, 2, -192},           {kKindAxeThrower, -164, 4, -196},
      {kKindAxeThrower, w + 164, 4, w + 196}, {kKindPirateBarrel, -164, 0, w + 164},
      {kKindPirateBarrel, -164, 1, w + 196},  {kKindPirateBarrel, NAN, 3, w + 128},
  };
  for (const auto& row : rows) {
    asked.clear();
    director.spawns = row.spawns;
    // NAN compares unequal even to itself, so the rows without a position are told apart with
    // isnan.
    eng::Instance* made = std::isnan(row.x) ? Spawn(row.kind) : Spawn(row.kind, row.x);
    // A barrel brings its rider through the factory: one more request and one more count.
    const std::size_t brought = row.kind == std::string(kKindPirateBarrel) ? 1 : 0;
    ASSERT_EQ(asked.size(), 1 + brought) << row.kind;
    EXPECT_EQ(asked[0].x, row.at) << row.kind << " asked at " << row.x << " with " << row.spawns;
    ASSERT_NE(made, nullptr) << row.kind;
    EXPECT_EQ(made->x, row.at) << row.kind;
    // The barrel and its rider each add one, so a barrel row starting at 3 ends at 5.
    EXPECT_EQ(director.spawns, row.spawns + 1 + static_cast<int>(brought)) << row.kind;
    EXPECT_EQ(director.runnerSpawn, director.spawns) << row.kind;
  }
  ClearField();
}

TEST_F(WaveTest, ASpriteWolfKindComesAsItsObjectWithItsKindAndItsGait) {
  Director(kLevelForest);
  const struct {
    const char* kind;
    bool running, canThrow;
  } rows[] = {{kKindAxeThrower, false, true}, {kKindCharger, true, false}, {kKindBasicWolf, false, true},
              {kKindPogoWolf, true, false}, {kKindHumperWolf, true, false}};
  // The kinds share the EnemyWolf class here, so the ID and the two flags are what tells them
  // apart.
  for (const auto& row : rows) {
    auto* wolf = dynamic_cast<EnemyWolf*>(Spawn(row.kind, -164));
    ASSERT_NE(wolf, nullptr) << row.kind;
    EXPECT_EQ(wolf->ID, row.kind);
    EXPECT_EQ(wolf->running, row.running) << row.kind;
    EXPECT_EQ(wolf->canThrow, row.canThrow) << row.kind;
  }
  // The wolves of the table are all still standing, one of each kind; no skater was among them.
  EXPECT_EQ(EnemyCount(kKindCharger), 1);
  EXPECT_TRUE(EnemyExists(kKindPogoWolf));
  EXPECT_FALSE(EnemyExists(kKindSkaterWolf));
}

// Gives the table a plain function pointer for each class; a null instance counts as no match, so
// a failed spawn fails the row without a crash.
template <class T>
bool Is(const eng::Instance* made) {
  return made && eng::IsA<T>(*made);
}

TEST_F(WaveTest, VehicleKindsComeAsTheirObjectsAndTheRiddenOnesBringAHookedRider) {
  SpawnControl& director = Director(kLevelPirateShip);
  const struct {
    const char* kind;
    bool (*isObject)(const eng::Instance*);
    const char* riderKind;  // a jointed rider spawned with it, or none
    int spawns;             // the director's count, the rider's own spawn included
  } rows[] = {
      {kKindParrot, Is<VehicleParrot>, nullptr, 1},
      {kKindPirateBarrel, Is<VehicleBarrel>, kKindEnemyFisherman, 2},
      {kKindPirateSwing, Is<VehiclePirateSwing>, kKindSwingingPirate, 2},
      {kKindWreckingBall, Is<VehicleWreckingBall>, nullptr, 1},
      {kKindRocketRider, Is<Firework>, nullptr, 1},
  };
  for (const auto& row : rows) {
    ClearField();
    // Vehicles and fireworks of the row before are destroyed too, and the step after lets that
    // take effect, so that KindStanding can expect exactly 1.
    game.world().ForEach<eng::Instance>([](eng::Instance& inst) {
      if (eng::IsA<Vehicle>(inst) || eng::IsA<Firework>(inst)) inst.Destroy();
    });
    game.Step();
    director.spawns = 0;
    eng::Instance* made = Spawn(row.kind, 300);
    ASSERT_TRUE(row.isObject(made)) << row.kind;
    EXPECT_EQ(KindStanding(row.kind), 1) << row.kind;
    EXPECT_EQ(director.spawns, row.spawns) << row.kind;
    if (!row.riderKind) continue;
    // The static_cast relies on the rows: those with a riderKind are vehicles, and the object's
    // class was asserted just above.
    auto* rider = dynamic_cast<BodyCore*>(static_cast<Vehicle*>(made)->owner.get());
    ASSERT_NE(rider, nullptr) << row.kind;
    EXPECT_EQ(rider->ID, row.riderKind);
    EXPECT_TRUE(rider->setup) << row.kind;
    // The link has to hold both ways: the vehicle's owner is the rider, and the rider's vehicle is
    // this one.
    EXPECT_EQ(rider->vehicle.get(), made) << row.kind;
    EXPECT_EQ(rider->act, act::kIdle) << row.kind << ": a hooked rider is posed idle";
  }
  // The parrot counts as a standing enemy until its first turn; the others never do.
  ClearField();
  Spawn(kKindParrot, 300);
  Spawn(kKindPirateBarrel, 300);
  EXPECT_EQ(KindCountedAsEnemies(kKindParrot), 1);
  EXPECT_EQ(KindCountedAsEnemies(kKindPirateBarrel), 0);
  EXPECT_EQ(KindCountedAsEnemies(kKindRocketRider), 0);
}

TEST_F(WaveTest, TheWreckingBallCarriesItsOwnSpriteRider) {
  Director(kLevelCity);
  auto* ball = dynamic_cast<VehicleWreckingBall*>(Spawn(kKindWreckingBall, 300));
  ASSERT_NE(ball, nullptr);
  // This rider is a sprite wolf attached to the ball and adds nothing to the director's count,
  // which is why the ball's row in the vehicle table has no riderKind and a count of 1.
  EXPECT_TRUE(Is<EnemyWreckingWolf>(ball->owner.get()));
}

TEST_F(WaveTest, EveryJointedKindComesDressedAndAnUnlistedWordWithTwoAxes) {
  Director(kLevelCity);
  int jointed = 0;
  for (const EnemyKindRow& row : EnemyKindTable()) {
    const std::string kind(row.kind);
    // Goes straight to the object maker for each row of the table, and no frame is stepped, so
    // setup must already be done when the call returns.
    eng::Instance* made = CreateEnemyObject(kind, 300);
    if (!Is<BodyCore>(made)) continue;
    jointed += 1;
    auto& body = static_cast<BodyCore&>(*made);
    EXPECT_EQ(body.ID, kind);
    EXPECT_TRUE(body.setup) << kind << " is set up at once, not a frame later";
    EXPECT_NE(body.rig.hands.get(), nullptr) << kind;
  }
  // The table holds 26 kinds, and 26 - 5 - 4 - 1 leaves 16. A new kind changes this number and the
  // table size checked at the end.
  EXPECT_EQ(jointed, 16) << "every kind but the five sprite wolves, the four vehicles and the rocket";
  auto* stranger = dynamic_cast<BodyCore*>(Spawn("noSuchWolf", 300));
  ASSERT_NE(stranger, nullptr);
  const BodyHands* hands = stranger->rig.hands.get();
  ASSERT_NE(hands, nullptr);
  EXPECT_NE(hands->weapon1.get(), nullptr);
  EXPECT_NE(hands->weapon2.get(), nullptr);
}

TEST_F(WaveTest, WithoutADirectorNothingIsPushedOrCountedAndAQueueRecordsTheSide) {
  SpawnControl& director = Director(kLevelForest);
  // With a director present a count of 2 would push the wolf 64 further out, so an unchanged -164
  // below shows that the count no longer matters.
  director.spawns = 2;
  director.Destroy();
  game.Step();
  Spawn(kKindCharger, -164);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].x, -164);
  Spawner& queue = eng::Create<Spawner>(0, 0);
  Spawn(kKindAxeThrower, -164);
  EXPECT_EQ(queue.lastSpawnPos, "left");
  EXPECT_EQ(queue.lastSide, -164);
  EXPECT_EQ(queue.spawned, 1);
  // The barrel moves to the right; its rider, spawned where the barrel stands, is recorded
  // on the right too.
  Spawn(kKindPirateBarrel, -164);
  // The requests so far are the charger, the axe thrower, the barrel and its rider, so the last
  // two are at 2 and 3.
  EXPECT_EQ(asked[2].x, Width() + 164);
  EXPECT_EQ(asked[3].kind, kKindEnemyFisherman);
  EXPECT_EQ(asked[3].x, Width() + 164);
  EXPECT_EQ(queue.lastSpawnPos, "right");
  // Axe thrower, barrel and rider; the charger came before the queue existed.
  EXPECT_EQ(queue.spawned, 3);
}

TEST_F(WaveTest, ExtrasComeOnlyByTheirRollDifficultyAndWhileTheDirectorIsInCharge) {
  SpawnControl& director = Director(kLevelCity);
  const double w = Width();
  const struct {
    const char* name;
    const char* kind;
    double x;
    const char* difficulty;
    int roll, rollOf;
    bool skaterStands, queueInCharge;
    // Requests in the order they are made: an extra comes before the enemy that was asked for.
    // Frames are 0 because the test blanks them.
    std::vector<SpawnRequest> want;
  } rows[] = {
      {"second skater behind the other edge", kKindSkaterWolf, -164, "medium", 0, 1, false, false,
       {{0, kKindSkaterWolf, w + 676}, {0, kKindSkaterWolf, -164}}},
      {"lost roll", kKindSkaterWolf, -164, "hard", 1, 1, false, false, {{0, kKindSkaterWolf, -164}}},
      {"never when easy", kKindSkaterWolf, -164, "easy", 0, 1, false, false, {{0, kKindSkaterWolf, -164}}},
      {"one skater already", kKindSkaterWolf, -164, "hard", 0, 1, true, false, {{0, kKindSkaterWolf, -164}}},
      {"a queue in charge", kKindSkaterWolf, -164, "hard", 0, 1, false, true, {{0, kKindSkaterWolf, -164}}},
      {"second ball from the far side", kKindWreckingBall, -164, "hard", 0, 2, false, false,
       {{0, kKindWreckingBall, w}, {0, kKindWreckingBall, -164}}},
      {"second ball from the near side", kKindWreckingBall, w + 164, "hard", 0, 2, false, false,
       {{0, kKindWreckingBall, 0}, {0, kKindWreckingBall, w + 164}}},
      {"no second ball below hard", kKindWreckingBall, -164, "medium", 0, 2, false, false,
       {{0, kKindWreckingBall, -164}}},
  };
  for (const auto& row : rows) {
    asked.clear();
    ClearField();
    director.spawns = 0;
    director.lastSide = -164;
    director.difficulty = row.difficulty;
    ConfigInstance()->newSpawner = row.queueInCharge;
    // Stands in for a skater already in the fight; only its ID makes it one.
    if (row.skaterStands) eng::Create<EnemyWolf>(-500, 0).ID = kKindSkaterWolf;
    // Fixes the outcome of the director's next roll, so each row wins or loses its extra on
    // purpose. It has to come before the spawn that rolls.
    PinNextRoll(director, row.rollOf, row.roll);
    Spawn(row.kind, row.x);
    std::vector<SpawnRequest> got = asked;
    // The frame differs from row to row, so it is cleared to leave kind and place to compare.
    for (SpawnRequest& r : got) r.frame = 0;
    EXPECT_EQ(got, row.want) << row.name;
    EXPECT_EQ(director.spawns, 1) << row.name << ": extras are not counted";
  }
}

TEST(EnemyFactory, EveryKindHasOneRowAndAnUnlistedWordTakesTheDefaultWolf) {
  std::set<std::string_view> kinds;
  // insert reports false in second for a kind already in the set, so a duplicate row is named in
  // the failure.
  for (const EnemyKindRow& row : EnemyKindTable()) EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
  EXPECT_EQ(kinds.size(), 26u);
  // The fallback returns the sword wolf's own row, so the kind read from it is not the word that
  // was asked for.
  EXPECT_EQ(EnemyKindRowOf("noSuchWolf").kind, kKindSwordWolf);
  EXPECT_EQ(EnemyKindRowOf(kKindParrot).kind, kKindParrot);
}

}  // namespace
