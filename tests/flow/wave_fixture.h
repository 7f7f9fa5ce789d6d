#pragma once
// A fight whose wave director the test drives by hand: its own ticks silenced, the field clear,
// and every request to the enemy factory recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/wolves/enemy.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_control.h"
#include "flow/spawn_sides.h"
#include "support/booted_game.h"
#include "support/game_sim.h"

namespace waves {

// The next roll 0..n of the roller's own generator (the director's, the queue's) comes out as
// `value`.
template <class Roller>
void PinNextRoll(Roller& roller, int n, int value) {
  for (std::uint64_t seed = 1;; ++seed) {
    eng::RandomGenerator probe(seed);
    if (probe.IRandom(n) == value) {
      roller.rolls.Seed(seed);
      return;
    }
  }
}

// Boots to the start scene and enters a fight of the mode on the level, the tutorial off
// unless asked for.
// Entered again, the same game goes back through the start scene.
inline Config& Enter(sim::GameSim& game, const std::string& mode, const std::string& level, bool tutorial = false,
                     const BuildSettings& build = {}) {
  if (game.Scene().empty()) {
    game.Boot(build);
    game.Step(32);
  }
  eng::GotoScene(kRoomStart);
  game.Step(6);
  Config& config = *ConfigInstance();
  config.mode = mode;
  config.level = level;
  config.showTutorial = tutorial;
  eng::GotoScene(kRoomGame);
  game.Step();
  return config;
}

class WaveTest : public ::testing::Test {
 protected:
  SpawnControl& Director(const std::string& level, const std::string& mode = kModeClassic) {
    Enter(game, mode, level);
    booted::StopWaves(game);
    ClearField();
    SpawnRecordTo(&asked);
    return *game.First<SpawnControl>();
  }
  void TearDown() override { SpawnRecordTo(nullptr); }

  void ClearField() {
    game.world().ForEach<Enemy>([](Enemy& enemy) { enemy.Destroy(); });
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const SpawnRequest& r : asked) kinds.push_back(r.kind);
    return kinds;
  }
  // The director's next roll of 0..n comes out as `value`.
  static void PinNextRoll(SpawnControl& director, int n, int value) { waves::PinNextRoll(director, n, value); }
  double Width() { return game.world().SceneWidth(); }

  sim::GameSim game;
  std::vector<SpawnRequest> asked;
};

}  // namespace waves
