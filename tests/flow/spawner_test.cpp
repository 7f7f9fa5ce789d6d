/*
 * Drives the spawner's queue through the ScriptTest fixture and checks when, as what and where
 * each enemy is asked for. A test takes a cleared Spawner from EmptyQueue, fills it with the Spawn
 * calls, then either steps the game or reads the queued entries back. Requests gather in the
 * fixture's asked list, with their frame and kind. The last test runs the whole time attack script
 * instead, and empties the field by hand to let the next wolf come.
 */
#include "flow/spawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/wolves/enemy_wolf.h"
#include "core/globals.h"
#include "core/ids.h"
#include "flow/script_fixture.h"

namespace {

using script::kMark;
using script::ScriptTest;
using Events = std::vector<std::pair<long long, std::string>>;

// Every entry takes a frame of its own, settings included, and the expected frames rest on that.
// In the first row the mark runs on frame 0, the delay of 3 is taken up on frame 1, and the second
// mark follows 3 + 1 frames later, on frame 5.
TEST_F(ScriptTest, TheQueueRunsOneEntryAFrameInOrderWithItsDelaysCapsHoldsAndPauses) {
  const SpawnCall fewerThan = CheckEnemyCountLowerThan;
  const struct Row {
    const char* name;
    std::function<void(Spawner&, const SpawnCall& mark)> build;
    int standing = 0;               // living wolves on the field from the start
    int beatAt = -1, beatCount = 0;  // on that frame, so many of them fall
    // A bound of -1 pins nothing. The bound itself can be rolled: for a list of three, bound 2 and
    // roll 2 pick the third kind.
    int pinRollOf = -1, pinRoll = 0;
    Events want;
  } rows[] = {
      {"a delay of d runs the next entry d + 1 frames later",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnExe(s, mark);
         SpawnSetDelay(s, 3);
         SpawnExe(s, mark);
       },
       0, -1, 0, -1, 0, {{0, kMark}, {5, kMark}}},
      {"a delay of 0: the next entry on the very next frame",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnSetDelay(s, 0);
         SpawnExe(s, mark);
         SpawnExe(s, mark);
       },
       0, -1, 0, -1, 0, {{1, kMark}, {2, kMark}}},
      {"spawns lie setDelay + 1 frames apart",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnSetDelay(s, 2);
         SpawnEnemy(s, kKindBasicWolf);
         SpawnEnemy(s, kKindCharger);
         SpawnExe(s, mark);
       },
       0, -1, 0, -1, 0, {{3, kKindBasicWolf}, {6, kKindCharger}, {9, kMark}}},
      {"a set of two spawns each once in list order",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnSequence(s, {kKindCharger, kKindAxeThrower});
         SpawnExe(s, mark);
       },
       0, -1, 0, -1, 0, {{0, kKindCharger}, {1, kKindAxeThrower}, {2, kMark}}},
      {"a random set takes the kind rolled",
       [](Spawner& s, const SpawnCall&) {
         SpawnSequence(s, {kKindBasicWolf, kKindAxeThrower, kKindCharger}, SpawnSetType::kRandom, 1);
       },
       0, -1, 0, 2, 2, {{0, kKindCharger}}},
      {"a cap reached holds a pause until an enemy falls",
       [](Spawner& s, const SpawnCall& mark) {
         // The wolf standing from the start fills the cap of 1, so the pause does not run down
         // until it falls on frame 10. Frames 10, 11 and 12 are then the pause and the mark runs
         // on 13. The next row has no cap, and its mark comes on frame 3 with the wolf still
         // alive.
         SpawnSetMaxCount(s, 1);
         SpawnPause(s, 3);
         SpawnExe(s, mark);
       },
       1, 10, 1, -1, 0, {{13, kMark}}},
      {"without the cap the pause holds its frames only",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnPause(s, 3);
         SpawnExe(s, mark);
       },
       1, -1, 0, -1, 0, {{3, kMark}}},
      {"a hold waits until at most n are alive",
       [fewerThan](Spawner& s, const SpawnCall& mark) {
         SpawnHold(s, fewerThan, 1);
         SpawnExe(s, mark);
       },
       2, 7, 1, -1, 0, {{8, kMark}}},
      {"a pause with a check ends early once it holds",
       [fewerThan](Spawner& s, const SpawnCall& mark) {
         SpawnPause(s, 100, fewerThan, 0);
         SpawnExe(s, mark);
       },
       1, 4, 1, -1, 0, {{5, kMark}}},
      {"an execute is done whatever it returns",
       [](Spawner& s, const SpawnCall& mark) {
         SpawnExe(s, mark);
         SpawnExe(s, mark);
       },
       0, -1, 0, -1, 0, {{0, kMark}, {1, kMark}}},
  };
  for (const Row& row : rows) {
    Spawner& s = EmptyQueue();
    row.build(s, Mark());
    if (row.pinRollOf >= 0) waves::PinNextRoll(s, row.pinRollOf, row.pinRoll);
    std::vector<EnemyWolf*> field;
    for (int i = 0; i < row.standing; ++i) field.push_back(&eng::Create<EnemyWolf>(-600 - 100 * i, global.groundPos));
    const long long start = game.world().FrameCount();
    for (int f = 0; f < 30; ++f) {
      // Felled before the step, so that the queue sees the lower count in this same frame.
      if (f == row.beatAt)
        for (int i = 0; i < row.beatCount; ++i) field[static_cast<std::size_t>(i)]->dead = true;
      game.Step();
    }
    Events got;
    for (const SpawnRequest& r : asked) got.emplace_back(r.frame - start, r.kind);
    EXPECT_EQ(got, row.want) << row.name;
  }
}

