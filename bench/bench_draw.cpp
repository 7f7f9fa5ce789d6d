// Drawing cost of a busy frame: 500 sprites and 50 text lines through the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"

namespace {

void BM_DrawFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::SpriteRegistry sprites;
  sprites.LoadManifestText("wolf | - | 17 | 192 192 | 96 96 | box -40 -60 40 70 | 0.1 | -\n"
                           "item | - | 1 | 64 64 | 32 32 | none | 0 | -\n");
  eng::WindowOptions windowOptions;
  windowOptions.vsync = false;
  // Only the window and renderer are measured; the other parts stay empty.
  eng::SdlBackend backend(sprites, windowOptions, {}, nullptr, nullptr, nullptr, nullptr);
  if (!backend.Ok()) {
    state.SkipWithError("no renderer");
    return;
  }
  eng::Renderer& renderer = backend.renderer();
  const eng::SpriteId wolf = sprites.Find("wolf"), item = sprites.Find("item");
  std::string lines[50];
  for (int i = 0; i < 50; ++i) lines[i] = "Wolves left: " + std::to_string(i * 7);
  eng::TextDraw text;
  text.xscale = text.yscale = 0.4f;
  int frame = 0;
  for (auto _ : state) {
    renderer.BeginFrame({0, 0, 1280, 720}, {189, 228, 244});
    for (int i = 0; i < 500; ++i) {
      eng::SpriteDraw d;
      d.sprite = i % 5 == 0 ? wolf : item;
      d.frame = frame / 6 + i;
      d.x = static_cast<float>((i * 37) % 1280);
      d.y = static_cast<float>((i * 53) % 720);
      d.xscale = i % 2 ? -1.0f : 1.0f;
      d.angle = i % 7 == 0 ? static_cast<float>(i % 360) : 0.0f;
      d.alpha = i % 3 == 0 ? 0.7f : 1.0f;
      renderer.DrawSprite(d);
    }
    renderer.BeginScreenLayer(1280, 720);
    for (int i = 0; i < 50; ++i) renderer.DrawText(text, 20.0f + (i / 25) * 640, 10.0f + (i % 25) * 28, lines[i]);
    renderer.EndFrame();
    ++frame;
  }
}
// Google Benchmark reports the median of the repetitions as BM_DrawFrame_median.
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
