/*
 * Plays the hundred-wolves mode through its queue: the plan, the spacing of the first spawns, the
 * win, a death, a revive and a death after the win. Start enters the fight and ties a RunDriver to
 * the game's world and clock; the driver then steps the frames while the fixture's `asked` list
 * records each request to the enemy factory. Tests compare the queue, that list, the stopwatch and
 * the kill counters before and after an event. The stopwatch follows the virtual clock, so times
 * can be worked out from the number of frames played.
 */
#include "flow/spawn_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "core/ids.h"
#include "flow/game_state.h"
#include "flow/script_fixture.h"
#include "frontend/game_over_menu.h"
#include "progress/fight_stats.h"
#include "support/scripted_run.h"

namespace {

using script::ScriptTest;

constexpr int kClearAfter = 120;
// A limit for runs that never end: at 60 frames a second, 30000 frames are 500 seconds of play.
constexpr int kRunFrames = 30000;

class HundredWolves : public ScriptTest {
 protected:
  // Enters the fight before building the driver, and replaces the driver on every call, so a test
  // can go through several levels in turn.
  Spawner& Start(const std::string& level, bool dev = false) {
    Spawner& s = Run(kModeHundredWolves, level, dev);
    driver = std::make_unique<scripted::RunDriver>(game.world(), game.backend().virtualClock(), kClearAfter);
    return s;
  }
  // Plays on until the state is "over" or the frames run out; the frames played.
  int PlayToTheEnd() {
    int f = 0;
    // The state is read before each step, so a run already over returns 0. Running out of frames
    // returns kRunFrames without failing, which is why callers check the state themselves.
    while (f < kRunFrames && !GameStateIs(kStateOver)) {
      driver->Step();
      ++f;
    }
    return f;
  }
  Player& Pig() { return *game.First<Player>(); }
  // A death as a bite brings it: the last hit point and the stopwatch's penalty.
  void Bitten() {
    driver->LetPigBeHurt();
    Player& pig = Pig();
    pig.canBeDamaged = true;
    // With one hit point left, a single hit kills. The pig is passed for both arguments, so no
    // enemy has to be on the field.
    pig.hp = 1;
    PlayerTakesHit(pig, pig);
  }

