#include "core/startup/scenes.h"

#include <string>

#include "core/startup/game_control.h"
#include "core/startup/edition.h"
#include "engine/game_api.h"
#include "frontend/loading_axes.h"
#include "frontend/workshop.h"

namespace {
// Which ad-break text the pause shows; nothing draws it yet.
int g_adBreakText = 0;
}  // namespace

void RegisterScenes(eng::World& world) {
  auto add = [&world](const char* name, std::function<void(eng::World&)> create = nullptr) {
    eng::Scene scene;
    scene.name = name;
    scene.create = std::move(create);
    world.AddScene(std::move(scene));
  };
  // The controller lives for the whole run; a restarted splash keeps it (and its Config and Camera).
  add(kRoomSplash, [](eng::World& w) {
    if (!w.Exists<GameControl>()) w.Create<GameControl>(0, 0);
  });
  add(kRoomStart);
  add(kRoomGame);
  add(kRoomVolleyBall);
  add(kRoomMiniGame);
  add(kRoomConfig);
  add(kRoomExit, [](eng::World& w) { w.Create<LoadingAxes>(w.SceneWidth() / 2, w.SceneHeight() * 0.8); });
  add(kRoomPopup, [](eng::World&) { g_adBreakText = static_cast<int>(eng::IRandom(2)); });
  // Its Enter publishes a public item under the player's account: a developer's tool only.
  add(kRoomWorkshop, [](eng::World& w) {
    if (IsDevMode()) w.Create<WorkShop>(0, 0);
  });
}

std::string_view SceneName() {
  const eng::World* world = eng::CurrentWorld();
  const eng::Scene* scene = world ? world->CurrentScene() : nullptr;
  return scene ? std::string_view(scene->name) : std::string_view();
}

bool SceneIs(std::string_view name) { return SceneName() == name; }
