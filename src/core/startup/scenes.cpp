#include "core/startup/scenes.h"

#include <functional>
#include <iterator>
#include <string>

#include "core/startup/game_control.h"
#include "core/startup/edition.h"
#include "engine/game_api.h"
#include "frontend/ad_break_message.h"
#include "frontend/loading_axes.h"
#include "frontend/workshop.h"

namespace {
// The game's scenes in their order; an ad break comes between the menus and the fight it
// leads on to, so the fourth scene is the fight.
constexpr const char* kSceneOrder[] = {kRoomSplash, kRoomStart, kRoomPopup, kRoomGame,   kRoomVolleyBall,
                                       kRoomMiniGame, kRoomConfig, kRoomExit, kRoomWorkshop};

std::function<void(eng::World&)> CreationOf(std::string_view name) {
  // The controller lives for the whole run; a restarted splash keeps it (and its Config and Camera).
  if (name == kRoomSplash) {
    return [](eng::World& w) {
      if (!w.Exists<GameControl>()) w.Create<GameControl>(0, 0);
    };
  }
  if (name == kRoomExit) {
    return [](eng::World& w) { w.Create<LoadingAxes>(w.SceneWidth() / 2, w.SceneHeight() * 0.8); };
  }
  if (name == kRoomPopup) {
    return [](eng::World&) { AdBreakMessageCreate(static_cast<int>(eng::IRandom(2))); };
  }
  // Its Enter publishes a public item under the player's account: a developer's tool only.
  if (name == kRoomWorkshop) {
    return [](eng::World& w) {
      if (IsDevMode()) w.Create<WorkShop>(0, 0);
    };
  }
  return nullptr;
}
}  // namespace

void RegisterScenes(eng::World& world) {
  for (const char* name : kSceneOrder) {
    eng::Scene scene;
    scene.name = name;
    scene.create = CreationOf(name);
    world.AddScene(std::move(scene));
  }
}

std::string_view SceneNumbered(int number) {
  const int count = static_cast<int>(std::size(kSceneOrder));
  return number >= 0 && number < count ? kSceneOrder[number] : kRoomStart;
}

std::string_view SceneName() {
  const eng::World* world = eng::CurrentWorld();
  const eng::Scene* scene = world ? world->CurrentScene() : nullptr;
  return scene ? std::string_view(scene->name) : std::string_view();
}

bool SceneIs(std::string_view name) { return SceneName() == name; }
