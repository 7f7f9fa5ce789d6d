// A ten-item menu screen's frame: layout, keys, each item's measure (cached after its first
// frame) and drawing, into the headless renderer, so no pixel work is timed.
// Goal: median under 0.05 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/world.h"
#include "frontend/menu_image_select.h"
#include "frontend/menus.h"

namespace {

class BenchScreen : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SettingsMenu; }
};

void BM_TenItemScreenFrame(benchmark::State& state) {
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
  for (int i = 0; i < 20; ++i) world->Step();
  int frame = 0;
  for (auto _ : state) {
    // A key every few frames, as a player moving down the list.
    if (++frame % 8 == 0) backend.script().PressKey(eng::key::Down);
    if (frame % 8 == 1) backend.script().ReleaseKey(eng::key::Down);
    world->Step();
  }
  state.SetLabel("10 items, text measured once per text and font; goal: median under 0.05 ms");
  world.reset();
  eng::SetCurrentWorld(nullptr);
  eng::SetLogSink(previous);
  ResetServices();
}
BENCHMARK(BM_TenItemScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
