// The Steam edition's statistics: merged into Steam when it is ready, owed to it when not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/settings/settings_file.h"
#include "frontend/messages.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/fight_fixture.h"
#include "progress/stats_file.h"
#include "progress/stats_merge.h"

namespace {

using fight::Total;

// Steam ready with every statistic the game keeps at 0.
eng::FakeSteam& ReadyUp(eng::FakeSteam& steam) {
  // Steam may already be attached to a running game, which lets a test make it ready in the middle
  // of a launch.
  steam.SetReady(true, true);
  for (const std::string& key : TotalStatFixedKeys()) steam.ScriptStat(key, 0);
  // The kills per level are scripted by name, next to the fixed keys, because a value is expected
  // for each level a test may play.
  for (const char* key : {"stat_levelForest_kills", "stat_levelCity_kills", "stat_levelPirateShip_kills"})
    steam.ScriptStat(key, 0);
  for (const std::string& key : SteamBestStatNames()) steam.ScriptStat(key, 0);
  return steam;
}

// Call it before the fight is entered if the first load is to find Steam ready. Values scripted
// after it replace the zeros.
eng::FakeSteam& ReadySteam(sim::GameSim& game) { return ReadyUp(game.UseFakeSteam()); }

// One fight and which of the two conditional leaderboards it must reach; the total-kills board is
// expected in every case.
struct UploadCase {
  const char* name;
  int kills, combo;
  bool comboUploaded, boardUploaded;
};

class SteamMerge : public ::testing::TestWithParam<UploadCase> {};

TEST_P(SteamMerge, TotalsGrowCommittedOnceWithUploads) {
  const UploadCase& c = GetParam();
  sim::GameSim game;
  eng::FakeSteam& steam = ReadySteam(game);
  steam.ScriptStat("stat_total_kills", 1000);
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  ASSERT_TRUE(eng::First<StatsManager>()->statsLoaded);
  // Read after the game has loaded, so that commits made while loading do not count against the
  // single one that the fight may make.
  const int stores = steam.storeCount();
  fight::Kill(c.kills);
  FightStats& stats = *eng::First<FightStats>();
  // The combo is left on the meter, not ended by hand, so the death has to bring it into the
  // merge.
  stats.comboMeter = c.combo;
  fight::Die();
  EXPECT_EQ(steam.storeCount(), stores + 1) << "one commit per merge";
  // Steam, the total in memory and the file must agree on the same sum. With 10 kills that is 1000
  // + 10 = 1010 in all three, while the level's own count starts from 0 and holds just the 10.
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 1000 + c.kills);
  EXPECT_EQ(Total("stat_total_kills"), 1000 + c.kills);
  EXPECT_EQ(steam.stats().at("stat_levelForest_kills"), c.kills);
  EXPECT_EQ(steam.stats().at("stat_kills_forest_201609"), c.kills) << "the Steam best of the level and mode";
  EXPECT_TRUE(game.Logged("ScoreUpload: lead_total_kills " + std::to_string(1000 + c.kills)));
  EXPECT_EQ(game.Logged("ScoreUpload: lead_combo"), c.comboUploaded);
  EXPECT_EQ(game.Logged("ScoreUpload: lead_forest_201901"), c.boardUploaded);
  EXPECT_EQ(fight::FileNumber(std::filesystem::path(game.saveFolder()) / kStatsFileName, "total", "stat_total_kills"),
            1000 + c.kills);
}

