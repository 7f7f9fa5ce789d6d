// A player's evening: a fight with a revive, a second fight left from the pause menu, then the
// game started again over the same files; on the Steam edition the first evening is offline and
// the second has Steam.
#include <gtest/gtest.h>

#include "core/settings/settings_file.h"
#include "frontend/pause.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/fight_fixture.h"
#include "progress/stats_file.h"
#include "progress/stats_merge.h"

namespace {

using fight::Total;

// Kills 37 and then 20 in one fight, with a revive between the two deaths, then 15 in a second
// fight that is left without dying. The revive continues the same fight, so its score is 57 and
// not 20.
void PlayTheEvening(sim::GameSim& game, const BuildSettings& build) {
  fight::Enter(game, "classic", "levelForest", build);
  fight::Kill(37);
  fight::Die();
  fight::Revive();
  fight::Kill(20);
  fight::Die();
  fight::NextFight(game);
  fight::Kill(15);
  PauseGame();
  // No game over happens here, so this merge is the only way the 15 kills of the second fight
  // reach the totals.
  SaveSteamStats(false);  // the pause menu's quit
  eng::GotoScene(kRoomStart);
  game.Step(3);
}

// The figures add up as 37 + 20 + 15 = 72 kills in all, while only the 57 of the fight that ended
// in a death count as finished and as the best. That 57 passes the feat of 50 but not the one of
// 100. The restarted game must give the same numbers, so this is checked on both sides of a
// restart.
void ExpectTheEvening() {
  EXPECT_EQ(Total("stat_total_kills"), 72);
  EXPECT_EQ(Total("stat_levelForest_kills"), 72);
  EXPECT_EQ(Total("stat_total_kills_finished"), 57);
  EXPECT_EQ(Total("stat_deaths"), 2);
  EXPECT_EQ(global.totalKills, 72);
  EXPECT_EQ(global.totalDeaths, 2);
  EXPECT_EQ(global.best, 57);
  EXPECT_TRUE(AchievementById("a_fight_50")->unlocked);
  EXPECT_FALSE(AchievementById("a_fight_100")->unlocked);
}

TEST(ProgressScenario, AnEveningIsThereAfterARestart) {
  fight::SaveFolder folder("scenario");
  {
    // The inner block destroys the first game before the second one opens the folder, so whatever
    // the second knows has come from the files.
    sim::GameSim game(1, folder.path());
    PlayTheEvening(game, {});
    ExpectTheEvening();
  }
  sim::GameSim restarted(2, folder.path());
  fight::Enter(restarted, "classic", "levelForest");
  ExpectTheEvening();
  EXPECT_EQ(BestScore(), 57);
  EXPECT_EQ(eng::First<StatsManager>()->bestCurrent, 57) << "the HUD's best to beat";
}

TEST(ProgressScenario, AnOfflineSteamEveningReachesSteamAtTheNextStart) {
  fight::SaveFolder folder("scenario_steam");
  {
    sim::GameSim game(1, folder.path());
    game.UseFakeSteam();  // Steam is not running tonight
    PlayTheEvening(game, sim::Edition("steam"));
    ExpectTheEvening();
  }
  sim::GameSim restarted(2, folder.path());
  eng::FakeSteam& steam = restarted.UseFakeSteam();
  steam.SetReady(true, true);
  // The zeros go in first, because scripting a key again replaces its value and would wipe out the
  // 500 set below.
  for (const std::string& key : TotalStatFixedKeys()) steam.ScriptStat(key, 0);
  steam.ScriptStat("stat_levelForest_kills", 0);
  steam.ScriptStat("stat_total_kills", 500);  // another machine's fights
  steam.ScriptStat("stat_kills_forest_201609", 40);
  fight::Enter(restarted, "classic", "levelForest", sim::Edition("steam"));
  // Totals are added, 500 + 72 = 572, whereas a best is a maximum, so the 40 that Steam holds
  // gives way to 57.
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 572);
  EXPECT_EQ(steam.stats().at("stat_levelForest_kills"), 72);
  EXPECT_EQ(steam.stats().at("stat_total_kills_finished"), 57);
  EXPECT_EQ(steam.stats().at("stat_deaths"), 2);
  EXPECT_EQ(steam.stats().at("stat_kills_forest_201609"), 57);
  EXPECT_EQ(Total("stat_total_kills"), 572);
  EXPECT_EQ(BestScore(), 57);
  EXPECT_TRUE(AchievementById("a_fight_50")->unlocked);
  EXPECT_FALSE(eng::First<StatsManager>()->steamPending.size()) << "nothing is owed any more";
}

}  // namespace
