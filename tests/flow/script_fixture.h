#pragma once
// A scripted fight whose queue the test builds, with every request to the enemy factory
// recorded and the frames of its execute entries marked beside them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/wolves/enemy.h"
#include "core/helpers/run_timer.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"
#include "flow/spawner.h"
#include "flow/wave_fixture.h"
#include "support/game_sim.h"

namespace script {

inline constexpr char kMark[] = "mark";

class ScriptTest : public ::testing::Test {
 protected:
  // A run of the mode on the level; its own queue and stopwatch stand as the game built them.
  Spawner& Run(const std::string& mode, const std::string& level, bool dev = false) {
    if (game.Scene().empty()) {
      game.Boot();
      game.Step(32);
    }
    ConfigInstance()->dev = dev;
    waves::Enter(game, mode, level);
    SpawnRecordTo(&asked);
    return *game.First<Spawner>();
  }
  // A fresh, empty queue in a time-attack fight on the forest, the field clear.
  Spawner& EmptyQueue() {
    if (!game.First<Spawner>()) Run(kModeTimeAttack, kLevelForest);
    game.world().ForEach<Spawner>([](Spawner& s) { s.Destroy(); });
    game.world().ForEach<Timer>([](Timer& t) { t.Destroy(); });
    game.world().ForEach<Enemy>([](Enemy& e) { e.Destroy(); });
    game.Step();
    asked.clear();
    return eng::Create<Spawner>(0, 0);
  }
  void TearDown() override { SpawnRecordTo(nullptr); }

  // An execute entry that marks its frame among the requests.
  SpawnCall Mark() {
    return [this](Spawner&, int) {
      asked.push_back({game.world().FrameCount(), kMark, 0});
      return false;
    };
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const SpawnRequest& r : asked) kinds.push_back(r.kind);
    return kinds;
  }
  double Width() { return game.world().SceneWidth(); }

  sim::GameSim game;
  std::vector<SpawnRequest> asked;
};

}  // namespace script
