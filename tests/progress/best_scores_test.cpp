/*
 * Checks how a best is keyed, printed, raised and read back from the settings file. The fixture's
 * Enter puts mode and level into the shared config, which the default key is built from, so it
 * comes before any key or best is asked for. A fight then ends through Die or GameOver, and the
 * outcome is compared in BestScore(), global.best or the file. Kill bests rise and time bests
 * fall, with 0 standing for no best.
 */
#include "progress/best_scores.h"

#include <gtest/gtest.h>

#include "core/helpers/run_timer.h"
#include "core/settings/settings_file.h"
#include "progress/fight_fixture.h"

namespace {

TEST(BestScoreKey, NamesLevelAndModeAndOneKeyForTheTimedRun) {
  sim::GameSim game;
  Config& config = fight::Enter(game, "pigvs100beta", "levelCity");
  EXPECT_EQ(BestScoreKey(), "best_pigvs100beta_easy");
  // In the timed mode the key leaves the level out, even one passed as an argument.
  EXPECT_EQ(BestScoreKey("levelPirateShip"), "best_pigvs100beta_easy");
  config.mode = "1hp";
  EXPECT_EQ(BestScoreKey("levelCity"), "best_levelCity_1hp");
  EXPECT_EQ(BestScoreKey(), "best_levelCity_1hp");
  // Both arguments win over the config, which still holds levelCity and 1hp.
  EXPECT_EQ(BestScoreKey("levelForest", "classic"), "best_levelForest_classic");
}

TEST(BestScoreString, TimeForTheTimedRunNumberOtherwise) {
  // Times are in milliseconds: 83042 is 60000 for the minute, 23000 for the seconds and 42 left
  // over, padded to three digits.
  EXPECT_EQ(BestScoreString(83042, "pigvs100beta"), "01:23.042");
  EXPECT_EQ(BestScoreString(57, "classic"), "57");
}

struct SteamKeyCase {
  const char* bestKey;
  const char* steamStat;
};

class SteamBestKey : public ::testing::TestWithParam<SteamKeyCase> {};

TEST_P(SteamBestKey, EachBestKeyHasItsOwnSteamStatistic) {
  EXPECT_EQ(SteamBestStatKeyOf(GetParam().bestKey), GetParam().steamStat);
}

// A best without a statistic of its own maps to "NONE", as in the last row.
INSTANTIATE_TEST_SUITE_P(Keys, SteamBestKey,
                         ::testing::Values(SteamKeyCase{"best_levelForest_classic", "stat_kills_forest_201609"},
                                           SteamKeyCase{"best_levelCity_1hp", "stat_kills_city_1hp_201609"},
                                           SteamKeyCase{"best_levelPirateShip_classic", "stat_top_pirates_201911"},
                                           SteamKeyCase{"best_levelPirateShip_1hp", "stat_top_pirates_1hp_201911"},
                                           SteamKeyCase{"best_pigvs100beta_easy", "stat_top_pig_vs_100_201901"},
                                           SteamKeyCase{"best_levelForest_wolfball", "NONE"}));

// Kill bests: more is better and a best of 0 never reaches the file.
TEST(KillBest, OnlyMoreKillsRaiseItAndZeroIsNeverWritten) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  const std::filesystem::path settings = std::filesystem::path(game.saveFolder()) / kSettingsFileName;
  IniSaveData();
  // FileNumber answers -1 for a missing key, so a written 0 would show up here.
  EXPECT_EQ(fight::FileNumber(settings, "stats", "best_levelForest_classic"), -1) << "no 0 written";
  fight::Kill(1);
  fight::Die();
  EXPECT_EQ(fight::FileNumber(settings, "stats", "best_levelForest_classic"), 1);
  for (const auto& [kills, best] : {std::pair{40, 40.0}, {40, 40.0}, {41, 41.0}, {12, 41.0}}) {
    // The new fight counts its kills from 0; carried over, the second 40 would make 80.
    fight::NextFight(game);
    fight::Kill(kills);
    fight::Die();
    EXPECT_EQ(BestScore(), best) << kills;
    EXPECT_EQ(global.best, best);
  }
}

// The timed run: the shortest finished time, with 0 for none; a death sets nothing.
TEST(TimeBest, TheShortestFinishedRunHolds) {
  sim::GameSim game;
  fight::Enter(game, "pigvs100beta", "levelForest");
  for (const auto& [seconds, died, best] : {std::tuple{95.0, false, 95000.0}, {97.0, false, 95000.0},
                                            {60.0, true, 95000.0}, {80.0, false, 80000.0}}) {
    Timer& timer = *game.First<Timer>();  // the run's own stopwatch
    // No frame runs between this and the end of the run, so 95.0 s gives exactly 95000 ms.
    TimerStart(timer, seconds, 10000);     // a run that took this long so far
    // The 60 s run would beat 95 s if a death counted.
    if (died) {
      fight::Die();
    } else {
      GameOver();
    }
    EXPECT_EQ(BestScore(), best) << seconds;
    fight::NextFight(game);
  }
}

TEST(BestScoreFromIni, ADamagedOrNegativeBestReadsAsNone) {
  sim::GameSim game;
  ASSERT_TRUE(game.world().services().files().WriteText(
      kSettingsFileName, "[stats]\nbest_pigvs100beta_easy=-5000\nbest_levelCity_classic=lots\n"));
  fight::Enter(game, "pigvs100beta", "levelForest");
  EXPECT_EQ(BestScoreFromIni("best_pigvs100beta_easy"), 0) << "a negative time would block every later best";
  EXPECT_EQ(BestScoreFromIni("best_levelCity_classic"), 0);
}

}  // namespace
