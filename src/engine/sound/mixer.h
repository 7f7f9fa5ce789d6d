#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/backend.h"
#include "engine/sound/gain_ramp.h"

namespace eng {

// The channels a mixer drives: SDL_mixer's, or silent ones that only keep time.
class VoicePort {
 public:
  virtual ~VoicePort() = default;
  virtual bool Start(int channel, SoundId sound, bool loop) = 0;
  virtual void Halt(int channel) = 0;
  virtual bool Busy(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;  // 0..1
};

// Voice bookkeeping shared by every audio device: which sound plays on which channel, who
// gives way when channels run out, and the gains (voice x sound x master) with their fades.
// Channel 0 is kept for the music, so effects can never push it out.
class Mixer {
 public:
  Mixer(VoicePort& port, Clock& clock, int channels);

  int Play(SoundId sound, int priority, bool loop, bool music, float gain);
  void SetGain(int target, bool isSound, float gain, int fadeMs);
  void SetMasterGain(float gain);
  void Stop(int target, bool isSound);
  void StopAll();
  bool IsPlaying(int target, bool isSound);
  // Moves fading gains on; call once a frame.
  void Update();

  // The volume (0..1) last handed to a voice's channel; -1 when the voice is not playing.
  float VolumeOf(int handle);
  int Channels() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    int handle = -1;
    SoundId sound = kNoSound;
    int priority = 0;
    std::int64_t started = 0;
    GainRamp gain;
    float sentVolume = -1;
  };
  bool Active(int channel);
  int ChannelFor(int priority, bool music);
  float SoundGain(SoundId sound, std::int64_t now) const;
  void PushVolume(int channel, std::int64_t now);
  Voice* FindVoice(int handle);

  VoicePort& port_;
  Clock& clock_;
  std::vector<Voice> voices_;
  std::map<SoundId, GainRamp> soundGains_;
  GainRamp master_;
  int nextHandle_ = 0;
};

}  // namespace eng
