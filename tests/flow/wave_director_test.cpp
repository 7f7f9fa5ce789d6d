/*
 * Checks how the director paces a fight: the wolf cap, difficulty, breaks, level timers, warm-up
 * cycles and spawn tables. The first tests enter a level in a game of their own, then let it run
 * or call the pacing functions directly. The WaveTest ones take a director from the fixture, write
 * its cycle, counts and rolls by hand and call a warm-up, a table or a timer. The outcome is read
 * from the list of asked wolves and from the director's own fields.
 */
#include "flow/spawn_control.h"

#include <gtest/gtest.h>

#include "combat/pig/player.h"
#include "combat/wolves/enemy_wolf.h"
#include "flow/spawn_tables.h"
#include "flow/warmups.h"
#include "flow/wave_fixture.h"
#include "frontend/tutorial_props.h"

namespace {

using waves::WaveTest;

TEST(WaveDirector, TheCapAndTheDifficultyGrowWithTheSpawnCount) {
  // The rows sit on both sides of each step: the cap rises at 35, 70, 100 and 300 spawns, the
  // difficulty at 50 and 125.
  const struct {
    int spawns, cap;
    const char* difficulty;
  } rows[] = {{0, 2, "easy"},     {34, 2, "easy"},    {35, 3, "easy"},    {49, 3, "easy"},  {50, 3, "medium"},
              {69, 3, "medium"},  {70, 4, "medium"},  {99, 4, "medium"},  {100, 5, "medium"}, {124, 5, "medium"},
              {125, 5, "hard"},   {299, 5, "hard"},   {300, 6, "hard"}};
  sim::GameSim game;
  waves::Enter(game, kModeClassic, kLevelForest);
  SpawnControl& d = *game.First<SpawnControl>();
  for (const auto& row : rows) {
    EXPECT_EQ(MaxWolvesFor(row.spawns), row.cap) << row.spawns;
    d.spawns = row.spawns;
    DifficultyCheck(d);
    EXPECT_EQ(d.difficulty, row.difficulty) << row.spawns;
  }
}

// The marks 20, 40, 61, 83 ... on a desktop, 15, 30, 46, 63 ... with the mobile interface.
TEST(WaveDirector, ATickPastTheMarkBringsABreakAndMovesTheMarkByAGrowingStep) {
  const struct {
    const char* release;
    std::vector<int> marks;
  } rows[] = {{kReleaseDefault, {20, 40, 61, 83, 106}}, {kReleasePlom, {15, 30, 46, 63, 81}}};
  for (const auto& row : rows) {
    sim::GameSim game;
    BuildSettings build;
    build.release = row.release;
    waves::Enter(game, kModeClassic, kLevelForest, false, build);
    SpawnControl& d = *game.First<SpawnControl>();
    EXPECT_EQ(d.checkFreq, 60) << row.release;
    for (int mark : row.marks) {
      ASSERT_EQ(d.nextcooldown, mark) << row.release;
      // A break needs more spawns than the mark. At 20 the tick is set to checkFreq, 60 frames,
      // and the mark stays; at 21 it is set to 300 and the mark moves by 20 to 40. The next steps
      // are 21, 22 and 23, which give 61, 83 and 106. The other release starts at 15 and moves by
      // 15, 16, 17 and 18.
      d.spawns = mark;
      ScheduleNextTick(d);
      EXPECT_EQ(d.timer[d.alarmIndex], d.checkFreq) << row.release << ": at the mark itself, no break";
      EXPECT_EQ(d.nextcooldown, mark) << row.release;
      d.spawns = mark + 1;
      ScheduleNextTick(d);
      EXPECT_EQ(d.timer[d.alarmIndex], 300) << row.release << " past " << mark;
    }
  }
}

// After the tutorial the tick comes from the tutorial's end: the tutorial's own tests hold that.
TEST(WaveDirector, EachLevelTicksOnItsOwnTimerFromItsFirstSecond) {
  const struct {
    const char* level;
    int timer;
  } rows[] = {
      {kLevelForest, SpawnControl::kTimerForestTick},
      {kLevelCity, SpawnControl::kTimerCityTick},
      {kLevelPirateShip, SpawnControl::kTimerShipTick},
  };
  for (const auto& row : rows) {
    sim::GameSim game;
    waves::Enter(game, kModeClassic, row.level);
    const SpawnControl& d = *game.First<SpawnControl>();
    int frame = 0;
    // The count leaves 0 with the first tick, which is how that tick is dated. Should none come,
    // the loop ends at 200 and the check for 60 fails.
    while (d.spawns == 0 && frame < 200) {
      game.Step();
      ++frame;
    }
    EXPECT_EQ(frame, 60) << row.level << ": frames after the director's creation";
    EXPECT_EQ(d.alarmIndex, row.timer) << row.level;
    EXPECT_GT(d.timer[row.timer], 0) << row.level << ": the next tick is set";
  }
}

TEST(WaveDirector, OneHpSkipsTheWarmupAndStartsFromAFewSpawns) {
  sim::GameSim game;
  waves::Enter(game, kModeOneHp, kLevelForest);
  const SpawnControl& d = *game.First<SpawnControl>();
  // Cycle 10 lies past the warm-up, which leaves the field to the table from 9 on. The starting
  // spawns are checked as a range, 0 to 10, and not as one number.
  EXPECT_EQ(d.cycle, 10);
  EXPECT_FALSE(d.easy);
  EXPECT_GE(d.spawns, 0);
  EXPECT_LE(d.spawns, 10);
}

TEST_F(WaveTest, ADeadPigSilencesTheTicksUntilARevive) {
  SpawnControl& d = Director(kLevelCity);
  // Due at once, so a living pig would get wolves within the two frames. With the pig dead all
  // three timers must end at -1, not just this one.
  d.timer[SpawnControl::kTimerCityTick] = 1;
  Player& pig = *game.First<Player>();
  pig.dead = true;
  game.Step(2);
  EXPECT_TRUE(asked.empty());
  for (int t : {SpawnControl::kTimerForestTick, SpawnControl::kTimerCityTick, SpawnControl::kTimerShipTick})
    EXPECT_EQ(d.timer[t], -1) << t;
}

TEST_F(WaveTest, TheForestCountsDeadWolvesBySideTheShipOnlyTheLiving) {
  const struct {
    const char* level;
    int left, right, enemies;
  } rows[] = {{kLevelForest, 1, 1, 1}, {kLevelPirateShip, 0, 1, 1}};
  for (const auto& row : rows) {
    SpawnControl& d = Director(row.level);
    const Player& pig = *game.First<Player>();
    EnemyWolf& dead = eng::Create<EnemyWolf>(pig.x - 300, 0);
    dead.dead = true;
    eng::Create<EnemyWolf>(pig.x + 300, 0);
    // With one living wolf this cycle sends nothing, so the counts can be read alone. The dead
    // wolf on the left counts for its side in the forest but not on the ship, and enemyCount is 1
    // on both, for the living one.
    d.cycle = 1;  // waiting for a clear field, which it is not
    d.OnTimer(d.alarmIndex);
    EXPECT_EQ(d.leftCount, row.left) << row.level;
    EXPECT_EQ(d.rightCount, row.right) << row.level;
    EXPECT_EQ(d.enemyCount, row.enemies) << row.level;
    EXPECT_TRUE(asked.empty()) << row.level;
    ClearField();
  }
}

// Cycle 5 waits for a clear field, or for ten stalled ticks and then sends one runner.
TEST_F(WaveTest, AStalledFifthCycleMovesOnTheEleventhTickWithOneRunner) {
  SpawnControl& d = Director(kLevelForest);
  // With both at 5 the first tick already counts as stalled, so checks stands at 10 after ten
  // ticks and the eleventh gives up the wait. The far wolf below is alive and keeps the field from
  // being clear.
  d.cycle = d.lastCycle = 5;
  eng::Create<EnemyWolf>(-2000, 0).waiting = 100000;
  for (int tick = 1; tick <= 10; ++tick) {
    d.OnTimer(SpawnControl::kTimerForestTick);
    ASSERT_EQ(d.cycle, 5) << tick;
  }
  EXPECT_EQ(d.checks, 10);
  d.OnTimer(SpawnControl::kTimerForestTick);
  EXPECT_EQ(d.cycle, 6);
  EXPECT_EQ(Kinds(), std::vector<std::string>{kKindCharger});
  ClearField();
}

TEST_F(WaveTest, TheSixthCycleHoldsByDifficultyAndSendsTheChainsawToAHealthyPig) {
  using Warmup = void (*)(SpawnControl&);
  // Easy waits for an empty field; otherwise one wolf may be left. In the medium warm-up 8 points
  // bring the chainsaw and 7 bring two runners, while the city sends its skater even at 1 point.
  const struct {
    const char* name;
    Warmup warmup;
    bool easy;
    double hp;
    int living;
    std::vector<std::string> sent;
  } rows[] = {
      {"easy, clear, healthy", WarmupEasy, true, 10, 0, {kKindChainsawWolf}},
      {"easy, clear, hurt", WarmupEasy, true, 6, 0, {kKindCharger, kKindCharger}},
      {"easy, one left", WarmupEasy, true, 10, 1, {}},
      {"not easy, one left", WarmupEasy, false, 10, 1, {kKindChainsawWolf}},
      {"not easy, two left", WarmupEasy, false, 10, 2, {}},
      {"medium, seven points", WarmupMedium, false, 7, 0, {kKindCharger, kKindCharger}},
      {"medium, eight points", WarmupMedium, false, 8, 1, {kKindChainsawWolf}},
      {"city, one left", WarmupCityMedium, false, 1, 1, {kKindSkaterWolf}},
  };
  SpawnControl& d = Director(kLevelForest);
  Player& pig = *game.First<Player>();
  for (const auto& row : rows) {
    asked.clear();
    d.cycle = 6;
    d.easy = row.easy;
    // Written by hand, because the warm-up is called without the tick that would count the field.
    d.enemyCount = row.living;
    pig.hp = row.hp;
    ConfigInstance()->level = row.warmup == WarmupCityMedium ? kLevelCity : kLevelForest;
    row.warmup(d);
    EXPECT_EQ(Kinds(), row.sent) << row.name;
    // The cycle moves on when something was sent; a held one stays at 6, so that a later tick can
    // try it again.
    EXPECT_EQ(d.cycle, row.sent.empty() ? 6 : 7) << row.name;
  }
  ClearField();
}

TEST_F(WaveTest, AWarmupFromCycleNineOnLeavesTheFieldToTheTable) {
  SpawnControl& d = Director(kLevelPirateShip);
  d.cycle = 9;
  EXPECT_FALSE(WarmUpPirates(d));
  // The ship's warm-up hands over to the table by returning false, the city's by setting this
  // flag. It is cleared first so that the check below can tell.
  d.oldSpawn = false;
  WarmupCityMedium(d);
  EXPECT_TRUE(d.oldSpawn);
  EXPECT_TRUE(asked.empty());
}

TEST_F(WaveTest, TheFirstForestCycleSendsOneRunnerWhenEasyAndTwoOnOneSideOtherwise) {
  for (bool easy : {true, false}) {
    SpawnControl& d = Director(kLevelForest);
    asked.clear();
    d.cycle = 0;
    d.easy = easy;
    WarmupEasy(d);
    ASSERT_EQ(asked.size(), easy ? 1u : 2u);
    if (!easy) {
      // The edges lie at -164 and past the room's width, so the sign alone tells the side.
      EXPECT_EQ(asked[0].x < 0, asked[1].x < 0) << "the second on the same side";
    }
    EXPECT_EQ(d.cycle, 1);
    d.enemyCount = 1;
    WarmupEasy(d);
    EXPECT_EQ(d.cycle, 1) << "the next cycle waits for a clear field";
    ClearField();
  }
}

// The table's rules with the tick's counts and rolls set by hand.
TEST_F(WaveTest, TheTableRulesSendByCountsRollsAndMarks) {
  using Table = void (*)(SpawnControl&);
  struct Row {
    const char* name;
    const char* level;
    Table table;
    // A row keeps the other rules quiet through these numbers. In the pogo row, at 25 spawns, the
    // runner's, walker's and flyer's are at 25 or 24 while the pogo's is at 20, and the pogo alone
    // comes.
    int spawns, runnerSpawn, walkerSpawn, flyerSpawn, pogoSpawn;
    // One wolf on each side leaves the rules for an empty side at rest. With 0 left and 1 right at
    // 21 spawns, a walker and a runner come. The group tick at 40 sends nothing even with both
    // sides empty.
    int left, right, flyers;
    int r1, r2, r3, r5;
    std::vector<std::string> sent;
  };
  const Row rows[] = {
      {"no spawns, both sides empty: a walker, then a runner", kLevelForest, ForestSpawnTable, 0, 0, 0, 0, 0, 0, 0,
       0, 1, 1, 3, 0, {kKindAxeThrower, kKindCharger}},
      {"a group tick runs no rule", kLevelForest, ForestSpawnTable, 40, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 1, {}},
      {"group, r3 0, the city's lady and a rat", kLevelCity, CitySpawnTable, 44, 44, 40, 40, 40, 1, 1, 0, 0, 0, 0,
       0, {kKindLadyWolf, kKindSkaterWolf}},
      {"group, r3 1, no flyer: the chainsaw", kLevelForest, ForestSpawnTable, 44, 44, 40, 40, 40, 1, 1, 0, 1, 0, 1,
       0, {kKindChainsawWolf}},
      {"pogo at a fifth", kLevelForest, ForestSpawnTable, 25, 25, 24, 24, 20, 1, 1, 1, 1, 1, 3, 0, {kKindPogoWolf}},
      {"a ship flyer", kLevelPirateShip, ShipSpawnTable, 17, 17, 16, 10, 16, 1, 1, 0, 1, 1, 3, 1,
       {kKindPirateSwing, kKindSwingingPirate}},
      {"left empty past 20: walker and runner", kLevelForest, ForestSpawnTable, 21, 21, 10, 20, 20, 0, 1, 1, 1, 1, 3,
       0, {kKindAxeThrower, kKindCharger}},
      {"ship past 60: the parrot", kLevelPirateShip, ShipSpawnTable, 61, 61, 60, 0, 60, 1, 1, 0, 1, 1, 0, 0,
       {kKindParrot}},
  };
  for (const Row& row : rows) {
    SpawnControl& d = Director(row.level);
    asked.clear();
    d.spawns = row.spawns, d.runnerSpawn = row.runnerSpawn, d.walkerSpawn = row.walkerSpawn;
    d.flyerSpawn = row.flyerSpawn, d.pogoSpawn = row.pogoSpawn;
    d.leftCount = row.left, d.rightCount = row.right, d.flyerCount = row.flyers;
    d.r1 = row.r1, d.r2 = row.r2, d.r3 = row.r3, d.r5 = row.r5;
    PinNextRoll(d, 3, 1);  // the granny slot sends a granny
    // Called without a tick, which would count the field afresh and overwrite the row's numbers.
    row.table(d);
    EXPECT_EQ(Kinds(), row.sent) << row.name;
    ClearField();
  }
}

TEST_F(WaveTest, BeyondFortyTheRandomSideIsDrawnAndStoredEvenWhenNothingComes) {
  SpawnControl& d = Director(kLevelForest);
  // Each mark is one spawn behind and each side has a wolf, so no rule sends anything. The stored
  // side starts at the left edge and the pinned roll asks for the right one, so its change shows
  // that the draw took place and was kept.
  d.spawns = 42, d.runnerSpawn = 41, d.walkerSpawn = 41, d.flyerSpawn = 41, d.pogoSpawn = 41;
  d.leftCount = d.rightCount = 1;
  d.r1 = 1, d.r2 = 1, d.r3 = 3, d.r5 = 4;
  d.lastSide = -164;
  PinNextRoll(d, 1, 1);  // the right edge
  ForestSpawnTable(d);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(d.lastSide, Width() + 164);
}


// The swipe hint's edge is read from the stored side before the cycle's own spawns move it.
TEST_F(WaveTest, TheForestWarmupShowsASwipeHintDownInCycleTwoAndUpBeforeTheChainsaw) {
  const struct {
    const char* name;
    int cycle;
    double hp;
    bool lastRight;
    // The hint's dir is the side of the last spawn, 1 for right and -1 for left. Its swipeDir is
    // -1, down, in cycle 2 and 1, up, in cycle 6, where a hurt pig gets runners and no hint.
    int side, swipeDir;  // side 0: no hint
  } rows[] = {
      {"cycle 2, last spawn right", 2, 10, true, 1, -1},
      {"cycle 2, last spawn left", 2, 10, false, -1, -1},
      {"cycle 6, healthy", 6, 10, false, -1, 1},
      {"cycle 6, hurt: runners, no hint", 6, 5, true, 0, 0},
  };
  for (const auto& row : rows) {
    SpawnControl& d = Director(kLevelForest);
    // Hints of an earlier row go first, and a frame passes before the fields are set. Otherwise
    // the last row, which expects none, could find the hint of the row before it.
    game.world().ForEach<TutorialThumb>([](TutorialThumb& hint) { hint.Destroy(); });
    game.Step();
    d.cycle = row.cycle;
    d.enemyCount = 0;
    d.lastSide = row.lastRight ? Width() + 164 : -164;
    game.First<Player>()->hp = row.hp;
    WarmupEasy(d);
    const TutorialThumb* hint = game.First<TutorialThumb>();
    if (row.side == 0) {
      EXPECT_EQ(hint, nullptr) << row.name;
    } else {
      ASSERT_NE(hint, nullptr) << row.name;
      EXPECT_EQ(hint->state, kThumbSwipe) << row.name;
      EXPECT_EQ(hint->dir, row.side) << row.name;
      EXPECT_EQ(hint->swipeDir, row.swipeDir) << row.name;
    }
    ClearField();
  }
}

}  // namespace
