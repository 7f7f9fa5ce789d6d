// The cost of collisions and queries, one frame step at a time: hitters against body parts at
// three sizes, Nearest calls, and a fight-shaped scene. Each load also runs with the same
// handlers called from a pass over every pair (what a world without a grid does), and prints
// the ratio of the two. Goals: the fight under 0.1 ms a frame, 1,300 x 1,300 under 2 ms, and
// cost growing about linearly with the number of instances.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/headless/headless_backend.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace {

constexpr double kWidth = 1280, kHeight = 720;

// Whether kinds declare their handlers (the grid), leave them to a pass over every pair, or
// have none (the floor: the same scene without collisions).
enum class Mode { Grid, AllPairs, None };

struct Counted : eng::Instance {
  static inline long hits = 0;
};

struct Part : Counted {
  void OnFrame() override {
    // Wander inside the scene so the crowd keeps its density.
    if (x < 0 || x > kWidth) direction = 180 - direction;
    if (y < 0 || y > kHeight) direction = -direction;
  }
};

template <Mode M>
struct Hitter : Part {
  static void DeclareCollisions(eng::CollisionTable& collide)
    requires(M == Mode::Grid)
  {
    collide.With<&Hitter::Hit>();
  }
  void Hit(Part&) { ++hits; }
};

// The old way: every instance with a handler tested against every member of the other kind.
template <class Self, class Other, class F>
void AllPairs(eng::World& w, F handler) {
  std::vector<Self*> selves;
  w.ForEach<Self>([&](Self& s) { selves.push_back(&s); });
  for (Self* s : selves) {
    w.ForEach<Other>([&](Other& o) {
      if (s->Live() && static_cast<eng::Instance*>(&o) != s && eng::Overlap(w.ShapeOf(*s), w.ShapeOf(o))) handler(*s, o);
    });
  }
}

eng::SpriteId BoxSprite(eng::World& w, const char* name, float halfWidth, float halfHeight) {
  eng::SpriteInfo info;
  info.name = name;
  info.width = static_cast<int>(halfWidth * 2), info.height = static_cast<int>(halfHeight * 2);
  info.mask.kind = eng::Mask::Kind::Box;
  info.mask.left = -halfWidth, info.mask.top = -halfHeight, info.mask.right = halfWidth, info.mask.bottom = halfHeight;
  return w.sprites().Add(info);
}

void Scatter(eng::World& w, eng::Instance& inst, eng::SpriteId sprite) {
  inst.x = w.random().Random(kWidth);
  inst.y = w.random().Random(kHeight);
  inst.sprite = sprite;
  inst.speed = 1 + w.random().Random(3);
  inst.direction = w.random().Random(360);
}

// Times `frames` steps of `step` and gives the milliseconds per frame.
template <class F>
double MsPerFrame(int frames, F&& step) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Runs a load in the three modes; the benchmark's own time is the grid's whole frame, and the
// counters split out the collisions: the frame less the floor, for the grid and for all pairs.
template <template <Mode> class Load, class... Args>
void RunModes(benchmark::State& state, double goalMs, Args... args) {
  constexpr int kFrames = 200;
  Load<Mode::None> bare(args...);
  const double floorMs = MsPerFrame(kFrames, [&] { bare.Frame(); });
  Load<Mode::AllPairs> plain(args...);
  Counted::hits = 0;
  const double allPairsMs = MsPerFrame(kFrames, [&] { plain.Frame(); }) - floorMs;
  const double allPairsHits = static_cast<double>(Counted::hits);
  // The grid must find the same hits over the same frames.
  Load<Mode::Grid> same(args...);
  Counted::hits = 0;
  for (int i = 0; i < kFrames; ++i) same.Frame();
  const double gridHits = static_cast<double>(Counted::hits);
  Load<Mode::Grid> load(args...);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) load.Frame();
  const double frames = static_cast<double>(state.iterations());
  const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
  state.counters["floor_ms"] = floorMs;
  state.counters["collide_ms"] = frameMs - floorMs;
  state.counters["all_pairs_ms"] = allPairsMs;
  state.counters["ratio"] = allPairsMs > 0 ? (frameMs - floorMs) / allPairsMs : 0;
  state.counters["hits_per_frame"] = gridHits / kFrames;
  state.counters["all_pairs_hits_per_frame"] = allPairsHits / kFrames;
  state.counters["instances"] = load.world.template Count<eng::Instance>();
  if (goalMs > 0) state.counters["goal_ms"] = goalMs;
}

