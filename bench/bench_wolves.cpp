// The world step of a busy forest fight: 40 sprite wolves of the five kinds around a pig that
// strikes every 4 frames, each kill replaced at once. Goal: median under 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "booted_fight.h"
#include "combat/pig/pig_strikes.h"
#include "combat/pig/player.h"
#include "combat/wolves/hugging_wolf.h"
#include "combat/wolves/pogo_wolf.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.1 ms";
constexpr int kPerKind = 8;

enum class Kind { Walker, Charger, Basic, Hugger, Pogo };
constexpr Kind kKinds[] = {Kind::Walker, Kind::Charger, Kind::Basic, Kind::Hugger, Kind::Pogo};

// Made as the forest's spawns make them.
void Make(Kind kind, double x) {
  auto runner = [](EnemyWolf& wolf, const char* id) {
    wolf.running = true;
    wolf.walking = false;
    wolf.canThrow = false;
    wolf.ID = id;
  };
  switch (kind) {
    case Kind::Walker: {
      EnemyWolf& wolf = eng::Create<EnemyWolf>(x, global.groundPos);
      wolf.ID = "axeThrower";
      wolf.depth = -30;
      break;
    }
    case Kind::Basic: eng::Create<EnemyWolf>(x, global.groundPos).ID = "basicWolf"; break;
    case Kind::Charger: runner(eng::Create<EnemyWolf>(x, global.groundPos), "charger"); break;
    case Kind::Hugger: runner(eng::Create<EnemyWolfRat>(x, global.groundPos), "humperWolf"); break;
    case Kind::Pogo: runner(eng::Create<EnemyWolfPogo>(x, global.groundPos), "pogoWolf"); break;
  }
}

int CountOf(Kind kind) {
  int n = 0;
  eng::ForEach<EnemyWolf>([&](EnemyWolf& wolf) {
    if (wolf.dead) return;
    const bool match = (kind == Kind::Hugger && eng::IsExactly<EnemyWolfRat>(wolf)) ||
                       (kind == Kind::Pogo && eng::IsExactly<EnemyWolfPogo>(wolf)) ||
                       (eng::IsExactly<EnemyWolf>(wolf) && wolf.ID == (kind == Kind::Walker    ? "axeThrower"
                                                                       : kind == Kind::Charger ? "charger"
                                                                                               : "basicWolf"));
    n += match;
  });
  return n;
}

// Every kind back to its count, the new ones entering from alternate edges.
void Replenish(eng::World& world, int& side) {
  for (Kind kind : kKinds) {
    for (int n = CountOf(kind); n < kPerKind; ++n) {
      side = -side;
      Make(kind, side < 0 ? -40 : world.SceneWidth() + 40);
    }
  }
}

void BM_WolvesStep(benchmark::State& state) {
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  Player& pig = *world.First<Player>();
  int side = 1;
  Replenish(world, side);
  game.Steps(60);
  long long frame = 0;
  for (auto _ : state) {
    pig.hp = pig.maxHp;  // the pig stands the whole run
    if (++frame % 4 == 0) PlayerDoStrike(pig, frame % 8 == 0 ? 1 : -1, 0);
    world.Step();
    Replenish(world, side);
  }
  state.counters["kills"] = global.kills;  // shows the fight went on: wolves died and came back
  state.SetLabel(std::string("40 wolves, 5 kinds, a strike every 4 frames; ") + kGoal);
}
BENCHMARK(BM_WolvesStep)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
