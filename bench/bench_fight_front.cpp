// A fight frame's front end: the HUD with its count changing every 10 frames, three floating
// messages, a speech bubble, four balloons and a hand hint, on a fight scene of the booted game.
// Goals: the front end's own work (its handlers and draw calls, with no pixels drawn) under
// 0.05 ms a frame; with the real font on the software renderer, a text that does not change is
// not rendered again (renders a frame stay near the count's one change in 10 frames). Figures
// are this thread's CPU time, which other work on the machine does not inflate.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "combat/pig/kills.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "engine/sdl/sdl_renderer.h"
#include "frontend/chat_bubble.h"
#include "frontend/messages.h"
#include "frontend/tutorial_props.h"
#include "booted_fight.h"
#include "support/picture_game.h"
#include "thread_cpu.h"

namespace {

// The front end of one frame, made anew whenever a message or the bubble has gone.
struct FrontEnd {
  int frame = 0;
  void Keep(eng::World& world) {
    Player* pig = world.First<Player>();
    if (!pig) return;
    while (world.Count<PopMessage>() < 3) ShowMessage("+ 5s!");
    if (!world.Exists<ChatBubble>()) Chat(pig, "Bring it on!", 96)->duration = ChatBubble::kForever;
    for (int i = world.Count<Target>(); i < 4; ++i) eng::Create<Target>(pig->x - 300 + 150 * i, pig->y - 150);
    world.ForEach<Target>([](Target& t) { t.life = 0; });
    if (!world.Exists<TutorialThumb>()) eng::Create<TutorialThumb>(0, 0).state = kThumbTap;
    if (++frame % 10 == 0) AddKill();
  }
};

// Steps of a world with and without the front end; the difference is the front end's share.
template <class Game>
double FrameMs(Game& game, FrontEnd* front, int frames) {
  const double start = ThreadCpuMs();
  for (int i = 0; i < frames; ++i) {
    if (front) front->Keep(game.world());
    game.world().Step();
  }
  return (ThreadCpuMs() - start) / frames;
}

void BM_FightFrontOnSoftware(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelbrant_bench_front";
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder);
  if (!game.Ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  game.Step(6);
  game.world().GotoScene(kRoomGame);
  game.Step(40);
  auto& text = static_cast<eng::SdlRenderer&>(game.backend().renderer()).text();
  FrontEnd front;
  FrameMs(game, &front, 60);
  const int before = text.LinesRendered();
  int frames = 0;
  double with = 0;
  for (auto _ : state) {
    with += FrameMs(game, &front, 10);
    frames += 10;
  }
  const int renders = text.LinesRendered() - before;
  // The same fight without the front end, for the share it adds with pixels drawn.
  game.world().ForEach<PopMessage>([](PopMessage& m) { m.Destroy(); });
  game.world().ForEach<ChatBubble>([](ChatBubble& b) { b.Destroy(); });
  game.world().ForEach<Target>([](Target& t) { t.Destroy(); });
  game.world().ForEach<TutorialThumb>([](TutorialThumb& t) { t.Destroy(); });
  const double bare = FrameMs(game, nullptr, 100);
  state.counters["frame_ms"] = with * 10 / frames;
  state.counters["front_ms_with_pixels"] = with * 10 / frames - bare;
  state.counters["text_renders_per_frame"] = static_cast<double>(renders) / frames;
  state.counters["text_renders_goal"] = 0.2;
  std::filesystem::remove_all(folder);
}

// The front end's own work: the same frames on the headless renderer, which draws no pixels.
void BM_FightFrontHeadless(benchmark::State& state) {
  BootedFight game(std::string(KELBRANT_ASSET_DIR) + "/sprites.txt");
  game.Steps(40);
  const double bare = FrameMs(game, nullptr, 600);
  FrontEnd front;
  FrameMs(game, &front, 60);
  double with = 0;
  int frames = 0;
  for (auto _ : state) {
    with += FrameMs(game, &front, 10);
    frames += 10;
  }
  state.counters["frame_ms"] = with * 10 / frames;
  state.counters["bare_frame_ms"] = bare;
  state.counters["front_ms"] = with * 10 / frames - bare;
  state.counters["front_ms_goal"] = 0.05;
}

BENCHMARK(BM_FightFrontHeadless)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FightFrontOnSoftware)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
