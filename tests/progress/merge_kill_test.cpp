// Power cut in the middle of a save: a child process merges fight after fight and is killed
// at seeded moments inside the merge; after every kill both files must read cleanly and no
// total, best or flag may have gone back.
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/settings_file.h"
#include "progress/achievements.h"
#include "progress/fight_fixture.h"
#include "progress/stats_file.h"

namespace {

struct Watched {
  const char* file;
  const char* section;
  const char* key;
};

const Watched kWatched[] = {
    {kStatsFileName, "total", "stat_total_kills"},          {kStatsFileName, "total", "stat_deaths"},
    {kStatsFileName, "total", "stat_levelForest_kills"},    {kStatsFileName, "total", "stat_total_kills_finished"},
    {kSettingsFileName, "stats", "totalKills"},             {kSettingsFileName, "stats", "totalDeaths"},
    {kSettingsFileName, "stats", "bestFight"},              {kSettingsFileName, "stats", "best_levelForest_classic"},
    {kSettingsFileName, "achievements", "a_fight_50"},
};

// The child: picks up what the files hold, as a start would, then fights and dies for ever,
// telling the parent through the pipe each time a game over begins.
[[noreturn]] void MergeFightsForever(sim::GameSim& game, int reportFd) {
  IniReadData();
  StatsManager& stats = *eng::First<StatsManager>();
  stats.bestScores.clear();
  StatsFileRead(stats);
  AchievementsRead();
  for (int fight = 0; fight < 100000; ++fight) {
    fight::NextFight(game);
    // Each fight beats the last, so the best moves as well.
    fight::Kill(50 + static_cast<int>(global.totalDeaths));
    const char started = 1;
    if (::write(reportFd, &started, 1) != 1) ::_exit(2);
    fight::Die();
  }
  ::_exit(0);
}

TEST(MergeKilled, BothFilesReadCleanlyAndNothingGoesBack) {
  fight::SaveFolder folder("merge_kill");
  sim::GameSim game(1, folder.path());
  game.Step();
  game.Boot();
  game.Step(32);
  eng::GotoScene(kRoomStart);
  game.Step(4);

  std::mt19937 seeds(2026);
  std::map<std::string, double> highest;
  int mergesSeen = 0;
  for (int cut = 0; cut < 200; ++cut) {
    const int mergesBefore = 1 + static_cast<int>(seeds() % 3);
    const auto delay = static_cast<useconds_t>(seeds() % 4000);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      MergeFightsForever(game, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    for (int seen = 0; seen < mergesBefore; ++seen) {
      char started = 0;
      ASSERT_EQ(::read(pipeFds[0], &started, 1), 1) << "the child stopped before cut " << cut;
    }
    ::usleep(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    mergesSeen += mergesBefore;

    for (const char* file : {kStatsFileName, kSettingsFileName}) {
      eng::IniFile ini;
      const eng::IniOpen opened = ini.Open(eng::SaveFolder(folder.path()), file);
      EXPECT_TRUE(opened == eng::IniOpen::Read || opened == eng::IniOpen::Missing) << file << " after cut " << cut;
    }
    for (const Watched& watched : kWatched) {
      const std::string name = std::string(watched.file) + " " + watched.key;
      // -1: not written yet; once written a value may only grow.
      const double now = fight::FileNumber(folder.file(watched.file), watched.section, watched.key);
      highest.try_emplace(name, -1);
      EXPECT_GE(now, highest[name]) << name << " went back at cut " << cut;
      highest[name] = std::max(highest[name], now);
    }
    if (HasFailure()) break;
  }
  const double deathsSaved = highest[std::string(kStatsFileName) + " stat_deaths"];
  EXPECT_GT(deathsSaved, 50) << "many fights got saved before their cut";
  EXPECT_LT(deathsSaved, mergesSeen) << "some cuts fell inside a game over's saves";
  EXPECT_EQ(highest[std::string(kSettingsFileName) + " a_fight_50"], 1);
  EXPECT_GE(mergesSeen, 200);
}

}  // namespace