// The first two cases lie on either side of the upload limits: 9 kills with a combo of 4 send
// neither board, 10 with a combo of 5 send both.
INSTANTIATE_TEST_SUITE_P(Uploads, SteamMerge,
                         ::testing::Values(UploadCase{"SmallFight", 9, 4, false, false},
                                           UploadCase{"TenKillsAndAFiveCombo", 10, 5, true, true},
                                           UploadCase{"TwentyFive", 25, 12, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cleared hundred-wolves run counts 100 for the fight but only the wolves really killed in the
// lifetime kills, on Steam as locally.
TEST(SteamMergeCleared, TheTotalGrowsByTheKillsCounted) {
  sim::GameSim game;
  eng::FakeSteam& steam = ReadySteam(game);
  steam.ScriptStat("stat_total_kills", 1000);
  fight::Enter(game, "pigvs100beta", "levelForest", sim::Edition("steam"));
  fight::Kill(87);
  // The game over is called without a death, which in this mode stands for the cleared run: 1000 +
  // 87 kills in all, but 100 finished.
  GameOver();
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 1087);
  EXPECT_EQ(steam.stats().at("stat_total_kills_finished"), 100);
  EXPECT_EQ(Total("stat_total_kills"), 1087);
}

// A launch without Steam merges locally; the next launch with Steam hands Steam what it missed,
// once, and a total that Steam holds lower never goes back.
TEST(SteamOwed, OfflineFightsReachSteamOnceAtTheNextLoad) {
  fight::SaveFolder folder("steam_owed");
  {
    sim::GameSim offline(1, folder.path());
    offline.UseFakeSteam();  // never ready
    // The file starts with 40 deaths and nothing pending, so the death below makes 41, of which
    // Steam later knows only 3.
    ASSERT_TRUE(offline.world().services().files().WriteText(kStatsFileName, "[total]\nstat_deaths=40\n"));
    fight::Enter(offline, "classic", "levelCity", sim::Edition("steam"));
    fight::Kill(25);
    fight::Die();
    EXPECT_EQ(Total("stat_total_kills"), 25);
    EXPECT_EQ(Total("stat_deaths"), 41);
  }
  // What Steam missed is kept in a section of its own: the kills as an amount to add, the best as
  // a value to compare. Without it the next launch could not tell new kills from those already
  // handed over.
  EXPECT_EQ(fight::FileNumber(folder.file(kStatsFileName), "pending", "stat_total_kills"), 25)
      << "kept till Steam loads";
  EXPECT_EQ(fight::FileNumber(folder.file(kStatsFileName), "pending", "stat_kills_city_201609"), 25);

  // The second game opens only after the first has been destroyed, and Steam is ready before it
  // loads, so the handover happens during that load.
  sim::GameSim online(2, folder.path());
  eng::FakeSteam& steam = ReadySteam(online);
  steam.ScriptStat("stat_total_kills", 1000);
  steam.ScriptStat("stat_deaths", 3);  // lower than this machine has seen
  steam.ScriptStat("stat_kills_city_201609", 20);
  fight::Enter(online, "classic", "levelCity", sim::Edition("steam"));
  // The pending 25 are added to Steam's 1000. The local total also becomes 1025 and not 1050, so
  // the same kills are not counted again on this side.
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 1025);
  EXPECT_EQ(Total("stat_total_kills"), 1025);
  EXPECT_EQ(Total("stat_deaths"), 41) << "a lower Steam value does not take the total back";
  // The higher local total wins and is written back, so both sides end at 41.
  EXPECT_EQ(steam.stats().at("stat_deaths"), 41);
  // A best is not added up: the larger of 20 and 25 is kept, where a sum would wrongly give 45.
  EXPECT_EQ(steam.stats().at("stat_kills_city_201609"), 25);
  EXPECT_EQ(BestScore("best_levelCity_classic"), 25);
  // A reading of -1 stands for a key that is no longer in the file, unlike a stored 0.
  EXPECT_EQ(fight::FileNumber(folder.file(kStatsFileName), "pending", "stat_total_kills"), -1) << "handed over";
  // Two more fights give the load two more chances to add the 25 again.
  fight::NextFight(online);
  fight::NextFight(online);
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 1025) << "handed over once";
}

// Steam becomes ready after the first fight of the launch: the next start scene loads it.
TEST(SteamOwed, SteamReadyLaterInTheLaunch) {
  sim::GameSim game;
  eng::FakeSteam& steam = game.UseFakeSteam();
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  fight::Kill(12);
  fight::Die();
  // Done after the death, so the fight's 12 kills were merged while Steam was still away and have
  // to wait as pending.
  ReadyUp(steam);
  steam.ScriptStat("stat_total_kills", 300);
  game.Step(40);  // the configuration's next look at Steam
  fight::NextFight(game);
  // The load took place within the same launch, and the waiting kills came on top of what Steam
  // held: 300 + 12 = 312.
  EXPECT_TRUE(eng::First<StatsManager>()->statsLoaded);
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 312);
  EXPECT_EQ(Total("stat_total_kills"), 312);
}

