// The outfit carousel of the main menu: making it (fifteen pigs dressed, their panels) and one
// frame of the start scene while the ring turns, in the headless world (no pixels are drawn).
// Goals: creation median under 5 ms, a turning frame under 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "booted_fight.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/game_control.h"
#include "frontend/menus.h"
#include "frontend/skin_select.h"

namespace {

// The booted game on its start scene with the first menu gone, so only the carousel is measured.
struct StartScene {
  StartScene() : game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt") {
    game.world().GotoScene(kRoomStart);
    game.Steps(8);
    MenuHideAll();
    InterfaceClear();
    game.Steps(1);
  }
  BootedFight game;
};

void BM_CarouselCreation(benchmark::State& state) {
  StartScene start;
  for (auto _ : state) {
    state.PauseTiming();
    eng::ForEach<SkinSelect>([](SkinSelect& ring) { ring.Destroy(); });
    InterfaceClear();
    start.game.Steps(1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(&eng::Create<SkinSelect>(0, 0));
  }
  state.SetLabel("fifteen pigs dressed with their panels; goal: median under 5 ms");
}
BENCHMARK(BM_CarouselCreation)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TurningRingFrame(benchmark::State& state) {
  StartScene start;
  SkinSelect& ring = eng::Create<SkinSelect>(0, 0);
  start.game.Steps(40);
  int frame = 0;
  for (auto _ : state) {
    // Half a slot on every frame: the pigs slide, wrap round and the centre changes hands.
    if (++frame % 30 == 0) {
      state.PauseTiming();
      for (const eng::Ref<Player>& pig : ring.items)
        if (pig) pig->x -= 160;
      state.ResumeTiming();
    }
    for (const eng::Ref<Player>& pig : ring.items)
      if (pig) pig->position += 0.5;
    start.game.world().Step();
  }
  state.SetLabel("the start scene's frame with the ring turning; goal: median under 0.1 ms");
}
BENCHMARK(BM_TurningRingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
