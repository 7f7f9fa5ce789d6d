// A ball-game rally: a world step with two balls in play, both pigs striking every 4 frames
// (toward their ball when it is near), six wolves walking in and two rockets flying over with
// their riders. The pigs are kept from harm and the field is refilled, so every frame is a rally. Prints the median cost of a frame; the
// goal is under 0.15 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ballgame/ball.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "booted_fight.h"
#include "combat/pig/player.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/firework_buddy.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "engine/headless/headless_backend.h"

namespace {

constexpr int kWolves = 6, kRockets = 2;

class Rally {
 public:
  Rally() : fight_(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt") {
    ConfigInstance()->mode = kModeWolfball;
    fight_.world().GotoScene(kRoomVolleyBall);
    fight_.Steps(2);
    mode_ = fight_.world().First<BallMode>();
    BallConfigChange("balls", 1);
    StartWolfieBall();
    fight_.Steps(30);
  }
  void Frame() {
    eng::World& world = fight_.world();
    auto& script = static_cast<eng::HeadlessBackend&>(world.backend()).script();
    for (int k : {kKeys[0][0], kKeys[0][1], kKeys[1][0], kKeys[1][1]}) script.ReleaseKey(k);
    if (world.FrameCount() % 4 == 0) {
      for (int slot : {0, 1}) {
        Player* pig = BallSlotPig(*mode_, slot);
        if (!pig) continue;
        script.PressKey(kKeys[slot][TowardBall(*pig)]);
      }
    }
    world.ForEach<Player>([](Player& pig) { pig.canBeDamaged = true; pig.hp = 10; });
    Refill();
    world.Step();
  }
  int Balls() { return fight_.world().Count<Ball>(); }
  // Walking wolves: the rockets' riders are not among them.
  int Wolves() { return fight_.world().Count<EnemyWolf>() - fight_.world().Count<FireworkBuddy>(); }
  int Rockets() { return fight_.world().Count<Firework>(); }

 private:
  static constexpr int kKeys[2][2] = {{eng::key::Letter('A'), eng::key::Letter('D')}, {eng::key::Left, eng::key::Right}};

  // 0 for the left key, 1 for the right: toward the nearest ball.
  int TowardBall(const Player& pig) {
    const Ball* ball = fight_.world().Nearest<Ball>(pig.x, pig.y);
    return ball && ball->x < pig.x ? 0 : 1;
  }
  void Refill() {
    eng::World& world = fight_.world();
    if (mode_->gameOver) BallRestart();
    mode_->respawn = 0;
    while (world.Count<Ball>() < 2) BallModeServe(*mode_);
    for (int i = world.Count<Firework>(); i < kRockets; ++i) {
      eng::Create<Firework>(i % 2 ? world.SceneWidth() + 100 : -100, 0);
    }
    for (int i = Wolves(); i < kWolves; ++i) {
      eng::Create<EnemyWolf>(i % 2 ? -100 : world.SceneWidth() + 100, 0);
    }
    world.ForEach<EnemyWolf>([&world](EnemyWolf& wolf) {
      if (wolf.dead && (wolf.y > world.SceneHeight() + 100 || std::abs(wolf.x - 640) > 900)) wolf.Destroy();
    });
  }

  BootedFight fight_;
  BallMode* mode_ = nullptr;
};

void BM_BallRallyFrame(benchmark::State& state) {
  Rally rally;
  for (auto _ : state) rally.Frame();
  state.counters["balls"] = rally.Balls();
  state.counters["wolves"] = rally.Wolves();
  state.counters["rockets"] = rally.Rockets();
  state.SetLabel("goal: median under 0.15 ms");
}
BENCHMARK(BM_BallRallyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