TEST(SteamLoad, MissingNegativeOrNonFiniteValuesAreIgnored) {
  fight::SaveFolder folder("steam_values");
  {
    // This game is never entered and serves only to put the local totals into the folder that the
    // next one reads.
    sim::GameSim first(1, folder.path());
    ASSERT_TRUE(first.world().services().files().WriteText(
        kStatsFileName, "[total]\nstat_total_hits=70\nstat_deflected=8\nstat_head_kills=6\nstat_rocket_kills=5\n"));
  }
  sim::GameSim game(2, folder.path());
  eng::FakeSteam& steam = ReadySteam(game);
  // Three kinds of answer against local totals of 70, 6 and 5: a negative number and a NaN must
  // leave the local value alone, while a valid and higher 9 replaces the 5.
  steam.ScriptStat("stat_total_hits", -20);
  steam.ScriptStat("stat_head_kills", std::numeric_limits<double>::quiet_NaN());
  steam.ScriptStat("stat_rocket_kills", 9);
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  ASSERT_TRUE(eng::First<StatsManager>()->statsLoaded);
  EXPECT_EQ(Total("stat_total_hits"), 70);
  EXPECT_EQ(Total("stat_head_kills"), 6);
  EXPECT_EQ(Total("stat_rocket_kills"), 9);
  EXPECT_EQ(Total("stat_deflected"), 8) << "a statistic Steam lacks keeps the local total";
}

// Each line of the file tests one rule: a negative number and a NaN are read as 0, a huge number
// is cut to 1e12, and an ordinary 12 passes unchanged.
TEST(StatsFile, DamagedTotalsAreBoundedWhenRead) {
  sim::GameSim game;
  ASSERT_TRUE(game.world().services().files().WriteText(
      kStatsFileName, "[total]\nstat_total_kills=-50\nstat_deaths=nan\nstat_fight_time=1e20\nstat_total_hits=12\n"));
  fight::Enter(game, "classic", "levelForest");
  EXPECT_EQ(Total("stat_total_kills"), 0);
  EXPECT_EQ(Total("stat_deaths"), 0);
  EXPECT_EQ(Total("stat_fight_time"), 1e12);
  EXPECT_EQ(Total("stat_total_hits"), 12);
}

TEST(SteamLoad, ABuggyMaximumIsResetWithAMessage) {
  // The two values lie on either side of the limit: one million is reset to 0 and brings the
  // message, one less is kept and brings none. Each turn builds its own game, so a message from
  // the first cannot be seen in the second.
  for (const auto& [value, reset] : {std::pair{1000000.0, true}, {999999.0, false}}) {
    sim::GameSim game;
    eng::FakeSteam& steam = ReadySteam(game);
    steam.ScriptStat("stat_max_kills", value);
    game.Step();
    game.Boot(sim::Edition("steam"));
    // The game goes only as far as the start scene, where the statistics load, and the message is
    // looked for there before a change of scene could remove it.
    game.Step(32);
    eng::GotoScene(kRoomStart);
    game.Step(3);
    ASSERT_TRUE(eng::First<StatsManager>()->statsLoaded);
    EXPECT_EQ(steam.stats().at("stat_max_kills"), reset ? 0 : value);
    EXPECT_EQ(eng::Exists<PopMessage>(), reset);
  }
}

// The three values all differ, so a key that read another one's statistic would show at once. The
// first lookup names no key and follows the level and mode being played.
TEST(SteamBest, EachKeyReadsItsOwnStatistic) {
  sim::GameSim game;
  eng::FakeSteam& steam = ReadySteam(game);
  steam.ScriptStat("stat_kills_city_201609", 77);
  steam.ScriptStat("stat_kills_forest_201609", 12);
  steam.ScriptStat("stat_top_pig_vs_100_201901", 83042);
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  EXPECT_EQ(BestScore(), 12);
  EXPECT_EQ(BestScore("best_levelCity_classic"), 77);
  EXPECT_EQ(BestScore("best_pigvs100beta_easy"), 83042);
}

