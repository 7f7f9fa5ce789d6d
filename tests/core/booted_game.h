#pragma once
#include <initializer_list>
#include <string>

#include "core/config.h"
#include "support/game_sim.h"

namespace booted {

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
