// A whole hundred-wolves run per level, headless: the pig cannot be hurt and each enemy is
// beaten 300 frames after it came, so the script's crowds stand as long as a slow player lets
// them. Prints the median and worst frame step, and the worst of stages 11 to 18, where rig
// wolves with no pause between them come a frame apart.
// Goal: median under 0.25 ms, worst under 2 ms. Each figure is given in wall time and in this
// thread's CPU time, which a loaded machine does not inflate; the frame of the game over (files
// saved, the game-over screen made) is printed on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "booted_fight.h"
#include "thread_cpu.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/game_state.h"
#include "flow/spawner.h"
#include "support/scripted_run.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms, worst under 2 ms";
constexpr int kClearAfter = 300, kMaxFrames = 40000;
constexpr const char* kLevels[] = {kLevelForest, kLevelCity, kLevelPirateShip};

// Where stages 11 to 18 lie in the fresh queue: from the entry before the first swat wolf to
// the last 90-frame delay (stage 19's first entry).
struct StageSpan {
  std::size_t from = 0, to = 0;
};
StageSpan MiddleStages(const Spawner& s) {
  StageSpan span;
  bool found = false;
  for (std::size_t i = 0; i < s.spawnSet.size(); ++i) {
    const SpawnEntry& e = s.spawnSet[i];
    if (!found && e.type == SpawnEntryType::kEnemy && e.id == kKindSwatWolf) {
      span.from = i - 1;
      found = true;
    }
    if (e.type == SpawnEntryType::kSettings && e.target == SpawnSetting::kDelay && e.value == 90) span.to = i;
  }
  return span;
}

double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_HundredWolvesRun(benchmark::State& state) {
  const char* level = kLevels[state.range(0)];
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  // Wall and CPU ms per frame, for the whole run and for stages 11 to 18.
  std::vector<double> wall, cpu, wallMiddle, cpuMiddle;
  double endWall = 0, endCpu = 0;
  bool won = false;
  for (auto _ : state) {
    Config& config = *ConfigInstance();
    config.mode = kModeHundredWolves;
    config.level = level;
    config.showTutorial = false;
    game.NewFight();
    Spawner& queue = *world.First<Spawner>();
    const std::size_t planned = queue.spawnSet.size();
    const StageSpan span = MiddleStages(queue);
    scripted::RunDriver driver(world, game.backend().virtualClock(), kClearAfter);
    for (int f = 0; f < kMaxFrames && !GameStateIs(kStateOver); ++f) {
      const std::size_t done = planned - queue.spawnSet.size();
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      driver.Step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const double cpuMs = ThreadCpuMs() - cpuStart;
      if (GameStateIs(kStateOver)) {
        endWall = ms;
        endCpu = cpuMs;
        break;
      }
      wall.push_back(ms);
      cpu.push_back(cpuMs);
      if (done >= span.from && done < span.to) {
        wallMiddle.push_back(ms);
        cpuMiddle.push_back(cpuMs);
      }
    }
    won = GameStateIs(kStateOver) && !world.First<Player>()->dead;
  }
  state.counters["frames"] = static_cast<double>(wall.size());
  state.counters["median_ms"] = Median(wall);
  state.counters["median_cpu_ms"] = Median(cpu);
  state.counters["worst_ms"] = Worst(wall);
  state.counters["worst_cpu_ms"] = Worst(cpu);
  state.counters["worst_11_18_ms"] = Worst(wallMiddle);
  state.counters["worst_11_18_cpu_ms"] = Worst(cpuMiddle);
  state.counters["game_over_frame_ms"] = endWall;
  state.counters["game_over_frame_cpu_ms"] = endCpu;
  state.counters["won"] = won ? 1 : 0;
  state.SetLabel(std::string(level) + ": a whole hundred-wolves run, each enemy beaten 300 frames after it came; " + kGoal);
}
BENCHMARK(BM_HundredWolvesRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