// --- Clearing --------------------------------------------------------------------------------

void PlayAFightWorthKeeping() {
  // Leaves something of each kind to clear: totals, a best of 60, the feat of 50 kills earned by
  // the fight, and one achievement given directly.
  fight::Kill(60);
  fight::Die();
  Achieve("a_dorvish");
}

TEST(Clear, EverythingGoesAndStaysGoneAfterARestart) {
  fight::SaveFolder folder("clear");
  {
    sim::GameSim game(1, folder.path());
    fight::Enter(game, "classic", "levelForest");
    PlayAFightWorthKeeping();
    ASSERT_EQ(BestScore(), 60);
    EXPECT_TRUE(ClearSteamStats(*eng::First<StatsManager>(), true));
    // Walks over whatever keys the manager holds, so a statistic added later is covered without
    // changing this test.
    for (const auto& [key, value] : eng::First<StatsManager>()->total) EXPECT_EQ(value, 0) << key;
    EXPECT_EQ(global.totalKills, 0);
    EXPECT_EQ(global.totalDeaths, 0);
    EXPECT_EQ(global.best, 0);
    EXPECT_FALSE(AchievementById("a_dorvish")->unlocked);
    EXPECT_FALSE(AchievementById("a_fight_50")->unlocked);
  }
  // The two files are cleared differently: the totals are written as 0, while the best is taken
  // out of the settings, which reads as -1.
  EXPECT_EQ(fight::FileNumber(folder.file(kStatsFileName), "total", "stat_total_kills"), 0);
  EXPECT_EQ(fight::FileNumber(folder.file(kSettingsFileName), "stats", "best_levelForest_classic"), -1);
  // A second game over the same folder shows that nothing left on disk can bring back the score or
  // the achievement.
  sim::GameSim restarted(2, folder.path());
  fight::Enter(restarted, "classic", "levelForest");
  EXPECT_EQ(BestScore(), 0) << "an old best must not come back";
  EXPECT_EQ(Total("stat_total_kills"), 0);
  EXPECT_FALSE(AchievementById("a_dorvish")->unlocked);
  EXPECT_EQ(global.totalKills, 0);
}

TEST(Clear, ARefusedSteamResetClearsNothing) {
  sim::GameSim game;
  eng::FakeSteam& steam = game.UseFakeSteam();  // Steam never answers
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  PlayAFightWorthKeeping();
  // The answer from Steam decides before anything local is touched. If the local side were cleared
  // first, a refusal would leave the player with half of the statistics gone.
  EXPECT_FALSE(ClearSteamStats(*eng::First<StatsManager>(), true));
  EXPECT_FALSE(steam.Called("ResetAllStats achievements")) << "Steam is not there to ask";
  EXPECT_EQ(Total("stat_total_kills"), 60);
  EXPECT_EQ(global.best, 60);
  EXPECT_EQ(BestScore(), 60);
  EXPECT_TRUE(AchievementById("a_dorvish")->unlocked);
  EXPECT_TRUE(game.Logged("refused"));
}

TEST(Clear, OnSteamResetsSteamToo) {
  sim::GameSim game;
  eng::FakeSteam& steam = ReadySteam(game);
  fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  PlayAFightWorthKeeping();
  // Makes sure that the fight did reach Steam, since the 0 checked after the clear would otherwise
  // prove nothing.
  ASSERT_EQ(steam.stats().at("stat_total_kills"), 60);
  EXPECT_TRUE(ClearSteamStats(*eng::First<StatsManager>(), true));
  EXPECT_TRUE(steam.Called("ResetAllStats achievements"));
  // The key is still present on Steam after the reset and holds 0, which the lookup with at()
  // depends on.
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 0);
  EXPECT_EQ(Total("stat_total_kills"), 0);
}

}  // namespace
