// A start-scene frame with a full leaderboard panel (ten rows, tabs, filter, greeting) and the
// achievement bar showing a tooltip, against the same scene without them.
// Goal: the panels' own work (their handlers and draw calls, no pixels drawn, on the headless
// renderer) under 0.1 ms a frame. With the real font on the software renderer the figure with
// pixels and the text lines rendered a frame are printed beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/bridges/fake_steam.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/world.h"
#include "engine/world_services.h"
#include "progress/achievement_widgets.h"
#include "progress/leaderboards.h"
#include "progress/stats_manager.h"
#include "support/picture_game.h"

namespace {

constexpr eng::SteamId kMe = 76561198000000007ull;

// The 25 rows have ids 1001 to 1025, so none belongs to kMe and the user holds no place on the
// board. Scores fall as ranks rise, from 8999 at rank 1 to 8975 at rank 25.
std::unique_ptr<eng::FakeSteam> ReadySteam() {
  auto steam = std::make_unique<eng::FakeSteam>();
  steam->SetReady(true, true);
  steam->SetUser(kMe, "Hamhock");
  std::vector<eng::LeaderboardEntry> rows;
  for (int i = 1; i <= 25; ++i) rows.push_back({i, "player number " + std::to_string(i), 9000.0 - i, 1000u + i});
  steam->SetLeaderboard("lead_forest_201901", rows);
  return steam;
}

BuildSettings SteamEdition() {
  BuildSettings build;
  build.release = "steam";
  return build;
}

// Opens the panel and the bar and puts the pointer over the bar's last icon.
template <class PointerTo>
void OpenPanels(eng::World& world, PointerTo pointTo) {
  ConfigInstance()->leadFilter = "top 10";
  ShowLeaderboard("lead_forest_201901");
  ShowAchievements();
  // The icon's position is read only after these 60 steps, so the pointer aims at where the bar
  // stands by then. With no bar or no icons the pointer is left alone and nothing fails here; the
  // tooltip_shown counter is what tells.
  for (int i = 0; i < 60; ++i) world.Step();
  if (const WidgetAchievementBar* bar = world.First<WidgetAchievementBar>())
    if (!bar->Icons().empty()) pointTo(bar->Icons().back()->x, bar->Icons().back()->y);
  for (int i = 0; i < 5; ++i) world.Step();
}

// One pair of clock reads spans the whole batch, so the result is a mean in wall time and a single
// slow frame is spread over it. The frame count must not be zero.
double FrameMs(eng::World& world, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) world.Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

bool Hovering(eng::World& world) {
  bool any = false;
  world.ForEach<AchievementItem>([&any](AchievementItem& icon) { any = any || icon.hovered; });
  return any;
}

// The log sink, globals, services and current world are shared by the whole process, and this body
// runs again for each repetition, so it sets them up afresh and puts the sink back at the end.
void BM_PanelsHeadless(benchmark::State& state) {
  const eng::LogSink previous = eng::SetLogSink([](std::string_view) {});
  const std::filesystem::path folder = std::filesystem::current_path() / "kelbrant_bench_panels";
  std::filesystem::create_directories(folder);
  ResetGlobals();
  ResetServices();
  Services().build = SteamEdition();
  eng::HeadlessBackend backend;
  eng::WorldOptions options;
  options.saveFolder = folder.string();
  auto world = std::make_unique<eng::World>(backend, options);
  eng::SetCurrentWorld(world.get());
  world->services().SetSteam(ReadySteam());
  RegisterScenes(*world);
  world->StartScene(kRoomSplash);
  for (int i = 0; i < 32; ++i) world->Step();
  world->GotoScene(kRoomStart);
  for (int i = 0; i < 20; ++i) world->Step();
  // The baseline has to be taken before the panels open, since nothing closes them again.
  const double bare = FrameMs(*world, 600);
  OpenPanels(*world, [&](double x, double y) {
    const eng::View& view = world->view();
    // Icons lie in world coordinates and the pointer in the view's: with the view at x 100, an
    // icon at 900 is pointed at with 800.
    backend.script().MoveMouse(static_cast<float>(x - view.x), static_cast<float>(y - view.y));
  });
  double with = 0;
  int frames = 0;
  for (auto _ : state) {
    with += FrameMs(*world, 10);
    frames += 10;
  }
  // Each pass adds the mean of ten frames, so 200 passes make 2000 frames and the sum times 10
  // over 2000 is the mean of those means.
  state.counters["frame_ms"] = with * 10 / frames;
  state.counters["bare_frame_ms"] = bare;
  state.counters["panels_ms"] = with * 10 / frames - bare;
  state.counters["panels_ms_goal"] = 0.1;
  state.counters["tooltip_shown"] = Hovering(*world) ? 1 : 0;
  // The world goes while it is still the current one and while the backend it refers to is alive;
  // the save folder is removed last.
  world.reset();
  eng::SetCurrentWorld(nullptr);
  eng::SetLogSink(previous);
  ResetServices();
  std::filesystem::remove_all(folder);
}

void BM_PanelsOnSoftware(benchmark::State& state) {
  // SDL reads the driver's name when its video starts, so this must come before the game is made;
  // no window is opened.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelbrant_bench_panels_sw";
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder, SteamEdition(), ReadySteam());
  if (!game.Ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::World& world = game.world();
  game.Step(20);
  const double bare = FrameMs(world, 60);
  auto& mouse = static_cast<eng::HeadlessInput&>(game.backend().input());
  OpenPanels(world, [&](double x, double y) {
    // The window shows the view scaled: a first move measures the scale.
    const eng::View& view = world.view();
    // The step lets the world take in the move before its mouse position is read. If the pointer
    // at 100 reads as 200 from the view's edge, the scale is 2, and an icon 600 from that edge
    // needs the pointer at 300.
    mouse.MoveMouse(100, 100);
    world.Step();
    const double sx = (world.input().MouseX() - view.x) / 100, sy = (world.input().MouseY() - view.y) / 100;
    mouse.MoveMouse(static_cast<float>((x - view.x) / sx), static_cast<float>((y - view.y) / sy));
  });
  auto& text = static_cast<eng::SdlRenderer&>(game.backend().renderer()).text();
  // Counted from here, after the panels have settled, so the first rendering of their texts stays
  // out of the figure.
  const int before = text.LinesRendered();
  double with = 0;
  int frames = 0;
  for (auto _ : state) {
    with += FrameMs(world, 10);
    frames += 10;
  }
  state.counters["frame_ms"] = with * 10 / frames;
  state.counters["panels_ms_with_pixels"] = with * 10 / frames - bare;
  state.counters["text_renders_per_frame"] = static_cast<double>(text.LinesRendered() - before) / frames;
  state.counters["tooltip_shown"] = Hovering(world) ? 1 : 0;
  std::filesystem::remove_all(folder);
}

// An iteration steps ten frames, so the library's own time column is for ten; frame_ms is the
// figure for one.
BENCHMARK(BM_PanelsHeadless)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanelsOnSoftware)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
