/*
 * Checks how achievements are unlocked, counted, saved and carried over when their table is
 * rebuilt. The first test compares hand-made tables; the others run a simulated game, enter a
 * fight, and then read the global record, the log or the settings file. Achieve grants a feat at
 * once and marks it fresh, while the threshold check compares kills and leaves the record not
 * fresh. A granted feat stays in memory during the fight and reaches the file when play stops.
 */
#include "progress/achievements.h"

#include <gtest/gtest.h>

#include "core/settings/settings_file.h"
#include "core/text/translation.h"
#include "progress/fight_fixture.h"
#include "progress/stats_merge.h"

namespace {

AchievementRecord Record(const std::string& id, const std::string& title, bool unlocked, bool fresh) {
  AchievementRecord record;
  record.id = id, record.title = title, record.unlocked = unlocked, record.fresh = fresh;
  return record;
}

// A language change rebuilds the table; unlocks of the run that are not saved yet must survive it.
TEST(AchievementsKeepFlags, FlagsComeFromMemoryAndTitlesFromTheRebuild) {
  const std::map<std::string, AchievementRecord> before = {
      {"a_dorvish", Record("a_dorvish", "Dervish", true, true)},
      {"a_skateboard", Record("a_skateboard", "Skater", false, false)},
      {"a_gone", Record("a_gone", "Gone", true, true)},
  };
  // As read back from the file: the unsaved unlock is missing, a stale one is set.
  std::map<std::string, AchievementRecord> rebuilt = {
      {"a_dorvish", Record("a_dorvish", "Derwisch", false, false)},
      {"a_skateboard", Record("a_skateboard", "Skater (de)", true, false)},
      {"a_new", Record("a_new", "Neu", true, false)},
  };
  // Memory wins in both directions: the unsaved unlock is put back and the stale one is cleared.
  // An id found only in the old table is not added, so the size stays at 3.
  AchievementsKeepFlags(before, rebuilt);
  ASSERT_EQ(rebuilt.size(), 3u);
  EXPECT_TRUE(rebuilt["a_dorvish"].unlocked && rebuilt["a_dorvish"].fresh);
  EXPECT_EQ(rebuilt["a_dorvish"].title, "Derwisch");
  EXPECT_FALSE(rebuilt["a_skateboard"].unlocked);
  EXPECT_EQ(rebuilt["a_skateboard"].title, "Skater (de)");
  EXPECT_TRUE(rebuilt["a_new"].unlocked) << "an achievement the old table lacked keeps what the rebuild gave";
}

}  // namespace

// --- The table in a running game ------------------------------------------------------------------

namespace {

// The id must be in the table: AchievementById gives null for an unknown one, and this
// dereferences it.
const AchievementRecord& Record(const std::string& id) { return *AchievementById(id); }

// Reads the settings file on disk rather than the global table, so it tells what was really
// written.
double FileFlag(sim::GameSim& game, const std::string& id) {
  return fight::FileNumber(std::filesystem::path(game.saveFolder()) / kSettingsFileName, "achievements", id);
}

TEST(Achieve, FirstGrantUnlocksFreshALaterOneChangesNothing) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // The return value does not tell a first grant: it is false here although the record unlocks.
  // The log line carries that.
  EXPECT_FALSE(Achieve("a_dorvish"));
  EXPECT_TRUE(Record("a_dorvish").unlocked && Record("a_dorvish").fresh);
  EXPECT_TRUE(game.Logged("Achieved: a_dorvish first time: 1"));
  AchievementById("a_dorvish")->fresh = false;  // a widget showed it
  Achieve("a_dorvish");
  EXPECT_FALSE(Record("a_dorvish").fresh);
  EXPECT_TRUE(game.Logged("Achieved: a_dorvish first time: 0"));
  // A feat without a record is still logged, and no record is made for it.
  Achieve("a_bloons");
  EXPECT_TRUE(game.Logged("Achieve: a_bloons"));
  EXPECT_EQ(AchievementById("a_bloons"), nullptr) << "the tutorial's feat has no record";
}

// The stop is a plain function pointer, so the lambdas given below cannot capture anything; the
// running game comes in as the argument.
struct StopCase {
  const char* name;
  void (*stop)(sim::GameSim&);
};

class UnlockReachesTheFile : public ::testing::TestWithParam<StopCase> {};

