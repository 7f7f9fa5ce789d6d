#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_api.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/world.h"

namespace sim {

// A headless world for tests: seeded, with a temporary save folder (removed afterwards),
// scripted input, and recorders for sounds, draw calls and log lines. It becomes the current
// world while it lives.
class Sim {
 public:
  explicit Sim(std::uint64_t seed = 1);
  // Over a save folder the caller owns and keeps (a restart over the same files).
  Sim(std::uint64_t seed, std::string saveFolder);
  ~Sim();
  Sim(const Sim&) = delete;
  Sim& operator=(const Sim&) = delete;

  eng::World& world() { return *world_; }
  eng::HeadlessBackend& backend() { return backend_; }
  const std::string& saveFolder() const { return saveFolder_; }

  void Step(int frames = 1);

  // A run-time sprite with a box mask (left, top, right, bottom from the origin).
  eng::SpriteId AddBoxSprite(const std::string& name, float left, float top, float right, float bottom,
                             int frames = 1);
  eng::SpriteId AddCircleSprite(const std::string& name, float radius);

  // Key scripting: a press shows in the next frame; Hold keeps the key down for `frames`
  // frames, then lets go.
  void Press(int key) { backend_.script().PressKey(key); }
  void Release(int key) { backend_.script().ReleaseKey(key); }
  void Hold(int key, int frames);

  void MoveMouse(float x, float y) { backend_.script().MoveMouse(x, y); }
  void PressMouse(eng::MouseButton b) { backend_.script().PressMouse(b); }
  void ReleaseMouse(eng::MouseButton b) { backend_.script().ReleaseMouse(b); }
  void Touch(int device, float x, float y) { backend_.script().Touch(device, x, y); }
  void ReleaseTouch(int device) { backend_.script().ReleaseTouch(device); }
  void ConnectPad(int pad) { backend_.script().ConnectPad(pad, "test pad"); }
  void PressPad(int pad, eng::PadButton b) { backend_.script().PressPad(pad, b); }
  void ReleasePad(int pad, eng::PadButton b) { backend_.script().ReleasePad(pad, b); }

  const std::vector<eng::SoundEvent>& sounds() const { return backend_.sounds().Log(); }
  const std::vector<eng::DrawCall>& draws() const { return backend_.display().LastFrame(); }
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool Logged(const std::string& part) const;

  // A hash of every stored instance's kind and built-in fields in creation order, and of the
  // random generator's state, with whatever the game hooks in below.
  std::uint64_t StateHash() const;
  // The game's part of the state hash: each instance's own fields and the game's globals. The
  // engine alone has neither.
  void HookStateHash(std::function<std::uint64_t(const eng::Instance&)> ownFields,
                     std::function<std::uint64_t()> globals) {
    ownFieldsHash_ = std::move(ownFields);
    globalsHash_ = std::move(globals);
  }

  template <class T>
  T* First() {
    return world_->First<T>();
  }
  template <class T>
  int Count() {
    return world_->Count<T>();
  }

 private:
  eng::HeadlessBackend backend_;
  std::string saveFolder_;
  bool ownsFolder_ = true;
  std::vector<std::string> logLines_;
  eng::LogSink previousSink_;
  std::unique_ptr<eng::World> world_;
  std::function<std::uint64_t(const eng::Instance&)> ownFieldsHash_;
  std::function<std::uint64_t()> globalsHash_;
};

}  // namespace sim
