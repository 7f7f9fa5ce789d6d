/*
 * Plays short fights in a simulated game and checks what merging them does to the lifetime totals,
 * the best scores, the feats and the two save files. A fight reaches the totals through a game
 * over or through SaveSteamStats, and several merges may happen in one scene, so the tests check
 * that each adds only what is new. Kills and finished kills are separate totals: a merge without a
 * game over grows the first but not the second. Tests enter a fight before touching its
 * statistics, because the managers they look up belong to the running game.
 */
#include "progress/stats_merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/settings/settings_file.h"
#include "frontend/pause.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/fight_fixture.h"
#include "progress/stats_file.h"

namespace {

using fight::Total;

// The result of the lookup is dereferenced directly, so the id must be one of the game's own
// achievements.
bool Unlocked(const std::string& id) { return AchievementById(id)->unlocked; }

// --- One fight into the totals ------------------------------------------------------------------

TEST(Merge, ADeathOnTheCityAddsTheFightToEveryTotalAndRaisesTheBest) {
  sim::GameSim game;
  // Written before the game is entered, so it is loaded as the player's old best. At 36 it lies
  // one below the 37 kills that follow, the smallest step that must raise it.
  ASSERT_TRUE(game.world().services().files().WriteText(kSettingsFileName, "[stats]\nbest_levelCity_classic=36\n"));
  fight::Enter(game, "classic", "levelCity");
  fight::Kill(37);
  RunStatIncrease("stat_total_hits", 52);
  fight::Die();

  EXPECT_EQ(Total("stat_levelCity_kills"), 37);
  EXPECT_EQ(Total("stat_levelForest_kills"), 0);
  EXPECT_EQ(Total("stat_total_kills_finished"), 37);
  EXPECT_EQ(Total("stat_total_kills"), 37);
  EXPECT_EQ(Total("stat_total_hits"), 52);
  EXPECT_EQ(Total("stat_deaths"), 1);
  EXPECT_FALSE(Unlocked("a_fight_50"));
  EXPECT_EQ(eng::First<StatsManager>()->bestScores.at("best_levelCity_classic"), 37);
  // Both files hold it, as the next start reads them.
  const std::filesystem::path folder = game.saveFolder();
  // The totals go to the statistics file and the best to the settings file, so a merge that wrote
  // only one of them would fail here.
  EXPECT_EQ(fight::FileNumber(folder / kStatsFileName, "total", "stat_levelCity_kills"), 37);
  EXPECT_EQ(fight::FileNumber(folder / kStatsFileName, "total", "stat_deaths"), 1);
  EXPECT_EQ(fight::FileNumber(folder / kSettingsFileName, "stats", "best_levelCity_classic"), 37);
}

// A value of the run's statistic and what the lifetime total, which starts at 0, must hold after
// one merge.
struct AmountCase {
  double runValue;
  double added;
};

class MergeAmount : public ::testing::TestWithParam<AmountCase> {};

// Values are rounded; nothing at or below 0 and nothing from 99999 on reaches a total.
TEST_P(MergeAmount, RoundedAndBounded) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  RunStatSet("stat_fight_time", GetParam().runValue);
  EXPECT_TRUE(SaveSteamStats(false));
  EXPECT_EQ(Total("stat_fight_time"), GetParam().added);
}

// The cases sit at the edges: 0.4 rounds to 0 and 0.6 to 1, and 99998.4 still passes as 99998. A
// value of 99999 is dropped whole and not cut down to the limit, so the total stays at 0.
INSTANTIATE_TEST_SUITE_P(Values, MergeAmount,
                         ::testing::Values(AmountCase{0.4, 0}, AmountCase{0.6, 1}, AmountCase{12, 12},
                                           AmountCase{99998.4, 99998}, AmountCase{99999, 0}, AmountCase{-3, 0}));

// The three places a combo can come from when a fight merges: the saved total, a combo that ended
// during the fight and one still on the meter.
struct ComboCase {
  double lifetime;
  int endedCombo, runningCombo;
  double expected;
};

class MergeCombo : public ::testing::TestWithParam<ComboCase> {};

// The lifetime best combo is a maximum; a combo still running when the fight merges counts.
TEST_P(MergeCombo, KeepsTheHighest) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  eng::First<StatsManager>()->total["stat_top_combo"] = GetParam().lifetime;
  FightStats& stats = *eng::First<FightStats>();
  stats.comboMeter = GetParam().endedCombo;
  // Ending the first combo records it in the fight, which frees the meter for a second one. The
  // timer set below keeps that second combo running up to the merge.
  FightStatsEndCombo(stats);
  stats.comboMeter = GetParam().runningCombo;
  stats.timer[FightStats::kTimerComboEnd] = 40;
  SaveSteamStats(false);
  EXPECT_EQ(Total("stat_top_combo"), GetParam().expected);
}

// Each source wins in some case: the lifetime 15 over 12, the ended 12 over 10, and the running 9
// over 3 and 5. In the last case 20 stands against both combos of the fight.
INSTANTIATE_TEST_SUITE_P(Combos, MergeCombo,
                         ::testing::Values(ComboCase{15, 12, 0, 15}, ComboCase{10, 12, 0, 12}, ComboCase{5, 3, 9, 9},
                                           ComboCase{20, 3, 9, 20}));

// --- Several merges in one scene -----------------------------------------------------------------

