// The pig in a busy fight: a world step with the pig striking every 4 frames, jumping and
// flipping, among 20 bites and 10 flying axes that touch it without harm. Prints the median
// cost of a frame; the goal is under 0.02 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "arena_world.h"
#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy_strike.h"

namespace {

constexpr int kBites = 20, kAxes = 10;

class PigFight : public ArenaWorld {
 public:
  PigFight() {
    pig_ = &eng::Create<Player>(640, 400);
    for (int i = 0; i < kAxes; ++i) {
      ProjectileAxe& axe = eng::Create<ProjectileAxe>(200 + i * 90, 360);
      axe.safe = true;  // they pass through the pig, so the touch is tested every frame
      axe.speed = 4;
      axe.direction = i % 2 ? 0 : 180;
    }
    while (pig_->step < 40) world_->Step();
  }
  void Frame() {
    const long long f = world_->FrameCount();
    eng::HeadlessInput& script = backend_.script();
    for (int key : {eng::key::Left, eng::key::Right, eng::key::Up}) script.ReleaseKey(key);
    if (f % 4 == 0) script.PressKey(f % 8 ? eng::key::Left : eng::key::Right);
    if (f % 60 == 1 || f % 60 == 5) script.PressKey(eng::key::Up);
    KeepBites();
    ReturnAxes();
    world_->Step();
    made += pig_->lastStrikeStep == pig_->step;
  }
  int made = 0;  // accepted strikes

  template <class T>
  int Count() {
    return world_->Count<T>();
  }

 private:
  // A ring of bites around the pig, a few on it but spent, held past their two frames.
  void KeepBites() {
    world_->ForEach<EnemyStrike>([](EnemyStrike& bite) { bite.timer[EnemyStrike::kTimerEnd] = 2; });
    const int live = world_->Count<EnemyStrike>();
    for (int i = live; i < kBites; ++i) {
      const double offset = (i % 5 == 0) ? 0 : 120 + 16 * i;
      EnemyStrike& bite = eng::Create<EnemyStrike>(pig_->x + (i % 2 ? offset : -offset), pig_->y);
      bite.active = i % 5 != 0;
    }
  }
  void ReturnAxes() {
    world_->ForEach<ProjectileAxe>([](ProjectileAxe& axe) {
      if (axe.x < 100 || axe.x > 1180) axe.direction = 180 - axe.direction;
    });
  }

  Player* pig_ = nullptr;
};

void BM_PigFightFrame(benchmark::State& state) {
  PigFight fight;
  for (auto _ : state) fight.Frame();
  state.counters["bites"] = fight.Count<EnemyStrike>();
  state.counters["axes"] = fight.Count<ProjectileAxe>();
  state.counters["strikes per frame"] = benchmark::Counter(fight.made, benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: median under 0.02 ms");
}
BENCHMARK(BM_PigFightFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
