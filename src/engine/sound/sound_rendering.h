#pragma once
#include <future>
#include <optional>
#include <vector>

#include "engine/backend.h"
#include "engine/sound/pcm.h"
#include "engine/sound/sound_registry.h"

namespace eng {

// Samples of some of a registry's sounds, by sound number.
struct RenderedSounds {
  std::vector<SoundId> ids;
  std::vector<Pcm> samples;  // samples[i] belongs to ids[i]
};

// Renders a registry's sounds away from the caller, so start-up does not wait for them: the
// effects on one thread, the music on another (in turn on the caller's thread when no thread
// can be started). Each batch is taken once, on the caller's thread.
class SoundRendering {
 public:
  explicit SoundRendering(const SoundRegistry& sounds);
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
