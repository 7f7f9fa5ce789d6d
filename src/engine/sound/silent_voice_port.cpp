/*
 * Stands in for an audio device by comparing times: Start notes when the sound would end, and Busy
 * checks the clock against that, so no timer or thread is needed.
 */
#include "engine/sound/silent_voice_port.h"

namespace eng {

SilentVoicePort::SilentVoicePort(Clock& clock, LengthOf lengthOf, int channels)
    : clock_(clock), lengthOf_(std::move(lengthOf)), channels_(static_cast<std::size_t>(channels)) {}

bool SilentVoicePort::Start(int channel, SoundId sound, bool loop) {
  const std::int64_t length = lengthOf_(sound);
  // A negative length refuses the start and leaves the channel as it was.
  if (length < 0) return false;
  channels_[static_cast<std::size_t>(channel)] = Channel{loop, clock_.Micros() + length, 0};
  return true;
}

void SilentVoicePort::Halt(int channel) { channels_[static_cast<std::size_t>(channel)] = Channel{}; }

bool SilentVoicePort::Busy(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  return c.looped || clock_.Micros() < c.endsAt;
}

void SilentVoicePort::SetVolume(int channel, float volume) { channels_[static_cast<std::size_t>(channel)].volume = volume; }

}  // namespace eng
