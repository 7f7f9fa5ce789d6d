// The frame of a game over (the merge, the achievement checks and both saves, which fsync) and a
// fight frame in which an achievement unlocks and is written at once. Goal: median under 8 ms.
#include <benchmark/benchmark.h>
#include <string>

#include "booted_fight.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {

constexpr char kGoal[] = "goal: median under 8 ms";

void BM_GameOverFrame(benchmark::State& state) {
  BootedFight game;
  for (auto _ : state) {
    state.PauseTiming();
    game.NewFight();
    for (int kill = 0; kill < 60; ++kill) {
      global.kills += 1;
      global.killsSession += 1;
      RunStatIncrease("stat_total_kills");
    }
    RunStatIncrease("stat_total_hits", 140);
    state.ResumeTiming();
    PlayerDies(*game.world().First<Player>());  // the death ends the fight: the game over runs here
    game.world().Step();
  }
  state.SetLabel(std::string("merge, checks, stats.ini and kelbSteam.ini saved; ") + kGoal);
}
BENCHMARK(BM_GameOverFrame)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true);

// What one whole-file save (write, fsync, rename, folder fsync) costs on this disk: the floor
// under the two frames above, which save two files and one.
void BM_OneWholeFileSave(benchmark::State& state) {
  BootedFight game;
  int round = 0;
  for (auto _ : state) benchmark::DoNotOptimize(GameSaveFolder().WriteText("bench.txt", std::to_string(++round)));
  state.SetLabel("the disk's floor, no goal");
}
BENCHMARK(BM_OneWholeFileSave)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FightFrameWithAnUnlock(benchmark::State& state) {
  BootedFight game;
  for (auto _ : state) {
    state.PauseTiming();
    AchievementById("a_dorvish")->unlocked = false;
    AchievementsSave();  // the file holds it locked, so the unlock has something to write
    state.ResumeTiming();
    Achieve("a_dorvish");
    game.world().Step();
  }
  state.SetLabel(std::string("one feat unlocked and its flag saved; ") + kGoal);
}
BENCHMARK(BM_FightFrameWithAnUnlock)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
