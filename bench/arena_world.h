#pragma once
// A bare arena over the game's assets, for the benchmarks that stage their own fight: one
// headless world as the current world, the globals reset, the particle systems made and the
// ground line set.
#include <memory>

#include "core/effects/particles.h"
#include "core/globals.h"
#include "engine/assets.h"
#include "engine/headless/headless_backend.h"
#include "engine/world.h"

class ArenaWorld {
 public:
  ArenaWorld() {
    assets_.Load(eng::DefaultAssetFolder());
    eng::WorldOptions options;
    options.assets = &assets_;
    world_ = std::make_unique<eng::World>(backend_, options);
    eng::SetCurrentWorld(world_.get());
    ResetGlobals();
    ParticlesInit();
    global.groundPos = 400;
    global.ground = 464;
  }
  ~ArenaWorld() { eng::SetCurrentWorld(nullptr); }
  ArenaWorld(const ArenaWorld&) = delete;
  ArenaWorld& operator=(const ArenaWorld&) = delete;

 protected:
  eng::HeadlessBackend backend_;
  eng::Assets assets_;
  std::unique_ptr<eng::World> world_;
};
