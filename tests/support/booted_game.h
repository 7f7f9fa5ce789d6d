#pragma once
#include <initializer_list>
#include <string>

#include "core/startup/config.h"
#include "support/game_sim.h"
#include "support/source_paths.h"

namespace booted {

// The game's own sprite manifest, for tests that look at which picture is shown.
inline void LoadSprites(sim::GameSim& sim) { sim.world().sprites().LoadManifest(test::AssetDir() + "/sprites.txt"); }

// Boots the game with `pads` plugged in from the start and moves on to `scene`.
inline Config& Boot(sim::GameSim& sim, const std::string& scene, std::initializer_list<int> pads = {},
                    const BuildSettings& build = {}) {
  for (int pad : pads) sim.ConnectPad(pad);
  sim.Step();  // the pads show in the first poll, before the game starts
  sim.Boot(build);
  sim.Step();
  if (sim.Scene() != scene) {
    eng::GotoScene(scene);
    sim.Step();
  }
  return *ConfigInstance();
}

}  // namespace booted
