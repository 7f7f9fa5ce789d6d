// Whole fights as a player runs them: from the menu's choice through the waves from both edges
// and the pig's death to the game-over screen and out by Escape; and long fights per level
// under the sanitizers with the instance count bounded.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "engine/keys.h"
#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "flow/wave_fixture.h"
#include "frontend/game_over_menu.h"
#include "support/booted_game.h"
#include "support/nearest_wolf.h"

namespace {

struct FightRun {
  const char* name;
  const char* level;
  const char* mode;
  bool wolvesKill;  // the level's wolves are built and bring the pig down themselves
};

const FightRun kFights[] = {
    {"forest_classic", kLevelForest, kModeClassic, true}, {"forest_1hp", kLevelForest, kModeOneHp, true},
    {"city_classic", kLevelCity, kModeClassic, false},    {"city_1hp", kLevelCity, kModeOneHp, false},
    {"ship_classic", kLevelPirateShip, kModeClassic, false}, {"ship_1hp", kLevelPirateShip, kModeOneHp, false},
};

void Tap(sim::GameSim& game, int key) {
  game.Press(key);
  game.Step();
  game.Release(key);
  game.Step();
}

// Two frames of a fight in which the pig cannot fall and strikes at the nearest living wolf.
void StrikeNearest(sim::GameSim& game, Player& pig) {
  pig.canBeDamaged = false;
  const int key = scripted::KeyTowardNearestWolf(game.world(), pig);
  if (key == eng::key::None) {
    game.Step(2);
    return;
  }
  Tap(game, key);
}

class WholeFight : public ::testing::TestWithParam<FightRun> {};

TEST_P(WholeFight, FromTheMenuThroughBothEdgesAndTheDeathOutByEscape) {
  const FightRun& run = GetParam();
  sim::GameSim game(7);
  game.Boot();
  booted::LoadSprites(game);
  ASSERT_GE(game.StepUntilScene(kRoomStart, 400), 0);
  game.Step(6);
  Config& config = *ConfigInstance();
  config.showTutorial = false;
  config.level = run.level;
  std::vector<SpawnRequest> asked;
  SpawnRecordTo(&asked);
  GameRoomShow(run.mode);
  game.Step();
  ASSERT_EQ(game.Scene(), kRoomGame);
  Player* pig = game.First<Player>();
  ASSERT_NE(pig, nullptr);
  EXPECT_EQ(pig->maxHp, run.mode == std::string(kModeOneHp) ? 1 : 10);
  const double w = game.world().SceneWidth();
  bool left = false, right = false;
  for (int frame = 0; frame < 6000 && !(left && right); frame += 2) {
    StrikeNearest(game, *pig);
    for (const SpawnRequest& r : asked) {
      left = left || r.x < 0;
      right = right || r.x > w;
    }
  }
  SpawnRecordTo(nullptr);
  EXPECT_TRUE(left && right) << run.name << ": waves from both edges";
  if (run.wolvesKill) {
    pig->canBeDamaged = true;
    for (int frame = 0; frame < 20000 && !pig->dead; ++frame) game.Step();
    EXPECT_TRUE(pig->dead) << run.name << ": the wolves bring the pig down";
  } else {
    PlayerDies(*pig);
  }
  game.Step(30);
  EXPECT_TRUE(GameStateIs(kStateOver)) << run.name;
  EXPECT_EQ(game.Count<GameOverMenu>(), 1) << run.name;
  Tap(game, eng::key::Escape);
  game.Step(2);
  EXPECT_EQ(game.Scene(), kRoomStart) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeFight, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.name); });

// Thousands of frames of waves with a pig that cannot fall, striking at the nearest wolf.
TEST(WaveSoak, LongFightsOnEveryLevelKeepTheRoomBounded) {
  for (const char* level : {kLevelForest, kLevelCity, kLevelPirateShip}) {
    sim::GameSim game(3);
    game.Boot();
    booted::LoadSprites(game);
    waves::Enter(game, kModeClassic, level);
    int most = 0;
    for (int frame = 0; frame < 9000; frame += 2) {
      Player* pig = game.First<Player>();
      ASSERT_NE(pig, nullptr);
      StrikeNearest(game, *pig);
      most = std::max(most, game.Count<eng::Instance>());
    }
    const SpawnControl& director = *game.First<SpawnControl>();
    EXPECT_GT(director.spawns, 40) << level << ": the waves went on";
    EXPECT_LT(most, 600) << level;
    EXPECT_FALSE(game.First<Player>()->dead) << level;
  }
}

}  // namespace
