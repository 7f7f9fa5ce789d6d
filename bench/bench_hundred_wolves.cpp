// A whole hundred-wolves run per level, headless: the pig cannot be hurt and each enemy is
// beaten 300 frames after it came, so the script's crowds stand as long as a slow player lets
// them. Prints the median and worst frame step, and the worst of stages 11 to 18, where rig
// wolves with no pause between them come a frame apart.
// Goal: median under 0.25 ms, worst under 2 ms. Each figure is given in wall time, in this
// thread's CPU time and for the frames the thread was never switched out in (frame_times.h),
// which a loaded machine does not inflate; the frame of the game over (files saved, the
// game-over screen made) is printed on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "booted_fight.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/game_state.h"
#include "flow/spawner.h"
#include "frame_times.h"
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

void BM_HundredWolvesRun(benchmark::State& state) {
  const char* level = kLevels[state.range(0)];
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  // The frames of the whole run and of stages 11 to 18.
  FrameTimes all, middle;
  all.Reserve(kMaxFrames);
  FrameTime end;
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
    FrameTimer timer;
    for (int f = 0; f < kMaxFrames && !GameStateIs(kStateOver); ++f) {
      const std::size_t done = planned - queue.spawnSet.size();
      timer.Start();
      driver.Step();
      const FrameTime t = timer.Stop();
      if (GameStateIs(kStateOver)) {
        end = t;
        break;
      }
      all.Add(t);
      if (done >= span.from && done < span.to) middle.Add(t);
    }
    won = GameStateIs(kStateOver) && !world.First<Player>()->dead;
  }
  state.counters["frames"] = static_cast<double>(all.wall.size());
  CountFrames(state, all);
  state.counters["worst_11_18_ms"] = Worst(middle.wall);
  state.counters["worst_11_18_cpu_ms"] = Worst(middle.cpu);
  state.counters["worst_11_18_unswitched_ms"] = Worst(middle.unswitchedWall);
  state.counters["game_over_frame_ms"] = end.wallMs;
  state.counters["game_over_frame_cpu_ms"] = end.cpuMs;
  state.counters["won"] = won ? 1 : 0;
  state.SetLabel(std::string(level) + ": a whole hundred-wolves run, each enemy beaten 300 frames after it came; " + kGoal);
}
BENCHMARK(BM_HundredWolvesRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
