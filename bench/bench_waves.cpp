// Ten-minute fights (36,000 frames) of the wave director on each level: the pig strikes left and
// right on a fixed rhythm and cannot fall, the waves run on. Prints the median, the 99th
// percentile and the worst logic step in ms, and the heap's growth from the first minute to the
// end. Goal: median under 0.25 ms, worst under 2 ms, no growth.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "booted_fight.h"
#include "combat/pig/pig_strikes.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/spawn_control.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms, worst under 2 ms, no heap growth";
constexpr int kFrames = 36'000, kFirstMinute = 3'600;

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_WaveFight(benchmark::State& state, const char* level) {
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  world.GotoScene(kRoomStart);
  game.Steps(4);
  Config& config = *ConfigInstance();
  config.level = level;
  config.mode = kModeClassic;
  config.showTutorial = false;
  game.NewFight();
  std::vector<double> ms;
  ms.reserve(kFrames);
  double heapAtMinute = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Player& pig = *world.First<Player>();
      pig.canBeDamaged = false;
      if (frame % 12 == 0) PlayerDoStrike(pig, frame % 24 == 0 ? 1 : -1, 0);
      const auto start = std::chrono::steady_clock::now();
      world.Step();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (frame == kFirstMinute) heapAtMinute = HeapInUse();
    }
  }
  const double growth = HeapInUse() - heapAtMinute;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_ms"] = sorted[sorted.size() / 2];
  state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
  state.counters["worst_ms"] = sorted.back();
  state.counters["heap_growth_kb"] = growth / 1024;
  state.counters["spawns"] = world.First<SpawnControl>()->spawns;
  state.SetLabel(std::string(level) + ", 36,000 frames; " + kGoal);
}
BENCHMARK_CAPTURE(BM_WaveFight, forest, kLevelForest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WaveFight, city, kLevelCity)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WaveFight, ship, kLevelPirateShip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
