#pragma once
#include <map>
#include <vector>

#include "engine/backend.h"

namespace eng {

struct SoundEvent {
  enum class Type { Play, SetGain, MasterGain, Stop, StopAll };
  Type type = Type::Play;
  SoundId sound = kNoSound;  // Play
  int priority = 0;          // Play
  bool loop = false;         // Play
  int voice = -1;            // Play: the handle given out
  int target = -1;           // SetGain, Stop
  bool isSound = false;      // SetGain, Stop
  float gain = 1;            // Play (the starting gain), SetGain, MasterGain
  int fadeMs = 0;            // SetGain
};

// Logs every audio call. Voices play until stopped (nothing here has a length).
class HeadlessAudio : public Audio {
 public:
  int Play(SoundId sound, int priority, bool loop, float gain) override;
  void SetGain(int target, bool isSound, float gain, int fadeMs) override;
  void SetMasterGain(float gain) override;
  void Stop(int target, bool isSound) override;
  void StopAll() override;
  bool IsPlaying(int target, bool isSound) override;

  const std::vector<SoundEvent>& Log() const { return log_; }

 private:
  std::map<int, SoundId> playing_;  // voice -> sound
  std::vector<SoundEvent> log_;
  int nextVoice_ = 0;
};

}  // namespace eng