  // Null until Start has run; PlayToTheEnd and Bitten both need it.
  std::unique_ptr<scripted::RunDriver> driver;
};

// Reads the plan before any frame is played. The 98 single entries and the one set of two make the
// 100 that enemySpawnCount announces.
TEST_F(HundredWolves, PlansAHundredWolvesInNinetyEightEntriesAndASetOfTwo) {
  for (const char* level : {kLevelForest, kLevelPirateShip}) {
    Spawner& s = Start(level);
    int enemies = 0;
    std::vector<std::vector<std::string>> sets;
    std::set<std::string> kinds;
    for (const SpawnEntry& e : s.spawnSet) {
      if (e.type == SpawnEntryType::kEnemy) {
        ++enemies;
        kinds.insert(e.id);
      }
      if (e.type == SpawnEntryType::kSet) sets.push_back(e.set);
    }
    EXPECT_EQ(enemies, 98) << level;
    ASSERT_EQ(sets.size(), 1u) << level;
    EXPECT_EQ(s.enemySpawnCount, 100) << level;
    EXPECT_EQ(s.spawnSet.back().type, SpawnEntryType::kExecute) << level << ": the run ends by its last entry";
    const bool ship = std::string(level) == kLevelPirateShip;
    const std::vector<std::string> wantSet =
        ship ? std::vector<std::string>{kKindPirateSword, kKindPirateBarrel} : std::vector<std::string>{kKindCharger, kKindAxeThrower};
    EXPECT_EQ(sets[0], wantSet) << level;
    for (const char* landKind : {kKindCharger, kKindAxeThrower, kKindWreckingBall, kKindLadyWolf, kKindPogoWolf})
      EXPECT_EQ(kinds.count(landKind), ship ? 0u : 1u) << landKind << " on " << level;
    for (const char* kept : {kKindRocketRider, kKindPoliceWolf, kKindSwatWolf, kKindGrannyWolf, kKindWoodCutter,
                             kKindChainsawWolf, kKindTophatWolf})
      EXPECT_EQ(kinds.count(kept), 1u) << kept << " on " << level;
  }
}

TEST_F(HundredWolves, OpensAtNoneOfAHundredAndSpacesStageTwosFirstChargers) {
  Spawner& s = Start(kLevelForest);
  EXPECT_EQ(s.spawned, 0);
  EXPECT_EQ(s.enemySpawnCount, 100);
  // Stops as soon as the second request arrives, so exactly two spawns have been counted when
  // `spawned` is read.
  for (int f = 0; f < 400 && asked.size() < 2; ++f) driver->Step();
  ASSERT_EQ(asked.size(), 2u);
  // The first two requests lie 77 frames apart.
  EXPECT_EQ(asked[1].frame - asked[0].frame, 26 + 51);
  EXPECT_EQ(asked[0].x, Width() + 164) << "the first \"other\" spawn goes right";
  EXPECT_EQ(asked[1].x, -164);
  EXPECT_EQ(s.spawned, 2);
}

// The count still announces 100, but only the five enemies listed below are asked for before the
// run is won.
TEST_F(HundredWolves, InDeveloperModeStartsAtTheLastStageWithTheFullPlan) {
  Spawner& s = Start(kLevelForest, true);
  EXPECT_EQ(s.enemySpawnCount, 100);
  EXPECT_EQ(s.spawned, 0);
  PlayToTheEnd();
  const std::vector<std::string> want = {kKindFootballWolf, kKindSwatWolf, kKindCharger, kKindWreckingBall, kKindTophatWolf};
  EXPECT_EQ(Kinds(), want);
  EXPECT_TRUE(GameStateIs(kStateOver));
}

TEST_F(HundredWolves, ARunReachesItsWonEndWithThePigAliveOnTheForestAndTheShip) {
  for (const char* level : {kLevelForest, kLevelPirateShip}) {
    // The fixture keeps one list for the whole test, so the forest's requests must go before the
    // ship's are counted.
    asked.clear();
    Spawner& s = Start(level);
    const double totalBefore = global.totalKills;
    const int frames = PlayToTheEnd();
    ASSERT_TRUE(GameStateIs(kStateOver)) << level << " never ended";
    EXPECT_FALSE(Pig().dead) << level;
    // A won run shows exactly 100 kills, while the lifetime total grows by what the driver really
    // cleared. More than 100 may have spawned, hence the lower bound on `spawned`.
    EXPECT_EQ(global.kills, 100) << level;
    EXPECT_EQ(RunStatValue("stat_deaths"), 0) << level;
    EXPECT_EQ(global.totalKills - totalBefore, driver->cleared()) << level << ": the kills really made";
    EXPECT_EQ(s.spawned, static_cast<int>(asked.size())) << level << ": every spawn counted";
    EXPECT_GE(s.spawned, 100) << level;
    // The stopwatch read the run's frames at 60 a second (its last update lies within 10 frames).
    EXPECT_NEAR(static_cast<double>(TimerGetTime()), frames * scripted::kFrameMicros / 1000.0, 200) << level;
    EXPECT_EQ(game.Count<GameOverMenu>(), 1) << level;
  }
}

TEST_F(HundredWolves, ADeathBeforeTheLastStageEndsTheRunAndStopsTheQueue) {
  Spawner& s = Start(kLevelForest);
  driver->Step(600);
  Bitten();
  EXPECT_TRUE(GameStateIs(kStateOver));
  EXPECT_EQ(RunStatValue("stat_deaths"), 1);
  // Taken after the death; 2000 more frames must neither shorten the queue nor send another enemy.
  const std::size_t queued = s.spawnSet.size(), sent = asked.size();
  driver->Step(2000);
  EXPECT_EQ(s.spawnSet.size(), queued);
  EXPECT_EQ(asked.size(), sent);
  EXPECT_LT(global.kills, 100);
}

TEST_F(HundredWolves, ARevivedRunResumesItsQueueAndStopwatchWithoutTheTimeSpentDead) {
  Spawner& s = Start(kLevelForest);
  driver->Step(600);
  const std::int64_t before = TimerGetTime();
  Bitten();
  const std::int64_t atDeath = TimerGetTime();
  // The penalty is at least 300 seconds, written in the stopwatch's milliseconds.
  EXPECT_GE(atDeath - before, 300 * 1000) << "the death's penalty";
  const std::size_t sent = asked.size();
  driver->Step(600);  // ten seconds lying dead
  EXPECT_EQ(asked.size(), sent);
  PlayerRevive(Pig());
  // 61 frames are about 1017 ms, well within the 200 ms allowed around 1000. Had the 600 frames
  // spent dead counted, the difference would be near 11 seconds.
  driver->Step(61);
  EXPECT_NEAR(static_cast<double>(TimerGetTime() - atDeath), 1000, 200) << "one second since the revive";
  const int frames = PlayToTheEnd();
  ASSERT_TRUE(GameStateIs(kStateOver));
  EXPECT_GT(asked.size(), sent);
  EXPECT_TRUE(s.spawnSet.empty());
  EXPECT_EQ(global.kills, 100);
  // Both stretches played since the revive count, the 61 frames above and the rest of the run; the
  // time spent dead does not.
  EXPECT_NEAR(static_cast<double>(TimerGetTime() - atDeath), (frames + 61) * scripted::kFrameMicros / 1000.0, 200)
      << "the won run is scored with its whole time";
}

TEST_F(HundredWolves, APigKilledAfterTheWinChangesNothing) {
  // Developer mode gets to the win with five enemies, which is all this test needs.
  Start(kLevelForest, true);
  PlayToTheEnd();
  ASSERT_TRUE(GameStateIs(kStateOver));
  const std::int64_t time = TimerGetTime();
  const double deaths = global.totalDeaths, total = global.totalKills;
  // The same hit added its penalty and a death in the tests above. Once the run is won it must
  // leave the time, the totals and the single game over screen alone.
  Bitten();
  driver->Step(30);
  EXPECT_EQ(TimerGetTime(), time);
  EXPECT_EQ(global.kills, 100);
  EXPECT_EQ(global.totalDeaths, deaths);
  EXPECT_EQ(global.totalKills, total);
  EXPECT_EQ(RunStatValue("stat_deaths"), 0);
  EXPECT_EQ(game.Count<GameOverMenu>(), 1);
}

}  // namespace
