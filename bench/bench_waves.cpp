// Ten-minute fights (36,000 frames) of the wave director on each level: the pig cannot fall and
// strikes at the nearest living wolf, as a player keeps the waves coming. Prints the wolves the
// director sent, the logic step's figures (frame_times.h), and the heap's growth from the first
// minute to the end. Sound plays as a mixer plays it (see BenchAudio), so the heap holds only
// what the game keeps. Of that growth, the particle lists and the frame's list of draws are
// printed apart: they keep their room once made, so they grow to the fight's biggest crowd and
// no further; the rest is what a leak would show.
// Goal: median under 0.25 ms, worst under 2 ms, no growth but the lists'.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "booted_fight.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "engine/particles/particle_system.h"
#include "flow/spawn_control.h"
#include "frame_times.h"
#include "support/nearest_wolf.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms, worst under 2 ms, no heap growth but the lists'";
constexpr int kFrames = 36'000, kFirstMinute = 3'600;

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The room held by the particle lists and by the headless renderer's lists of draws.
double ListBytes(BootedFight& game) {
  double bytes = 0;
  game.world().particles().ForEachSystem([&](double, const eng::ParticleSystem& system) {
    bytes += static_cast<double>(system.particles().capacity() * sizeof(eng::Particle));
  });
  const eng::HeadlessRenderer& display = game.backend().display();
  bytes += static_cast<double>((display.LastFrame().capacity() + display.CurrentFrame().capacity()) *
                               sizeof(eng::DrawCall));
  return bytes;
}

void BM_WaveFight(benchmark::State& state, const char* level) {
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  eng::HeadlessInput& keys = game.backend().script();
  world.GotoScene(kRoomStart);
  game.Steps(4);
  Config& config = *ConfigInstance();
  config.level = level;
  config.mode = kModeClassic;
  config.showTutorial = false;
  game.NewFight();
  FrameTimes times;
  times.Reserve(kFrames);
  FrameTimer timer;
  double heapAtMinute = 0, listsAtMinute = 0, heapGrowth = 0, listsGrowth = 0;
  int held = eng::key::None;
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Player& pig = *world.First<Player>();
      pig.canBeDamaged = false;
      // A tap every two frames: pressed on one, let go on the next.
      if (held != eng::key::None) {
        keys.ReleaseKey(held);
        held = eng::key::None;
      } else if ((held = scripted::KeyTowardNearestWolf(world, pig)) != eng::key::None) {
        keys.PressKey(held);
      }
      timer.Start();
      world.Step();
      times.Add(timer.Stop());
      if (frame == kFirstMinute) {
        heapAtMinute = HeapInUse();
        listsAtMinute = ListBytes(game);
      }
      if (frame == kFrames - 1) {
        heapGrowth = HeapInUse() - heapAtMinute;
        listsGrowth = ListBytes(game) - listsAtMinute;
      }
    }
  }
  state.counters["heap_growth_kb"] = heapGrowth / 1024;
  state.counters["lists_growth_kb"] = listsGrowth / 1024;
  state.counters["other_growth_kb"] = (heapGrowth - listsGrowth) / 1024;
  state.counters["spawns"] = world.First<SpawnControl>()->spawns;
  CountFrames(state, times);
  state.SetLabel(std::string(level) + ", 36,000 frames; " + kGoal);
}
BENCHMARK_CAPTURE(BM_WaveFight, forest, kLevelForest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WaveFight, city, kLevelCity)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WaveFight, ship, kLevelPirateShip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
