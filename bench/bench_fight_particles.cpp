// A fight's worth of effects through the game's own emitters: blood fans, hit sparks, landing
// dust and trails, star rings and 60 blood decals, with several hundred live particles, one
// frame of the world at a time. Prints the median cost of a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "arena_world.h"
#include "core/effects/effects.h"
#include "core/effects/emitters.h"

namespace {

class Fight : public ArenaWorld {
 public:
  Fight() {
    eng::Create<Shadows>(0, 0);
    Decals& decals = eng::Create<Decals>(0, 0);
    for (int i = 0; i < 60; ++i) AddBloodDecal(40 + i * 20, 470);
    for (DecalSlot& slot : decals.slots) slot.hold = 1'000'000;  // they stay for the whole run
  }

  void Frame() {
    const long long f = world_->FrameCount();
    const double x = 640 + eng::RandomRange(-400, 400);
    SplatBloodParticles(x, 400, f % 2 ? 1 : -1, 20, 125, 8);
    PartRange(global.ps, x, 380, global.sparks, 30, 150, 4, 0);
    if (f % 4 == 0) eng::Create<Pow>(x, 360);
    if (f % 6 == 0) LandingDust(x, 400);
    if (f % 10 == 0) PartCircle(global.psBack, x, 300, global.starSparks, 6);
    world_->Step();
  }

  int Live() {
    int n = 0;
    world_->particles().ForEachSystem([&n](double, eng::ParticleSystem& s) { n += s.Count(); });
    return n;
  }
};

void BM_FightParticlesFrame(benchmark::State& state) {
  Fight fight;
  for (int i = 0; i < 120; ++i) fight.Frame();  // reach the steady load
  for (auto _ : state) fight.Frame();
  state.counters["live_particles"] = fight.Live();
}
// The aggregates include the median over the repetitions.
BENCHMARK(BM_FightParticlesFrame)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