// A feat in the middle of a fight writes nothing while the fight runs; each way play stops
// writes it, so a game closed before its next game over keeps it.
TEST_P(UnlockReachesTheFile, WhenPlayStopsNotDuringTheFight) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  game.Step(10);
  Achieve("a_dorvish");
  // Two seconds' worth of frames at 60 a second, so a write that merely came late would be noticed
  // as well.
  game.Step(120);
  EXPECT_NE(FileFlag(game, "a_dorvish"), 1) << "no file written in the middle of the fight";
  GetParam().stop(game);
  EXPECT_EQ(FileFlag(game, "a_dorvish"), 1);
  EXPECT_FALSE(global.achievementsUnsaved);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, UnlockReachesTheFile,
    ::testing::Values(StopCase{"GameOver",
                               [](sim::GameSim& game) {
                                 // The file is read only after the steps that follow a stop: 60
                                 // frames after a death, 2 after a scene change, 1 after ending
                                 // the game.
                                 fight::Die();
                                 game.Step(60);
                               }},
                      StopCase{"LeavingTheFight",
                               [](sim::GameSim& game) {
                                 eng::GotoScene(kRoomStart);
                                 game.Step(2);
                               }},
                      StopCase{"ClosingTheGame",
                               [](sim::GameSim& game) {
                                 game.world().EndGame();
                                 game.Step();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
  const char* name;
  const char* mode;
  const char* level;
  double kills;
  const char* id;
  bool unlocked;
};

class Check : public ::testing::TestWithParam<CheckCase> {};

// The threshold test against one fight's kills, with the condition of mode or level.
TEST_P(Check, FightKillsAgainstThresholdAndCondition) {
  const CheckCase& c = GetParam();
  sim::GameSim game;
  fight::Enter(game, c.mode, c.level);
  // Sets the fight's kills directly, so a case needs no real kills and the check sees exactly this
  // number.
  RunStatSet("stat_kills", c.kills);
  AchievementsCheck(false);
  EXPECT_EQ(Record(c.id).unlocked, c.unlocked);
  // This holds for locked records too: 120 kills in the forest give a_city_kills_100 a count of
  // 120 while it stays locked.
  EXPECT_EQ(Record(c.id).count, c.kills) << "the count is the fight's value, passed or not";
  EXPECT_FALSE(Record(c.id).fresh) << "only a granted feat is fresh";
}

// Thresholds are inclusive: 25 kills in 1hp and 50 in the city unlock, 49 in a fight do not. Where
// the mode or level is wrong, the kills are above the threshold, so only the condition can keep
// the record locked.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Check,
    ::testing::Values(CheckCase{"OneHpNeedsItsMode", "classic", "levelForest", 30, "a_1hp_25", false},
                      CheckCase{"OneHpInItsMode", "1hp", "levelForest", 25, "a_1hp_25", true},
                      CheckCase{"CityFiftyOnTheCity", "classic", "levelCity", 50, "a_city_kills_50", true},
                      CheckCase{"CityHundredNeedsAHundred", "classic", "levelCity", 50, "a_city_kills_100", false},
                      CheckCase{"CityKillsElsewhere", "classic", "levelForest", 120, "a_city_kills_100", false},
                      CheckCase{"FightOfFortyNine", "classic", "levelForest", 49, "a_fight_50", false}),
    [](const auto& info) { return std::string(info.param.name); });

// These plain tests share the name Check but not the fixture class; the parameterized ones run as
// Thresholds/Check.
TEST(Check, CountIsTheLastFightAndTheLifetimeKillsPassTheThousand) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // With the 60 kills below, the lifetime total goes from 990 to 1050 and passes 1000, while the
  // fight alone passes only 50.
  eng::First<StatsManager>()->total["stat_total_kills"] = 990;
  fight::Kill(60);
  fight::Die();
  EXPECT_TRUE(Record("a_fight_50").unlocked);
  EXPECT_TRUE(Record("1000total").unlocked);
  fight::NextFight(game);
  fight::Kill(10);
  fight::Die();
  // The count is replaced by the latest fight's 10, not added up to 70.
  EXPECT_EQ(Record("a_fight_100").count, 10);
  EXPECT_FALSE(Record("a_fight_100").unlocked);
}

TEST(Check, APauseMenuMergeReadsNoFightKills) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  fight::Kill(70);
  // The 70 kills would be enough for a_fight_50, but this merge neither unlocks it nor touches its
  // count.
  SaveSteamStats(false);
  EXPECT_FALSE(Record("a_fight_50").unlocked);
  EXPECT_EQ(Record("a_fight_50").count, 0);
}

// An unlock made in a fight left through the pause menu is there after a language change and
// after a restart of the game.
TEST(Unlocks, SurviveALanguageChangeAndARestart) {
  // Declared outside the inner block so that it outlives the first game; the second one then
  // starts from the same saved files.
  fight::SaveFolder folder("achievements");
  {
    sim::GameSim game(1, folder.path());
    fight::Enter(game, "classic", "levelForest");
    Achieve("a_skateboard");
    RunStatSet("stat_kills", 0);
    SaveSteamStats(false);
    eng::GotoScene(kRoomStart);  // out, as the pause menu's retreat leaves
    game.Step(2);
    ASSERT_TRUE(TranslationLoad("de"));
    EXPECT_TRUE(Record("a_skateboard").unlocked);
    // Comparing with the text looked up now proves that the title was rebuilt in the new language
    // while the unlock was kept.
    EXPECT_EQ(Record("a_skateboard").title, _s("ach_skateboard_kill"));
  }
  sim::GameSim restarted(2, folder.path());
  fight::Enter(restarted, "classic", "levelForest");
  EXPECT_TRUE(Record("a_skateboard").unlocked);
  // A feat nobody granted stays locked, so the restart did not simply unlock everything.
  EXPECT_FALSE(Record("a_wig_kill").unlocked);
}

}  // namespace
