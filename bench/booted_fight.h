#pragma once
// A booted game standing in a fight, for the benchmarks.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/world.h"

// A booted game over its own save folder, standing in a fight.
class BootedFight {
 public:
  // The save folder sits beside the program, on a disk where fsync costs what it costs players;
  // a temporary folder may live in memory. With a sprite manifest the fighters get their masks.
  explicit BootedFight(const std::string& spriteManifest = "")
      : folder_(std::filesystem::current_path() / ("kelbrant_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    previousSink_ = eng::SetLogSink([](std::string_view) {});
    ResetGlobals();
    ResetServices();
    eng::WorldOptions options;
    options.saveFolder = folder_.string();
    world_ = std::make_unique<eng::World>(backend_, options);
    eng::SetCurrentWorld(world_.get());
    if (!spriteManifest.empty()) world_->sprites().LoadManifest(spriteManifest);
    RegisterScenes(*world_);
    world_->StartScene(kRoomSplash);
    Steps(32);
    world_->GotoScene(kRoomStart);
    Steps(4);
    NewFight();
  }
  ~BootedFight() {
    world_.reset();
    eng::SetCurrentWorld(nullptr);
    eng::SetLogSink(std::move(previousSink_));
    ResetServices();
    std::filesystem::remove_all(folder_);
  }

  void NewFight() {
    world_->GotoScene(kRoomGame);
    Steps(2);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
  }
  eng::World& world() { return *world_; }
  eng::HeadlessBackend& backend() { return backend_; }

 private:
  std::filesystem::path folder_;
  eng::LogSink previousSink_;
  eng::HeadlessBackend backend_;
  std::unique_ptr<eng::World> world_;
};
