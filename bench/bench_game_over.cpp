// The frame of a game over (the merge, the achievement checks and both saves, which fsync) and a
// fight frame in which an achievement unlocks and is written at once. Goal: median under 8 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/world.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {

constexpr char kGoal[] = "goal: median under 8 ms";

// A booted game over its own save folder, standing in a fight.
class BootedFight {
 public:
  // The save folder sits beside the program, on a disk where fsync costs what it costs players;
  // a temporary folder may live in memory.
  BootedFight() : folder_(std::filesystem::current_path() / ("kelbrant_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    previousSink_ = eng::SetLogSink([](std::string_view) {});
    ResetGlobals();
    ResetServices();
    eng::WorldOptions options;
    options.saveFolder = folder_.string();
    world_ = std::make_unique<eng::World>(backend_, options);
    eng::SetCurrentWorld(world_.get());
    RegisterScenes(*world_);
    world_->StartScene(kRoomSplash);
    Steps(32);
    world_->GotoScene(kRoomStart);
    Steps(4);
    NewFight();
  }
  ~BootedFight() {
    world_.reset();
    eng::SetCurrentWorld(nullptr);
    eng::SetLogSink(std::move(previousSink_));
    ResetServices();
    std::filesystem::remove_all(folder_);
  }

  void NewFight() {
    world_->GotoScene(kRoomGame);
    Steps(2);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
  }
  eng::World& world() { return *world_; }

 private:
  std::filesystem::path folder_;
  eng::LogSink previousSink_;
  eng::HeadlessBackend backend_;
  std::unique_ptr<eng::World> world_;
};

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
