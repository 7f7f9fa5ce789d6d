// The waves of each level and mode against stored sequences: what the director asks the enemy
// factory for (frame, kind, x) over the warm-up and thirty table ticks, with a fixed seed, the
// pig kept alive and the field cleared every frame, so the sequences stand whatever the kinds'
// own objects do. After a deliberate change of the waves, rewrite them with
//   KELBRANT_REWRITE_WAVES=1 build/dev/tests/game_tests --gtest_filter='GoldenWaves*'
// and check the new files by hand before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "flow/wave_fixture.h"
#include "support/source_paths.h"

namespace {

struct WaveRun {
  const char* name;
  const char* level;
  const char* mode;
  double best;  // the kill best the director reads
};

const WaveRun kRuns[] = {
    {"forest_easy", kLevelForest, kModeClassic, 10},    {"forest_medium", kLevelForest, kModeClassic, 60},
    {"forest_1hp", kLevelForest, kModeOneHp, 10},       {"city_easy", kLevelCity, kModeClassic, 10},
    {"city_medium", kLevelCity, kModeClassic, 60},      {"city_1hp", kLevelCity, kModeOneHp, 10},
    {"ship_easy", kLevelPirateShip, kModeClassic, 10},  {"ship_medium", kLevelPirateShip, kModeClassic, 60},
    {"ship_1hp", kLevelPirateShip, kModeOneHp, 10},
};

constexpr int kTicks = 9 + 30;

std::string Written(const std::vector<SpawnRequest>& requests) {
  std::ostringstream out;
  for (const SpawnRequest& r : requests) out << r.frame << ' ' << r.kind << ' ' << r.x << '\n';
  return out.str();
}

std::vector<SpawnRequest> Recorded(const WaveRun& run) {
  sim::GameSim game(19);
  game.Boot();
  game.Step(32);
  global.best = run.best;
  std::vector<SpawnRequest> asked;
  SpawnRecordTo(&asked);
  waves::Enter(game, run.mode, run.level);
  const long long start = game.world().FrameCount();
  const SpawnControl& director = *game.First<SpawnControl>();
  int ticks = 0, last = director.timer[director.alarmIndex];
  for (int frame = 0; frame < 60000 && ticks < kTicks; ++frame) {
    game.First<Player>()->canBeDamaged = false;
    game.Step();
    waves::ClearField(game.world());
    const int now = director.timer[director.alarmIndex];
    if (now > last) ++ticks;
    last = now;
  }
  SpawnRecordTo(nullptr);
  EXPECT_EQ(ticks, kTicks) << run.name;
  for (SpawnRequest& r : asked) r.frame -= start;
  return asked;
}

class GoldenWaves : public ::testing::TestWithParam<WaveRun> {};

TEST_P(GoldenWaves, TheDirectorAsksForTheStoredSequence) {
  const WaveRun& run = GetParam();
  const std::string path = test::SourceDir() + "/tests/flow/waves/" + run.name + ".txt";
  const std::string now = Written(Recorded(run));
  ASSERT_FALSE(now.empty()) << run.name << ": the director asked for nothing";
  if (std::getenv("KELBRANT_REWRITE_WAVES")) {
    std::ofstream(path) << now;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream file(path);
  ASSERT_TRUE(file) << "no stored sequence at " << path;
  std::stringstream stored;
  stored << file.rdbuf();
  EXPECT_EQ(now, stored.str()) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenWaves, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