TEST(Merge, QuittingFromThePauseMenuMergesTotalsButNoFeatOrBest) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // With 120 kills the fight is well past the feat of 100 and any earlier best, so what stays
  // unset below is held back by the missing game over and not by the score.
  fight::Kill(120);
  EXPECT_TRUE(SaveSteamStats(false));
  EXPECT_EQ(Total("stat_levelForest_kills"), 120);
  EXPECT_EQ(Total("stat_total_kills"), 120);
  EXPECT_EQ(Total("stat_total_kills_finished"), 0);
  EXPECT_EQ(Total("stat_deaths"), 0);
  EXPECT_FALSE(Unlocked("a_fight_100"));
  EXPECT_EQ(BestScore(), 0);
}

// Every way a fight can end, as one table: the totals must equal one whole merge of the fight.
struct EndingCase {
  const char* name;
  const char* mode;
  std::function<void()> play;
  // Level kills have their own column because they can differ from the total kills, as the last
  // two endings show.
  double totalKills, finished, deaths, levelKills;
};

class MergeEnding : public ::testing::TestWithParam<EndingCase> {};

// Runs the ending, merges once more and moves on to a new fight, which may itself merge what is
// left. Only then are the totals compared, so anything counted twice or lost on the way shows up.
TEST_P(MergeEnding, TotalsAreTheWholeFightOnce) {
  const EndingCase& ending = GetParam();
  sim::GameSim game;
  fight::Enter(game, ending.mode, "levelForest");
  ending.play();
  // A second merge in the same scene (the pause menu's restart after a revive) adds nothing new.
  SaveSteamStats(false);
  fight::NextFight(game);
  EXPECT_EQ(Total("stat_total_kills"), ending.totalKills);
  EXPECT_EQ(Total("stat_total_kills"), global.totalKills) << "the lifetime kill total is the one the HUD counts";
  EXPECT_EQ(Total("stat_total_kills_finished"), ending.finished);
  EXPECT_EQ(Total("stat_deaths"), ending.deaths);
  EXPECT_EQ(global.totalDeaths, ending.deaths);
  EXPECT_EQ(Total("stat_levelForest_kills"), ending.levelKills);
}

// After a revive the second merge adds only the difference, so 30 and 20 give 50 and not 80. In
// the pause ending the 4 late kills count as kills but not as finished ones. The cleared run
// credits 100 to the finished and level totals for 87 real kills, with no death. A kill after the
// death reaches the total kills only, 11 against 10.
INSTANTIATE_TEST_SUITE_P(Endings, MergeEnding,
                         ::testing::Values(EndingCase{"DeathReviveDeath", "classic",
                                                      [] {
                                                        fight::Kill(30);
                                                        fight::Die();
                                                        fight::Revive();
                                                        fight::Kill(20);
                                                        fight::Die();
                                                      },
                                                      50, 50, 2, 50},
                                           EndingCase{"ReviveThenPauseQuit", "classic",
                                                      [] {
                                                        fight::Kill(30);
                                                        fight::Die();
                                                        fight::Revive();
                                                        fight::Kill(4);
                                                        PauseGame();
                                                        SaveSteamStats(false);
                                                      },
                                                      34, 30, 1, 34},
                                           EndingCase{"ClearedHundredWolves", "pigvs100beta",
                                                      [] {
                                                        fight::Kill(87);
                                                        GameOver();
                                                      },
                                                      87, 100, 0, 100},
                                           EndingCase{"KillAfterTheDeath", "classic",
                                                      [] {
                                                        fight::Kill(10);
                                                        fight::Die();
                                                        fight::Kill(1);
                                                      },
                                                      11, 10, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Die has already brought the game over, so the direct call is a repeat and must add neither a
// death nor a second score screen.
TEST(Merge, ASecondGameOverForTheSameDeathCountsNothing) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  fight::Kill(12);
  fight::Die();
  GameOver();
  EXPECT_EQ(Total("stat_deaths"), 1);
  EXPECT_EQ(global.totalDeaths, 1);
  EXPECT_EQ(game.Count<GameOverScore>(), 1);
}

TEST(Merge, AFailedSaveIsReportedAndWrittenAtTheNextMerge) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // A folder where the file must go: the write fails as a full disk would.
  const std::filesystem::path blocker = std::filesystem::path(game.saveFolder()) / kStatsFileName;
  // The directory has the file's own name, so the write fails on any platform without touching
  // permissions.
  std::filesystem::create_directory(blocker);
  fight::Kill(7);
  EXPECT_FALSE(SaveSteamStats(false));
  EXPECT_TRUE(eng::First<StatsManager>()->saveOwed);
  EXPECT_TRUE(game.Logged("could not be saved"));
  // With the directory gone the path can be written again. The 7 kills survived in memory and are
  // still owed to the disk, so the next save must hold 7 + 5 = 12.
  std::filesystem::remove(blocker);

  fight::NextFight(game);
  fight::Kill(5);
  EXPECT_TRUE(SaveSteamStats(false));
  EXPECT_EQ(fight::FileNumber(std::filesystem::path(game.saveFolder()) / kStatsFileName, "total", "stat_total_kills"),
            12);
}

// --- Best scores across levels ------------------------------------------------------------------

TEST(Merge, ALowerBestOnAnotherLevelKeepsTheGlobalBest) {
  // The higher score is played first, so the lower one on the city must become that level's best
  // without pulling down the best over all levels, in memory or in the file.
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  fight::Kill(80);
  fight::Die();
  fight::NextFight(game, "levelCity");
  fight::Kill(40);
  fight::Die();
  EXPECT_EQ(BestScore("best_levelForest_classic"), 80);
  EXPECT_EQ(BestScore("best_levelCity_classic"), 40);
  EXPECT_EQ(global.best, 80);
  EXPECT_EQ(fight::FileNumber(std::filesystem::path(game.saveFolder()) / kSettingsFileName, "stats", "bestFight"), 80);
}

}  // namespace
