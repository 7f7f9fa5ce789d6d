// A ten-item menu screen's frame (layout, keys, each item's measure and drawing) against the
// same start scene without the screen.
// Goal: the screen's own work (its handlers and draw calls, no pixels drawn, on the headless
// renderer) under 0.05 ms a frame. With the real font on the software renderer the figure with
// pixels and the text lines rendered a frame are printed beside it: a text that does not change
// is not rendered again, so that count stays near 0. Figures are this thread's CPU time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/world.h"
#include "frontend/menu_image_select.h"
#include "frontend/menus.h"
#include "support/picture_game.h"
#include "thread_cpu.h"

namespace {

class BenchScreen : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SettingsMenu; }
};

// Eight text rows (every other one with an option), a picture selector and a back item.
void OpenScreen(eng::World& world) {
  MenuHideAll();
  BenchScreen& screen = eng::Create<BenchScreen>(0, 0);
  for (int i = 0; i < 8; ++i) {
    MenuItem& item = MenuItemAdd(screen, "row" + std::to_string(i), "Row number " + std::to_string(i), 0.6);
    if (i % 2) item.options = std::vector<std::string>{"off", "on"};
  }
  MenuImageSelect& selector = MenuImageSelectAdd(screen, "levelSelect", eng::kNoSprite);
  for (const char* id : {"forest", "city", "ship"}) MenuItemAddOption(selector, MenuCreateSimpleOption(id, id, id));
  MenuAddBackButton(screen);
  screen.LiveItems()[0]->active = true;
  screen.ItemsDone();
  for (int i = 0; i < 20; ++i) world.Step();
}

// Frames of the world with a player moving down the list: a key every 8 frames.
struct KeyedFrames {
  eng::HeadlessInput& input;
  int frame = 0;
  double Ms(eng::World& world, int frames) {
    const double start = ThreadCpuMs();
    for (int i = 0; i < frames; ++i) {
      if (++frame % 8 == 0) input.PressKey(eng::key::Down);
      if (frame % 8 == 1) input.ReleaseKey(eng::key::Down);
      world.Step();
    }
    return (ThreadCpuMs() - start) / frames;
  }
};

void BM_TenItemScreenHeadless(benchmark::State& state) {
  const eng::LogSink previous = eng::SetLogSink([](std::string_view) {});
  ResetGlobals();
  ResetServices();
  eng::HeadlessBackend backend;
  auto world = std::make_unique<eng::World>(backend, eng::WorldOptions{});
  eng::SetCurrentWorld(world.get());
  RegisterScenes(*world);
  world->StartScene(kRoomSplash);
  world->GotoScene(kRoomStart);
  for (int i = 0; i < 8; ++i) world->Step();
  MenuHideAll();
  KeyedFrames frames{backend.script()};
  const double bare = frames.Ms(*world, 600);
  OpenScreen(*world);
  double with = 0;
  int count = 0;
  for (auto _ : state) {
    with += frames.Ms(*world, 10);
    count += 10;
  }
  state.counters["frame_ms"] = with * 10 / count;
  state.counters["bare_frame_ms"] = bare;
  state.counters["screen_ms"] = with * 10 / count - bare;
  state.counters["screen_ms_goal"] = 0.05;
  world.reset();
  eng::SetCurrentWorld(nullptr);
  eng::SetLogSink(previous);
  ResetServices();
}

void BM_TenItemScreenOnSoftware(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelbrant_bench_menu";
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder);
  if (!game.Ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  game.Step(8);
  MenuHideAll();
  KeyedFrames frames{static_cast<eng::HeadlessInput&>(game.backend().input())};
  frames.Ms(game.world(), 60);  // the scene's pictures reach the renderer's atlas first
  const double bare = frames.Ms(game.world(), 120);
  OpenScreen(game.world());
  auto& text = static_cast<eng::SdlRenderer&>(game.backend().renderer()).text();
  const int before = text.LinesRendered();
  double with = 0;
  int count = 0;
  for (auto _ : state) {
    with += frames.Ms(game.world(), 10);
    count += 10;
  }
  state.counters["frame_ms"] = with * 10 / count;
  state.counters["screen_ms_with_pixels"] = with * 10 / count - bare;
  state.counters["text_renders_per_frame"] = static_cast<double>(text.LinesRendered() - before) / count;
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_TenItemScreenHeadless)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TenItemScreenOnSoftware)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
