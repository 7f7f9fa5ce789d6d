// A fight full of items: 30 flying items around a pig that swings a weapon every 8 frames among
// 20 sprite wolves; each weapon that breaks is replaced, each item that leaves comes back. The
// same fight without the flying items runs first, so the items' share is the difference of the
// two means. Goal: median frame step under 0.25 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "booted_fight.h"
#include "combat/items/item_kinds.h"
#include "combat/items/items.h"
#include "combat/pig/item_strikes.h"
#include "combat/pig/pig_strikes.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy_wolf.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms";
constexpr int kWolves = 20;
double baselineMs = 0;  // mean frame step of the fight without flying items

// Flying items of every flight: sideways both ways, straight up, and arcing balls.
void KeepItems(const Player& pig, int count) {
  for (int n = eng::Count<ProjectileAxe>() - (pig.hasProjectile ? 1 : 0); n < count; ++n) {
    const double x = 100 + (n * 37) % 1080;
    if (n % 5 == 4) {
      ProjectileCustom& ball = eng::Create<ProjectileCustom>(x, 200);
      ball.direction = n % 2 ? 28 : 152;
      ball.speed = 9;
    } else if (n % 3 == 0) {
      SpawnProjectile(x, 300, "axe", 90, 11);
    } else {
      ProjectileAxe& axe = eng::Create<ProjectileAxe>(x, 330);
      axe.enemyThrow = true;
      axe.direction = n % 2 ? 0 : 180;
      axe.speed = 7;
    }
  }
}

void KeepWolves(eng::World& world, int& side) {
  int alive = 0;
  eng::ForEach<EnemyWolf>([&](EnemyWolf& wolf) { alive += !wolf.dead; });
  for (; alive < kWolves; ++alive) {
    side = -side;
    eng::Create<EnemyWolf>(side < 0 ? -40 : world.SceneWidth() + 40, global.groundPos).ID = "basicWolf";
  }
}

void BM_ItemsFightStep(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  Player& pig = *world.First<Player>();
  int side = 1;
  game.Steps(60);
  long long frame = 0;
  double seconds = 0;
  for (auto _ : state) {
    pig.hp = pig.maxHp;  // the pig stands the whole run
    if (!pig.hasProjectile) PlayerEquipItem(pig, ItemGetById(frame % 2 ? "pogoStick" : "chainsaw"));
    if (++frame % 8 == 0) PlayerDoStrike(pig, frame % 16 == 0 ? 1 : -1, 0);
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    KeepItems(pig, items);
    KeepWolves(world, side);
    state.ResumeTiming();
  }
  const double meanMs = seconds * 1000 / static_cast<double>(frame);
  if (items == 0) baselineMs = meanMs;
  state.counters["flying items"] = eng::Count<ProjectileAxe>();
  state.counters["wolves"] = eng::Count<EnemyWolf>();
  if (items > 0) state.counters["items share ms"] = meanMs - baselineMs;
  state.SetLabel(kGoal);
}
BENCHMARK(BM_ItemsFightStep)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
