// The world step of a fight with 12 rig wolves of mixed kinds walking up, swinging their
// weapons and being knocked back, drawn every frame, each kill replaced at once.
// Goal: median frame step under 0.25 ms; the rig wolves' share of it is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "booted_fight.h"
#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"

namespace {

constexpr char kGoal[] = "goal: median under 0.25 ms";
constexpr int kWolves = 12;
constexpr const char* kKinds[] = {"policeWolf", "grannyWolf", "ladyWolf",   "woodCutter",
                                  "tophatWolf", "pirateSword", "chainsawWolf", "footballWolf"};

void Replenish(eng::World& world, int& made) {
  int alive = 0;
  eng::ForEach<BodyCore>([&](BodyCore& body) { alive += body.dead ? 0 : 1; });
  for (; alive < kWolves; ++alive, ++made) {
    const double x = made % 2 ? -40 : world.SceneWidth() + 40;
    BodyCore& body = eng::Create<BodyCore>(x, global.groundPos);
    body.ID = kKinds[made % std::size(kKinds)];
    EnemySetup(body);
  }
}

// Every 6th frame the next living wolf in reach of the pig takes a jab from the pig's side.
void KnockOne(const Player& pig, long long frame) {
  if (frame % 6 != 0) return;
  BodyCore* struck = nullptr;
  eng::ForEach<BodyCore>([&](BodyCore& body) {
    if (!struck && !body.dead && !body.kb && std::abs(body.x - pig.x) < 200) struck = &body;
  });
  if (!struck) return;
  Blow blow;
  blow.x = struck->x;
  blow.y = struck->y - 30;
  blow.code = frame % 12 == 0 ? pose::kCombo3 : pose::kJab;
  blow.dir = struck->x < pig.x ? -1 : 1;
  EnemyTakesCoreHit(*struck, blow);
}

double MicrosPerStep(eng::World& world, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) world.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_RigWolvesStep(benchmark::State& state) {
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::World& world = game.world();
  Player& pig = *world.First<Player>();
  game.Steps(60);
  const double bare = MicrosPerStep(world, 600);  // the same fight without the rig wolves
  int made = 0;
  Replenish(world, made);
  game.Steps(120);
  long long frame = 0;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pig.hp = pig.maxHp;  // the pig stands the whole run
    KnockOne(pig, ++frame);
    world.Step();
    Replenish(world, made);
    total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  const double mean = total / static_cast<double>(frame);
  state.counters["bare_fight_us"] = bare;
  state.counters["rig_share_pct"] = mean > 0 ? 100 * (mean - bare) / mean : 0;
  state.counters["kills"] = global.kills;
  state.SetLabel(std::string("12 rig wolves of 8 kinds walking, swinging, knocked back and drawn; ") + kGoal);
}
BENCHMARK(BM_RigWolvesStep)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
