// The ship's hazards at once: two parrots carrying and dropping bombs, a rolling barrel with its
// rider, the pirate swing with its rider and six rig wolves on foot on the deck, each replaced
// when it goes, all made by the enemy factory. The same fight without the vehicles runs first, so their
// share is the difference of the two means. Goal: median frame step under 0.25 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "booted_fight.h"
#include "combat/items/projectile_bomb.h"
#include "combat/pig/player.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/body_core.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms";
constexpr int kWolves = 6, kParrots = 2;
double baselineMs = 0;  // mean frame step of the fight without vehicles

// Six wolves on foot: the ones that fall are replaced, and riders that the barrel or the swing
// let go are taken away beyond six, or the crowd would only grow while the pig stands.
void KeepWolves(eng::World& world, int& side) {
  int alive = 0;
  eng::ForEach<BodyCore>([&](BodyCore& wolf) {
    if (wolf.dead || wolf.hookedToVehicle) return;
    if (alive == kWolves) {
      wolf.Destroy();
      return;
    }
    ++alive;
  });
  for (; alive < kWolves; ++alive) {
    side = -side;
    Spawn(side < 0 ? kKindPirateSword : kKindPirateCaptain, side < 0 ? -40 : world.SceneWidth() + 40);
  }
}

void KeepVehicles(eng::World& world, int& side) {
  for (int n = KindStanding(kKindParrot); n < kParrots; ++n) {
    side = -side;
    Spawn(kKindParrot, side < 0 ? 0 : world.SceneWidth());
  }
  if (KindStanding(kKindPirateBarrel) == 0) Spawn(kKindPirateBarrel, world.SceneWidth() + 100);
  if (KindStanding(kKindPirateSwing) == 0) Spawn(kKindPirateSwing, world.SceneWidth() * 0.7);
}

void BM_ShipHazardsStep(benchmark::State& state) {
  const bool vehicles = state.range(0) != 0;
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  ConfigInstance()->level = kLevelPirateShip;
  game.NewFight();
  eng::World& world = game.world();
  Player& pig = *world.First<Player>();
  int side = 1;
  game.Steps(60);
  long long frame = 0;
  double seconds = 0;
  for (auto _ : state) {
    pig.hp = pig.maxHp;  // the pig stands the whole run
    ++frame;
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    KeepWolves(world, side);
    if (vehicles) KeepVehicles(world, side);
    state.ResumeTiming();
  }
  const double meanMs = seconds * 1000 / static_cast<double>(frame);
  if (!vehicles) baselineMs = meanMs;
  state.counters["parrots"] = KindStanding(kKindParrot);
  state.counters["bombs"] = eng::Count<ProjectileBomb>();
  state.counters["rig wolves"] = eng::Count<BodyCore>();
  if (vehicles) state.counters["vehicles share ms"] = meanMs - baselineMs;
  state.SetLabel(kGoal);
}
BENCHMARK(BM_ShipHazardsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
