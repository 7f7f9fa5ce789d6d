#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/effects/particles.h"
#include "core/globals.h"
#include "engine/particles/particle_world.h"
#include "support/game_sim.h"
#include "support/source_paths.h"

namespace test {

// A game world with the game's sprite manifest and the shared particle systems made, but no
// scene or start-up objects: tests create what they need.
class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    sim.world().sprites().LoadManifest(AssetDir() + "/sprites.txt");
    ParticlesInit();
  }

  eng::ParticleSystem& System(int system) { return *sim.world().particles().System(system); }
  eng::ParticleType& Type(int type) { return *sim.world().particles().Type(type); }
  int Live(int system) { return System(system).Count(); }

  // The starting directions of the particles of a system, oldest first.
  std::vector<double> Directions(int system) {
    std::vector<double> out;
    for (const eng::Particle& p : System(system).particles()) out.push_back(p.direction.base);
    return out;
  }

  sim::GameSim sim;
};

}  // namespace test
