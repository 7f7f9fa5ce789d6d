#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "engine/backend.h"
#include "engine/sound/pcm.h"
#include "engine/sound/sound_registry.h"

namespace eng {

// Turns a sound's samples into the bytes a device plays; called on the rendering threads, so it
// must be safe to call from two at once. An empty result means it could not.
using DeviceForm = std::function<std::vector<std::uint8_t>(const Pcm&)>;

// Samples of some of a registry's sounds, by sound number.
struct RenderedSounds {
  std::vector<SoundId> ids;
  std::vector<Pcm> samples;                          // samples[i] belongs to ids[i]
  std::vector<std::vector<std::uint8_t>> forDevice;  // the same in the device's form, when one was given
};

// Renders a registry's sounds away from the caller, so start-up does not wait for them: the
// effects on one thread, the music on another (in turn on the caller's thread when no thread
// can be started), each also put in the device's form there. Each batch is taken once, on the
// caller's thread.
class SoundRendering {
 public:
  explicit SoundRendering(const SoundRegistry& sounds, DeviceForm forDevice = nullptr);
  // Waits for the threads.
  ~SoundRendering() = default;

  // Every sound that is not music (silent stubs included), waiting for them if need be.
  RenderedSounds TakeEffects();
  // The music once it is ready, nullopt before.
  std::optional<RenderedSounds> TakeMusicIfReady();
  // The music, waiting for it if need be.
  RenderedSounds TakeMusic();

 private:
  std::future<RenderedSounds> effects_;
  std::future<RenderedSounds> music_;
};

}  // namespace eng
