#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sound/mixer.h"

namespace eng {

// Channels without a device: a voice counts as playing for its sound's length by the clock
// (looped ones until stopped), so the game behaves as it would with speakers.
class SilentVoicePort final : public VoicePort {
 public:
  using LengthOf = std::function<std::int64_t(SoundId)>;  // micros; < 0 for an unknown sound
  SilentVoicePort(Clock& clock, LengthOf lengthOf, int channels);

  bool Start(int channel, SoundId sound, bool loop) override;
  void Halt(int channel) override;
  bool Busy(int channel) override;
  void SetVolume(int channel, float volume) override;
  float Volume(int channel) const { return channels_[static_cast<std::size_t>(channel)].volume; }

 private:
  struct Channel {
    bool looped = false;
    std::int64_t endsAt = 0;
    float volume = 0;
  };
  Clock& clock_;
  LengthOf lengthOf_;
  std::vector<Channel> channels_;
};

}  // namespace eng
