// A fight's worth of particles: four systems kept at several hundred live particles, stepped
// and drawn into the headless display list once a frame.
#include <benchmark/benchmark.h>

#include "engine/headless/headless_backend.h"
#include "engine/particles/particle_world.h"
#include "engine/random.h"

namespace {

// One emission made each frame: the ids of the system and the type, and how many particles to add.
struct Burst {
  int system, type, count;
};

// The random source handed to the particle world captures this object's address, so a
// FightParticles must stay where it was built.
class FightParticles {
 public:
  FightParticles() : particles_([this] { return rng_.Random(1.0); }) {
    const int front = particles_.CreateSystem(-1004);
    const int main = particles_.CreateSystem(-999);
    const int nearPig = particles_.CreateSystem(-11);
    const int back = particles_.CreateSystem(100);
    // The list is evaluated from left to right, which fixes the order of the type ids. Dust is
    // called twice and makes two separate types. Together the bursts ask for 16 particles a frame.
    bursts_ = {{main, Blood(), 6}, {main, Sparks(), 3}, {back, Dust(), 4}, {nearPig, Dust(), 2}, {front, Feathers(), 1}};
  }

  void Frame(eng::Renderer& renderer) {
    // A burst draws one x between 340 and 940 for its whole count.
    for (const Burst& b : bursts_) particles_.Emit(b.system, b.type, 640 + rng_.RandomRange(-300, 300), 500, b.count);
    particles_.Step();
    renderer.BeginFrame({}, eng::kBlack);
    particles_.ForEachSystem([&](double, eng::ParticleSystem& s) { s.Draw(renderer); });
    renderer.EndFrame();
  }

  int Live() {
    int n = 0;
    particles_.ForEachSystem([&](double, eng::ParticleSystem& s) { n += s.Count(); });
    return n;
  }

 private:
  // Using the id as the sprite number gives each type a sprite of its own.
  eng::ParticleType& NewType(int& id) {
    id = particles_.CreateType();
    eng::ParticleType& t = *particles_.Type(id);
    t.sprite = id;
    return t;
  }
  int Blood() {
    int id;
    eng::ParticleType& t = NewType(id);
    t.size = {0.3, 0.6};
    t.speed = {8, 10, -0.1};
    t.direction = {0, 360};
    t.gravity = 0.3;
    t.SetAlpha(1, 0.5);
    t.SetLife(25, 30);
    return id;
  }
  int Sparks() {
    int id;
    eng::ParticleType& t = NewType(id);
    t.size = {0.3, 0.5, 0.005};
    t.speed = {8, 9, -0.2};
    t.direction = {0, 360};
    t.gravity = 0.4;
    t.angle = {0, 360, 0, 5};
    t.SetAlpha(1, 0.5);
    t.SetLife(15, 20);
    return id;
  }
  int Dust() {
    int id;
    eng::ParticleType& t = NewType(id);
    t.size = {0.2, 0.3, 0.012};
    t.speed = {2, 3, -0.17};
    t.direction = {0, 180, 0, 1};
    t.gravity = 0.04;
    t.angle = {0, 360};
    t.SetAlpha(1, 1, 0.1);
    t.SetLife(30, 40);
    return id;
  }
  int Feathers() {
    // With lives of 80 to 120 steps, one feather a frame still keeps about a hundred alive.
    int id;
    eng::ParticleType& t = NewType(id);
    t.randomFrame = true;
    t.frames = 4;
    t.size = {0.5, 0.7};
    t.speed = {4, 5, -0.1};
    t.direction = {45, 135};
    t.gravity = 0.3;
    t.angle = {0, 360, 3, 30};
    t.angleFollowsMotion = true;
    t.SetLife(80, 120);
    return id;
  }

  // Declared before the particle world, which draws from it, so it is built first and destroyed
  // last. The fixed seed repeats the same fight on each run.
  eng::RandomGenerator rng_{7};
  eng::ParticleWorld particles_;
  std::vector<Burst> bursts_;
};

void BM_ParticleFrame(benchmark::State& state) {
  eng::HeadlessBackend backend;
  FightParticles fight;
  // The longest life is 120 steps, so by 150 frames particles die about as fast as they are added.
  for (int i = 0; i < 150; ++i) fight.Frame(backend.renderer());  // reach the steady load
  for (auto _ : state) fight.Frame(backend.renderer());
  state.counters["live"] = fight.Live();
}
// No iteration count is set, so the library picks one; the warm-up keeps the load alike whatever
// it picks.
BENCHMARK(BM_ParticleFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
