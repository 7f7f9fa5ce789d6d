// Drawing cost of a fight's frame, on the software renderer and, where a display is open, on GL.
// Goals: software under 16 ms a frame; GL (Mesa llvmpipe, a desktop without a GPU) under 5 ms
// wall and under 40 draw calls; resident memory in a fight under 150 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprites.h"
#include "fight_scene.h"
#include "rig_frames.h"

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessCpuMs() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(used.ru_utime) + ms(used.ru_stime);
}

// Every sprite of the manifest drawn once, as a session that visits every scene would.
void DrawEverySprite(eng::Renderer& r, const eng::SpriteRegistry& sprites) {
  r.BeginFrame({0, 0, 1280, 720}, {0, 0, 0});
  for (eng::SpriteId id = 0; id < sprites.Count(); ++id) {
    eng::SpriteDraw d;
    d.sprite = id;
    d.x = static_cast<float>(id % 1280);
    r.DrawSprite(d);
  }
  r.EndFrame();
}

// Ten rig wolves of mixed kinds as a headless fight drew them, recorded once for every run.
const std::vector<std::vector<eng::SpriteDraw>>& RigFrames() {
  static const auto frames = [] {
    auto recorded = bench::RecordRigFrames(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt", 10, 120);
#ifdef __GLIBC__
    malloc_trim(0);  // what the headless game freed is not the fight's memory
#endif
    return recorded;
  }();
  return frames;
}

void FightFrames(benchmark::State& state, const char* videoDriver, const char* renderDriver, double goalMs) {
  if (std::string(videoDriver) == "x11" && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under Xvfb for the GL figures)");
    return;
  }
  RigFrames();  // before the window: the recording boots a headless game
  setenv("SDL_VIDEODRIVER", videoDriver, 1);
  setenv("SDL_RENDER_DRIVER", renderDriver, 1);
  eng::SpriteRegistry sprites;
  sprites.LoadManifest(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  eng::WindowOptions window;
  window.vsync = false;
  // A busy X server can refuse a connection for a moment (EAGAIN); a failed run would end every
  // repetition after it.
  std::unique_ptr<eng::SdlBackend> backend;
  for (int attempt = 0; attempt < 5 && (!backend || !backend->Ok()); ++attempt) {
    if (attempt > 0) usleep(200 * 1000);
    backend = std::make_unique<eng::SdlBackend>(sprites, window, eng::RendererOptions{}, nullptr, nullptr, nullptr,
                                                nullptr);
  }
  auto* renderer = backend->Ok() ? dynamic_cast<eng::SdlRenderer*>(&backend->renderer()) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer->Handle(), &info) != 0 || std::string(info.name) != renderDriver) {
    state.SkipWithError((std::string("no ") + renderDriver + " renderer").c_str());
    return;
  }
  DrawEverySprite(*renderer, sprites);
  // Memory as the first window of the process finds it: each GL context made and ended in one
  // process leaves a little of Mesa behind, which a game with its one window never sees.
  static std::map<std::string, std::array<double, 2>> firstMegabytes;
  const bool first = !firstMegabytes.count(renderDriver);
  if (first) firstMegabytes[renderDriver][0] = ResidentMegabytes();
  // Into the fight: a new scene, after which the pages only the other scenes drew are freed.
  renderer->SceneChanged();
  const bench::FightScene fight(sprites, RigFrames());
  for (int i = 0; i < 90; ++i) {
    fight.Draw(*renderer, i);
    renderer->EndFrame();
  }
  // A picture of one frame, to compare before and after a change to the drawing.
  if (const char* shot = std::getenv("KELBRANT_DRAW_FIGHT_SHOT")) {
    fight.Draw(*renderer, 0);
    renderer->SaveScreenshot(std::string(shot) + "_" + renderDriver + ".png");
    renderer->EndFrame();
  }
  if (first) firstMegabytes[renderDriver][1] = ResidentMegabytes();
  int frame = 0;
  const double cpuBefore = ProcessCpuMs();
  for (auto _ : state) {
    fight.Draw(*renderer, frame++);
    renderer->EndFrame();
  }
  // GL on llvmpipe rasterises on worker threads: their time is the figure a loaded machine keeps.
  state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(std::max<int64_t>(frame, 1));
  state.counters["ms_goal"] = goalMs;
  state.counters["draw_calls"] = renderer->DrawCallsLastFrame();
  state.counters["draw_calls_goal"] = 40;
  state.counters["MB_every_sprite"] = firstMegabytes[renderDriver][0];
  state.counters["MB_in_fight"] = firstMegabytes[renderDriver][1];
  state.counters["MB_goal"] = 150;
  state.counters["pages"] = renderer->LivePages();
  std::size_t pieces = 0;
  for (const auto& rigFrame : RigFrames()) pieces += rigFrame.size();
  state.counters["rig_pieces"] = static_cast<double>(pieces) / static_cast<double>(std::max<std::size_t>(RigFrames().size(), 1));
}

void BM_FightFrameSoftware(benchmark::State& state) { FightFrames(state, "dummy", "software", 16); }
void BM_FightFrameGl(benchmark::State& state) { FightFrames(state, "x11", "opengl", 5); }

// Google Benchmark reports the median of the repetitions as ..._median; GL is timed by the wall.
BENCHMARK(BM_FightFrameSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FightFrameGl)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
