// The user-content folders at start-up: the folder check and the listing over 500 background
// folders, half of them complete. It runs before the first frame. Goal: median under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "booted_fight.h"
#include "core/startup/services.h"
#include "frontend/user_content.h"

namespace {

constexpr int kFolders = 500;

void MakeBackgrounds(const std::filesystem::path& root) {
  for (int i = 0; i < kFolders; ++i) {
    const std::filesystem::path folder = root / "content" / "local" / "backgrounds" / ("bg" + std::to_string(i));
    std::filesystem::create_directories(folder);
    // Every other folder lacks its middle layer.
    for (const char* file : {"cfg.ini", "back.png", "middle.png", "front.png"}) {
      if (i % 2 == 1 && std::string(file) == "middle.png") continue;
      std::ofstream(folder / file) << "x";
    }
  }
}

void BM_UserContentCreation(benchmark::State& state) {
  BootedFight game;
  MakeBackgrounds(GameSaveFolder().Root());
  std::size_t listed = 0;
  for (auto _ : state) {
    UserContent& content = eng::Create<UserContent>(0, 0);
    listed = content.backgrounds ? content.backgrounds->size() : 0;
    state.PauseTiming();
    content.Destroy();
    game.world().Step();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(listed) + " of " + std::to_string(kFolders) + " listed; goal: median under 20 ms");
}
BENCHMARK(BM_UserContentCreation)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
