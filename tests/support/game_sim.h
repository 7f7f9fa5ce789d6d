#pragma once
// Header only: the engine tests share tests/support but do not link the game.
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/startup/build_settings.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "core/state_hash.h"
#include "engine/bridges/fake_steam.h"
#include "support/sim.h"

namespace sim {

// A Sim that runs the game: fresh globals and services and every scene registered. Set the
// OS, the window or Steam through the backend and `steam` first, then Boot enters the first
// scene with the given build settings.
class GameSim : public Sim {
 public:
  explicit GameSim(std::uint64_t seed = 1) : Sim(seed) { Prepare(); }
  // A restart over the files an earlier run left in `saveFolder`.
  GameSim(std::uint64_t seed, std::string saveFolder) : Sim(seed, std::move(saveFolder)) { Prepare(); }
  ~GameSim() { ResetServices(); }

  void Boot(const BuildSettings& build = {}) {
    Services().build = build;
    world().StartScene(kRoomSplash);
  }

  // The scriptable Steam in place of the absent one; call before Boot.
  eng::FakeSteam& UseFakeSteam() {
    auto owned = std::make_unique<eng::FakeSteam>();
    eng::FakeSteam& fake = *owned;
    world().services().SetSteam(std::move(owned));
    return fake;
  }

  // Steps until the scene is `name`; the frame count when it was entered, or -1 when it was
  // not within `maxFrames`.
  long long StepUntilScene(const std::string& name, int maxFrames) {
    for (int i = 0; i < maxFrames && Scene() != name; ++i) Step();
    return Scene() == name ? world().FrameCount() : -1;
  }

  std::string Scene() {
    const eng::Scene* scene = world().CurrentScene();
    return scene ? scene->name : "";
  }

 private:
  void Prepare() {
    ResetGlobals();
    ResetServices();
    RegisterScenes(world());
    HookStateHash(KindStateHash, GlobalsStateHash);
  }
};

inline BuildSettings Edition(const std::string& release) {
  BuildSettings b;
  b.release = release;
  return b;
}

// The same edition built for a web page.
inline BuildSettings WebEdition(const std::string& release) {
  BuildSettings b = Edition(release);
  b.web = true;
  return b;
}

}  // namespace sim