// The edges lie 164 outside the room, at -164 and at the width plus 164. With no spawn yet,
// kSideOther gives the right edge and kSideSame the left one. An unknown word gives 0, as
// kSideAuto does.
TEST_F(ScriptTest, SideWordsFollowTheLastSpawn) {
  const double w = Width();
  const struct {
    const char* word;
    double lastSpawnAt;  // 0: no spawn yet
    double want;
  } rows[] = {
      {kSideOther, 0, w + 164},    {kSideSame, 0, -164},           {kSideAuto, 0, 0},
      {kSideLeft, 0, -164},        {kSideRight, 0, w + 164},       {"sideways", 0, 0},
      {kSideOther, w + 164, -164}, {kSideSame, w + 164, w + 164}, {kSideOther, -164, w + 164},
      {kSideSame, -164, -164},
  };
  for (const auto& row : rows) {
    Spawner& s = EmptyQueue();
    if (row.lastSpawnAt != 0) Spawn(kKindBasicWolf, row.lastSpawnAt);
    EXPECT_EQ(CalcPos(s, row.word), row.want) << row.word << " after a spawn at " << row.lastSpawnAt;
  }
}

TEST_F(ScriptTest, AQueuedEnemyTakesTheLastSideSettingAndCountsInThePlan) {
  Spawner& s = EmptyQueue();
  SpawnEnemy(s, kKindCharger);
  // This setting is an entry too and takes index 1, so the single enemies stand at 0, 2 and 3. It
  // reaches those queued after it, and a side given in the call itself wins over it.
  SpawnSetPos(s, kSideLeft);
  SpawnEnemy(s, kKindCharger);
  SpawnEnemy(s, kKindCharger, kSideRight);
  // A set is one entry whatever its list's length, which makes five. The plan adds 3 for it
  // although 1 is to be spawned: 3 single enemies + 3 = 6.
  SpawnSequence(s, {kKindCharger, kKindCharger, kKindCharger}, SpawnSetType::kLoop, 1);
  ASSERT_EQ(s.spawnSet.size(), 5u);
  EXPECT_EQ(s.spawnSet[0].pos, kSideAuto);
  EXPECT_EQ(s.spawnSet[2].pos, kSideLeft);
  EXPECT_EQ(s.spawnSet[3].pos, kSideRight);
  EXPECT_EQ(s.enemySpawnCount, 6) << "a set plans its list's length, not its count";
}

TEST_F(ScriptTest, PirateKindsStandInOnTheShipInTheHundredWolvesRunOnly) {
  const struct {
    const char* mode;
    const char* level;
    const char* kind;
    int rollOf, roll;
    const char* want;
  } rows[] = {
      {kModeHundredWolves, kLevelPirateShip, kKindCharger, -1, 0, kKindPirateSword},
      {kModeHundredWolves, kLevelPirateShip, kKindWreckingBall, -1, 0, kKindPirateSwing},
      {kModeHundredWolves, kLevelPirateShip, kKindLadyWolf, -1, 0, kKindPirateCaptain},
      {kModeHundredWolves, kLevelPirateShip, kKindAxeThrower, -1, 0, kKindPirateBarrel},
      {kModeHundredWolves, kLevelPirateShip, kKindSkaterWolf, -1, 0, kKindPirateBarrel},
      {kModeHundredWolves, kLevelPirateShip, kKindPogoWolf, 2, 2, kKindSwingingPirate},
      {kModeHundredWolves, kLevelPirateShip, kKindFootballWolf, 3, 3, kKindParrot},
      {kModeHundredWolves, kLevelPirateShip, kKindFootballWolf, 3, 0, kKindPirateCaptain},
      {kModeHundredWolves, kLevelPirateShip, kKindRocketRider, -1, 0, kKindRocketRider},
      {kModeHundredWolves, kLevelForest, kKindCharger, -1, 0, kKindCharger},
      {kModeTimeAttack, kLevelPirateShip, kKindCharger, -1, 0, kKindCharger},
  };
  Spawner& s = EmptyQueue();
  for (const auto& row : rows) {
    // The override takes mode and level from the shared config at the call, so one spawner can
    // serve all the rows.
    ConfigInstance()->mode = row.mode;
    ConfigInstance()->level = row.level;
    if (row.rollOf >= 0) waves::PinNextRoll(s, row.rollOf, row.roll);
    EXPECT_EQ(EnemyIdOverride(s, row.kind), row.want) << row.kind << " in " << row.mode << " on " << row.level;
  }
}

TEST_F(ScriptTest, TimeAttackSendsItsFourWolvesOneAtATimeFromTheMiddle) {
  Run(kModeTimeAttack, kLevelForest);
  const std::vector<std::string> want = {kKindBasicWolf, kKindAxeThrower, kKindPoliceWolf, kKindLadyWolf};
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Stops at the request itself. The limit of 400 frames turns a stalled queue into a failure of
    // the next check.
    for (int f = 0; f < 400 && asked.size() <= i; ++f) game.Step();
    ASSERT_EQ(asked.size(), i + 1) << "wolf " << i << " never came";
    EXPECT_EQ(asked[i].kind, want[i]);
    EXPECT_EQ(asked[i].x, 0);
    // While it stands, no other comes (a kind whose object is not built yet stands for nothing).
    game.Step(200);
    if (game.Count<Enemy>() > 0) {
      EXPECT_EQ(asked.size(), i + 1) << "a second wolf beside " << want[i];
    }
    // Takes the wolf off the field, which the script waits for before it sends the next.
    game.world().ForEach<Enemy>([](Enemy& e) { e.Destroy(); });
  }
  game.Step(200);
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_TRUE(game.First<Spawner>()->spawnSet.empty());
}

}  // namespace
