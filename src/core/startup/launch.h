#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"

// The game's start as players get it: the asset lists, the sounds (rendered in the background),
// the window and fonts, then the world in its splash scene, ready for its first frame. `mark`
// (may be empty) hears "manifests", "synthesis", "window", "renderer and fonts", "first scene".
// A seed from the system's entropy source: real runs differ, tests choose their own.
std::uint64_t EntropySeed();

class GameLaunch {
 public:
  // `input` replaces the player's devices (a test program plays a script through it).
  explicit GameLaunch(const eng::StepMark& mark = nullptr, std::unique_ptr<eng::InputSource> input = nullptr);

  bool Ok() const { return world_ != nullptr; }  // false: no window or no first scene, logged
  eng::World& world() { return *world_; }

 private:
  eng::Assets assets_;
  std::unique_ptr<eng::SdlBackend> backend_;
  std::unique_ptr<eng::World> world_;  // last, so it goes before the platform it runs on
};
