#pragma once
// A booted game standing in a fight, for the benchmarks.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/world.h"

// Sound as a mixer plays it: a one-shot voice is over at once, a loop plays until stopped, and
// nothing is kept of what played. The headless audio records every call and keeps every voice,
// which a long fight would count as the game's own heap growth.
class BenchAudio : public eng::Audio {
 public:
  int Play(eng::SoundId sound, int, bool loop, float) override {
    if (sound < 0) return -1;
    const int voice = nextVoice_++;
    if (loop) loops_[voice] = sound;
    return voice;
  }
  void SetGain(int, bool, float, int) override {}
  void SetMasterGain(float) override {}
  void Stop(int target, bool isSound) override {
    if (!isSound) loops_.erase(target);
    std::erase_if(loops_, [&](const auto& v) { return isSound && v.second == target; });
  }
  void StopAll() override { loops_.clear(); }
  bool IsPlaying(int target, bool isSound) override {
    if (!isSound) return loops_.contains(target);
    return std::any_of(loops_.begin(), loops_.end(), [&](const auto& v) { return v.second == target; });
  }

 private:
  std::map<int, eng::SoundId> loops_;  // voice -> sound
  int nextVoice_ = 0;
};

class BenchBackend : public eng::HeadlessBackend {
 public:
  eng::Audio& audio() override { return audio_; }

 private:
  BenchAudio audio_;
};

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
  BenchBackend backend_;
  std::unique_ptr<eng::World> world_;
};
