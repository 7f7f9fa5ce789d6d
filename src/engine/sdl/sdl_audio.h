#pragma once
#include <memory>

#include "engine/backend.h"
#include "engine/sound/sound_registry.h"

namespace eng {

struct AudioOptions {
  int channels = 17;       // channel 0 is the music's; the rest are for effects
  bool useDevice = true;   // false plays silently by the clock, as when no device opens
};

// Audio through SDL_mixer. Every sound is a chunk: synthesised from its recipe (on threads of
// their own, from construction on) or loaded from its override file. An effect played before it
// is ready is waited for; the music's voice plays at once as far as the game can tell and is
// heard once its samples arrive (Update starts it). Without a device nothing is synthesised:
// plays are still accepted and timed by the clock, with lengths from the recipes.
class SdlAudio final : public Audio {
 public:
  SdlAudio(const SoundRegistry& sounds, Clock& clock, AudioOptions options = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int Play(SoundId sound, int priority, bool loop, float gain) override;
  void SetGain(int target, bool isSound, float gain, int fadeMs) override;
  void SetMasterGain(float gain) override;
  void Stop(int target, bool isSound) override;
  void StopAll() override;
  bool IsPlaying(int target, bool isSound) override;
  void Update() override;

  bool HasDevice() const;
  int PlaysAccepted() const;
  // Volume (0..1) last handed to a channel, for checks: the voice's channel is internal, so
  // this reports by voice handle; -1 when the voice is not playing.
  float VoiceVolume(int voice);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
