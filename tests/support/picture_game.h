#pragma once
// Header only: the engine tests share tests/support but do not link the game.
#include <filesystem>
#include <memory>
#include <utility>

#include "core/globals.h"
#include "core/startup/build_settings.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/world.h"
#include "engine/world_services.h"
#include "support/picture_backend.h"

namespace test {

// The game through the real renderer over a save folder, booted to its start scene, for tests
// that save what a player would see. It is the current world while it lives.
class PictureGame {
 public:
  // `steam`, when given, takes the place of the absent Steam from the first scene on.
  explicit PictureGame(const std::filesystem::path& saveFolder, const BuildSettings& build = {},
                       std::unique_ptr<eng::SteamBridge> steam = nullptr) {
    std::filesystem::create_directories(saveFolder);
    ResetGlobals();
    ResetServices();
    Services().build = build;
    if (!picture_.backend->Ok()) return;
    eng::WorldOptions options;
    options.saveFolder = saveFolder.string();
    options.assets = &picture_.assets;
    world_ = std::make_unique<eng::World>(*picture_.backend, options);
    eng::SetCurrentWorld(world_.get());
    if (steam) world_->services().SetSteam(std::move(steam));
    RegisterScenes(*world_);
    world_->StartScene(kRoomSplash);
    for (int i = 0; i < 600 && SceneName() != kRoomStart; ++i) world_->Step();
  }
  ~PictureGame() {
    world_.reset();
    eng::SetCurrentWorld(nullptr);
    ResetServices();
  }
  PictureGame(const PictureGame&) = delete;
  PictureGame& operator=(const PictureGame&) = delete;

  // The renderer works and the start scene was reached.
  bool Ok() const { return world_ && SceneName() == kRoomStart; }
  eng::World& world() { return *world_; }
  eng::SdlBackend& backend() { return *picture_.backend; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->Step();
  }

 private:
  PictureBackend picture_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace test
