#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "flow/spawn_control.h"
#include "support/game_sim.h"
#include "support/source_paths.h"

namespace booted {

// The game's own sprite manifest, for tests that look at which picture is shown.
inline void LoadSprites(sim::GameSim& sim) { sim.world().sprites().LoadManifest(test::AssetDir() + "/sprites.txt"); }

// Boots the game with `pads` plugged in from the start and moves on to `scene` (not a fight:
// fights go through EnterFight).
inline Config& Boot(sim::GameSim& sim, const std::string& scene, std::initializer_list<int> pads = {},
                    const BuildSettings& build = {}) {
  for (int pad : pads) sim.ConnectPad(pad);
  sim.Boot(build);
  sim.Step();
  if (sim.Scene() != scene) {
    eng::GotoScene(scene);
    sim.Step();
  }
  return *ConfigInstance();
}

// Lets the camera ease in from the menus' zoom, so the view stands still.
inline void SettleCamera(sim::GameSim& sim) {
  for (int i = 0; i < 30; ++i) {
    const Camera* camera = sim.First<Camera>();
    if (!camera || camera->zoom == camera->zoomTarget) break;
    sim.Step();
  }
}

// Boots the game as players get it (the splash, the loading screen and its click where it asks
// for one, the first menu) with the chosen pads plugged in, then starts a fight in the chosen (or
// configured) mode and level and lets the camera ease in
// from the menus' zoom. Its pig, or null (a failure is recorded).
// What a fight is started with; an empty mode or level keeps the configured one.
struct FightChoice {
  BuildSettings build;
  std::string mode, level;
  std::vector<int> pads;
};

inline Player* EnterFight(sim::GameSim& sim, const FightChoice& choice) {
  for (int pad : choice.pads) sim.ConnectPad(pad);
  sim.Boot(choice.build);
  if (sim.StepUntilScene(kRoomStart, 300) < 0) {
    // A browser build's loading screen waits for a click.
    sim.PressMouse(eng::MouseButton::Left);
    sim.Step();
    sim.ReleaseMouse(eng::MouseButton::Left);
  }
  if (sim.StepUntilScene(kRoomStart, 100) < 0) {
    ADD_FAILURE() << "the menus never opened";
    return nullptr;
  }
  sim.Step(6);  // the first menu opens
  Config& config = *ConfigInstance();
  if (!choice.mode.empty()) config.mode = choice.mode;
  if (!choice.level.empty()) config.level = choice.level;
  eng::GotoScene(kRoomGame);
  sim.Step();
  SettleCamera(sim);
  Player* pig = sim.First<Player>();
  if (sim.Scene() != kRoomGame || !pig) ADD_FAILURE() << "no fight with a pig";
  return pig;
}

// Silences the fight's wave director until something starts its tick again (a revive): only
// the wolves a test makes come.
inline void StopWaves(sim::GameSim& sim) {
  sim.world().ForEach<SpawnControl>([](SpawnControl& director) {
    for (int tick : {SpawnControl::kTimerTutorialStep, SpawnControl::kTimerForestTick, SpawnControl::kTimerCityTick,
                     SpawnControl::kTimerShipTick})
      director.timer[tick] = -1;
  });
}

inline Player* EnterFight(sim::GameSim& sim, const BuildSettings& build = {}) {
  return EnterFight(sim, FightChoice{build, "", "", {}});
}

}  // namespace booted

namespace test {

// A test that starts inside a fight (booted::EnterFight with the default edition).
class FightTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(booted::EnterFight(sim), nullptr); }
  Player& pig() { return *sim.First<Player>(); }

  sim::GameSim sim;
};

}  // namespace test
