/*
 * Checks where the director's enemies enter and what each spawn slot sends on each level. A slot
 * is called directly on a SpawnControl with an x; the fixture's `asked` list shows the requests it
 * made, and the director's `spawns` shows how many enemies it counted. The two can differ, because
 * some slots count more than they ask for. Slots also keep marks on the director and look at the
 * enemies on the field, so both are set to a known state before a check.
 */
#include "flow/spawn_slots.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/wolves/enemy_wolf.h"
#include "flow/wave_fixture.h"

namespace {

using waves::WaveTest;
using Slot = void (*)(SpawnControl&, double);

// The argument pushes the spawn further out than the 164 of the plain side: 512 gives w + 676 on
// the right and -676 on the left. What is stored is the side without the push, so the next call
// can start from it.
TEST_F(WaveTest, SidesAlternateStoreAndPushOut) {
  SpawnControl& d = Director(kLevelForest);
  const double w = Width();
  EXPECT_EQ(OtherSide(d, 512), w + 676);
  EXPECT_EQ(d.lastSide, w + 164);
  EXPECT_EQ(LastSide(d, 256), w + 420);
  EXPECT_EQ(d.lastSide, w + 164) << "LastSide stores nothing";
  EXPECT_EQ(OtherSide(d, 512), -676);
  EXPECT_EQ(d.lastSide, -164);
  for (int i = 0; i < 20; ++i) {
    // Either side may come up, so each of the twenty draws is checked against both positions, and
    // the stored side must agree with the sign of x.
    const double x = RandomSide(d, 64);
    EXPECT_TRUE(x == -228 || x == w + 228) << x;
    EXPECT_EQ(d.lastSide, x < 0 ? -164 : w + 164);
  }
  EXPECT_EQ(Side(w / 2), -164) << "half the room is the left";
  EXPECT_EQ(Side(w / 2 + 1), w + 164);
}

// What one use of a slot sends on each level, and what it adds to the spawn count. A barrel
// and a swing bring a rider through the factory, which counts it too.
TEST_F(WaveTest, EachSlotSendsItsLevelsEnemyAndCountsIt) {
  constexpr int rider = 1;
  const struct {
    const char* level;
    const char* slotName;
    Slot slot;
    std::set<std::string> kinds;  // what the one request may be; empty: none
    // The rise in `spawns`, which isn't the number of requests: the city's pogo slot asks for one
    // enemy and counts two.
    int added;
  } rows[] = {
      {kLevelForest, "runner", SpawnRunner, {kKindCharger}, 1},
      {kLevelForest, "walker", SpawnWalker, {kKindAxeThrower}, 1},
      {kLevelForest, "pogo", SpawnPogo, {kKindPogoWolf}, 1},
      {kLevelForest, "rat", SpawnRat, {kKindHumperWolf}, 1},
      {kLevelForest, "flyer", SpawnFlyer, {kKindRocketRider}, 2},
      {kLevelForest, "granny", SpawnGrannyWolf, {kKindGrannyWolf, kKindWoodCutter}, 1},
      {kLevelForest, "chainsaw", SpawnChainsawWolf, {kKindChainsawWolf}, 1},
      {kLevelCity, "runner", SpawnRunner, {kKindGrannyWolf, kKindTophatWolf, kKindLadyWolf, kKindPoliceWolf}, 1},
      {kLevelCity, "walker", SpawnWalker, {kKindFootballWolf, kKindPokeWolf}, 1},
      {kLevelCity, "pogo", SpawnPogo, {kKindSwatWolf}, 2},
      {kLevelCity, "rat", SpawnRat, {kKindSkaterWolf}, 1},
      {kLevelCity, "flyer", SpawnFlyer, {kKindWreckingBall}, 2},
      {kLevelCity, "granny", SpawnGrannyWolf, {kKindGrannyWolf, kKindWoodCutter}, 1},
      {kLevelCity, "chainsaw", SpawnChainsawWolf, {kKindSkaterWolf}, 1},
      {kLevelPirateShip, "runner", SpawnRunner, {kKindPirateSword, kKindPirateCaptain}, 1},
      {kLevelPirateShip, "walker", SpawnWalker, {kKindParrot}, 1},
      {kLevelPirateShip, "pogo", SpawnPogo, {kKindPirateBarrel}, 2 + rider},
      {kLevelPirateShip, "rat", SpawnRat, {}, 0},
      {kLevelPirateShip, "flyer", SpawnFlyer, {kKindPirateSwing}, 2 + rider},
      {kLevelPirateShip, "granny", SpawnGrannyWolf, {kKindGrannyWolf, kKindWoodCutter}, 1},
      {kLevelPirateShip, "chainsaw", SpawnChainsawWolf, {kKindPirateBarrel, kKindParrot}, 1},
  };
  SpawnControl* d = nullptr;
  std::string level;
  for (const auto& row : rows) {
    // Starts a new director only when the level changes, which works because the rows are grouped
    // by level. The assignment inside the call also remembers the level for the next row.
    if (row.level != level) d = &Director(level = row.level);
    // Enemies left by an earlier row could change the choice, as a footballer does for the city's
    // walker.
    ClearField();
    asked.clear();
    d->spawns = 10;
    row.slot(*d, -164);
    const std::string what = std::string(row.level) + " " + row.slotName;
    if (row.kinds.empty()) {
      EXPECT_TRUE(asked.empty()) << what;
      EXPECT_EQ(d->spawns, 10) << what;
      continue;
    }
    // The slot's own request comes first; a rider a vehicle brings follows it.
    const std::string kind = asked.empty() ? "" : asked.front().kind;
    EXPECT_TRUE(row.kinds.count(kind)) << what << " sent " << kind;
    int added = row.added;
    // On the ship this slot may send either of two kinds, and the count depends on which one came:
    // 1 for a parrot, 2 for a barrel with its rider. The table's single number can't hold both.
    if (kind == kKindParrot && row.slot == SpawnChainsawWolf) added = 1;
    if (kind == kKindPirateBarrel && row.slot == SpawnChainsawWolf) added = 1 + rider;
    EXPECT_EQ(d->spawns - 10, added) << what;
  }
}

TEST_F(WaveTest, SlotsKeepTheirMarksAndTheFieldTurnsTheCityWalkerToASkater) {
  SpawnControl& d = Director(kLevelCity);
  // Starting at 10, the walker makes it 11, the pogo takes mark 12 and leaves 13, and the flyer
  // takes mark 14 and leaves 15.
  d.spawns = 10;
  SpawnWalker(d, -164);
  EXPECT_EQ(d.walkerSpawn, 11);
  SpawnPogo(d, -164);
  EXPECT_EQ(d.pogoSpawn, 12) << "taken before the slot's own extra count";
  EXPECT_EQ(d.spawns, 13);
  SpawnFlyer(d, -164);
  EXPECT_EQ(d.flyerSpawn, 14);
  EXPECT_EQ(d.spawns, 15);
  // Only a footballer on the field, even a dead one, sends a skater instead.
  ClearField();
  // The living poke wolf comes first, to show that just any wolf on the field doesn't bring the
  // skater.
  eng::Create<EnemyWolf>(-600, 0).ID = kKindPokeWolf;
  asked.clear();
  SpawnWalker(d, -164);
  EXPECT_NE(asked.back().kind, kKindSkaterWolf);
  EnemyWolf& footballer = eng::Create<EnemyWolf>(-600, 0);
  footballer.ID = kKindFootballWolf;
  // Marked dead to show that the slot looks for the kind alone and not for a living enemy.
  footballer.dead = true;
  SpawnWalker(d, -164);
  EXPECT_EQ(asked.back().kind, kKindSkaterWolf);
  ClearField();
}

}  // namespace
