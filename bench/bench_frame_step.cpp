// The cost of one frame step: 300 instances moving, animating and colliding in 10 kind pairs.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/headless/headless_backend.h"
#include "engine/world.h"

namespace {

// Steps a headless world holding a crowd of moving, turned and mirrored boxes, and times the step
// alone. Populating makes hunters and prey for each N from 0 to 9, and a hunter's handler takes
// only prey of its own N, so the collision work splits into ten separate pairings. The bodies turn
// back at the scene's edges, and the world runs on from one iteration to the next without being
// refilled.
struct Body : eng::Instance {
  int hits = 0;
  void OnFrame() override {
    // Bounce inside the scene so the crowd stays together.
    if (x < 0 || x > 1280) direction = 180 - direction;
    if (y < 0 || y > 720) direction = -direction;
  }
};

template <int N>
struct Prey : Body {};

template <int N>
struct Hunter : Body {
  // The table is given only the handler, so the kind to test against comes from its parameter
  // type, Prey<N>.
  static void DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Hunter::Catch>(); }
  void Catch(Prey<N>& p) {
    ++hits;
    p.hits++;
  }
};

template <int N>
void Populate(eng::World& w, eng::SpriteId sprite) {
  for (int i = 0; i < 15; ++i) {
    // The casts give both pointers one type, which the braced list needs, so a single body can set
    // up hunter and prey alike. 15 rounds of two for ten values of N make the 300.
    for (eng::Instance* inst : {static_cast<eng::Instance*>(&w.Create<Hunter<N>>(0, 0)),
                                static_cast<eng::Instance*>(&w.Create<Prey<N>>(0, 0))}) {
      inst->x = w.random().Random(1280);
      inst->y = w.random().Random(720);
      inst->sprite = sprite;
      inst->frameSpeed = 0.25;
      inst->speed = 1 + w.random().Random(3);
      inst->direction = w.random().Random(360);
      inst->angle = w.random().Random(360);
      inst->xscale = w.random().IRandom(1) ? 1 : -1;
    }
  }
}

template <int... N>
void PopulateAll(eng::World& w, eng::SpriteId sprite, std::integer_sequence<int, N...>) {
  (Populate<N>(w, sprite), ...);
}

void BM_FrameStep(benchmark::State& state) {
  eng::HeadlessBackend backend;
  eng::World world(backend);
  eng::SpriteInfo info;
  info.name = "body";
  info.frames = 8;
  info.width = 48, info.height = 32, info.xorigin = 24, info.yorigin = 16;
  info.mask.kind = eng::Mask::Kind::Box;
  // Mask edges are offsets from the origin, here the centre of the 48 x 32 image, so a mirrored
  // body keeps the same 40 x 28 box.
  info.mask.left = -20, info.mask.top = -14, info.mask.right = 20, info.mask.bottom = 14;
  const eng::SpriteId sprite = world.sprites().Add(info);
  PopulateAll(world, sprite, std::make_integer_sequence<int, 10>{});
  for (auto _ : state) world.Step();
  state.SetLabel("300 instances, 10 colliding pairs of kinds");
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