// --- Hitters x parts ------------------------------------------------------------------------

template <Mode M>
struct HitLoad {
  eng::HeadlessBackend backend;
  eng::World world{backend};
  HitLoad(int hitters, int parts) {
    const eng::SpriteId part = BoxSprite(world, "part", 8, 8);
    const eng::SpriteId strike = BoxSprite(world, "strike", 14, 10);
    for (int i = 0; i < parts; ++i) Scatter(world, world.Create<Part>(0, 0), part);
    for (int i = 0; i < hitters; ++i) Scatter(world, world.Create<Hitter<M>>(0, 0), strike);
  }
  void Frame() {
    world.Step();
    if constexpr (M == Mode::AllPairs) AllPairs<Hitter<M>, Part>(world, [](auto& h, Part& p) { h.Hit(p); });
  }
};

void BM_HittersAgainstParts(benchmark::State& state) {
  const int hitters = static_cast<int>(state.range(0)), parts = static_cast<int>(state.range(1));
  RunModes<HitLoad>(state, hitters == 1300 ? 2.0 : 0, hitters, parts);
}
// Hitters wander like the parts, so the 1,300 x 1,300 row steps 2,600 instances.
BENCHMARK(BM_HittersAgainstParts)->Args({50, 1300})->Args({300, 1300})->Args({1300, 1300})->Unit(benchmark::kMillisecond);

// --- Nearest ---------------------------------------------------------------------------------

void BM_NearestCalls(benchmark::State& state) {
  HitLoad<Mode::None> load(0, 1300);
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 300; ++i) points.emplace_back(load.world.random().Random(kWidth), load.world.random().Random(kHeight));
  // 300 calls over 1,300 instances; the old way took the distance to every member through a
  // square root.
  const double allPairs = MsPerFrame(20, [&] {
    for (auto [px, py] : points) {
      Part* best = nullptr;
      double bestDistance = 0;
      load.world.ForEach<Part>([&](Part& p) {
        const double d = eng::PointDistance(px, py, p.x, p.y);
        if (!best || d < bestDistance) best = &p, bestDistance = d;
      });
      benchmark::DoNotOptimize(best);
    }
  });
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (auto [px, py] : points) benchmark::DoNotOptimize(load.world.Nearest<Part>(px, py));
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  state.counters["square_root_pass_ms"] = allPairs;
  state.counters["ratio"] = ms / allPairs;
}
BENCHMARK(BM_NearestCalls)->Unit(benchmark::kMillisecond);

// --- A fight ---------------------------------------------------------------------------------

constexpr double kGround = 560;

struct WolfCore : Counted {
  void OnFrame() override {
    if (x < 40 || x > kWidth - 40) direction = 180 - direction;
  }
};
// A jointed wolf's part: placed from its core every frame, turning a little as it swings.
struct WolfPart : Counted {
  eng::Ref<WolfCore> core;
  double dx = 0, dy = 0;
  void OnFrame() override {
    if (WolfCore* c = core.get()) {
      const double swing = static_cast<double>((world().FrameCount() + Id()) % 20) - 10;
      x = c->x + dx, y = c->y + dy, angle = swing;
    }
  }
};
struct Item : Counted {
  void OnFrame() override {
    MotionAdd(270, 0.3);  // falls
    if (y > kGround) y = kGround - 300, speed = 6;
    if (x < 0 || x > kWidth) direction = 180 - direction;
  }
};
struct Vehicle : Counted {
  void OnFrame() override {
    if (x < 60 || x > kWidth - 60) direction = 180 - direction;
  }
};

template <Mode M>
struct Strike : Counted {
  static void DeclareCollisions(eng::CollisionTable& collide)
    requires(M == Mode::Grid)
  {
    collide.With<&Strike::Hit>();
  }
  void Hit(WolfPart&) { ++hits; }
  long long born = 0;  // a strike box lasts two frames
};
template <Mode M>
struct Thrown : Item {
  static void DeclareCollisions(eng::CollisionTable& collide)
    requires(M == Mode::Grid)
  {
    collide.With<&Thrown::Hit>();
    collide.With<&Thrown::Bounce>();
  }
  void Hit(WolfPart&) { ++hits; }
  void Bounce(Vehicle&) { ++hits; }
};
template <Mode M>
struct Car : Vehicle {
  static void DeclareCollisions(eng::CollisionTable& collide)
    requires(M == Mode::Grid)
  {
    collide.With<&Car::RunOver>();
  }
  void RunOver(WolfPart&) { ++hits; }
};
template <Mode M>
struct Pig : Counted {
  static void DeclareCollisions(eng::CollisionTable& collide)
    requires(M == Mode::Grid)
  {
    collide.With<&Pig::Catch>();
    collide.With<&Pig::Bump>();
    collide.With<&Pig::Bitten>();
  }
  void Catch(Item&) { ++hits; }
  void Bump(Vehicle&) { ++hits; }
  void Bitten(WolfPart&) { ++hits; }
};

template <Mode M>
struct FightLoad {
  eng::HeadlessBackend backend;
  eng::World world{backend};
  eng::SpriteId strike = eng::kNoSprite;
  FightLoad() {
    const eng::SpriteId core = BoxSprite(world, "core", 24, 14);
    const eng::SpriteId limb = BoxSprite(world, "limb", 6, 12);
    const eng::SpriteId item = BoxSprite(world, "item", 10, 10);
    const eng::SpriteId car = BoxSprite(world, "car", 70, 30);
    strike = BoxSprite(world, "strike", 20, 14);
    eng::RandomGenerator& r = world.random();
    for (int w = 0; w < 40; ++w) {
      WolfCore& c = world.Create<WolfCore>(40 + r.Random(kWidth - 80), kGround - r.Random(200));
      c.sprite = core;
      c.speed = 1 + r.Random(2);
      c.direction = r.IRandom(1) ? 0 : 180;
      for (int p = 0; p < 11; ++p) {  // with the core, 12 parts
        WolfPart& part = world.Create<WolfPart>(c.x, c.y);
        part.core = c;
        part.sprite = limb;
        part.dx = r.RandomRange(-30, 30), part.dy = r.RandomRange(-40, 20);
      }
    }
    for (int i = 0; i < 30; ++i) {
      Thrown<M>& t = world.Create<Thrown<M>>(r.Random(kWidth), kGround - r.Random(300));
      t.sprite = item;
      t.speed = 4 + r.Random(4);
      t.direction = r.Random(180);
    }
    for (int i = 0; i < 10; ++i) {
      Car<M>& v = world.Create<Car<M>>(60 + r.Random(kWidth - 120), kGround - 30);
      v.sprite = car;
      v.speed = 2;
      v.direction = r.IRandom(1) ? 0 : 180;
    }
    Pig<M>& pig = world.Create<Pig<M>>(kWidth / 2, kGround - 40);
    pig.sprite = core;
    for (int i = 0; i < 20; ++i) MakeStrike(world.FrameCount() - i % 2);
  }
  void MakeStrike(long long born) {
    Strike<M>& s = world.Create<Strike<M>>(world.random().Random(kWidth), kGround - world.random().Random(200));
    s.sprite = strike;
    s.born = born;
  }
  void Frame() {
    // 20 strike boxes in every collision phase: ten run out and ten are made each frame, before
    // the step, so the pass over every pair after it sees the boxes the step's collisions saw.
    world.ForEach<Strike<M>>([&](Strike<M>& s) {
      if (world.FrameCount() - s.born >= 2) s.Destroy();
    });
    for (int i = world.Count<Strike<M>>(); i < 20; ++i) MakeStrike(world.FrameCount());
    world.Step();
    if constexpr (M == Mode::AllPairs) {
      auto hit = [](auto&, auto&) { ++Counted::hits; };
      AllPairs<Strike<M>, WolfPart>(world, hit);
      AllPairs<Thrown<M>, WolfPart>(world, hit);
      AllPairs<Thrown<M>, Vehicle>(world, hit);
      AllPairs<Car<M>, WolfPart>(world, hit);
      AllPairs<Pig<M>, Item>(world, hit);
      AllPairs<Pig<M>, Vehicle>(world, hit);
      AllPairs<Pig<M>, WolfPart>(world, hit);
    }
  }
};

// 40 jointed wolves of 12 parts, 30 items in flight, 10 vehicles, 20 strike boxes and the pig.
void BM_Fight(benchmark::State& state) { RunModes<FightLoad>(state, 0.1); }
BENCHMARK(BM_Fight)->Unit(benchmark::kMillisecond);

}  // namespace
