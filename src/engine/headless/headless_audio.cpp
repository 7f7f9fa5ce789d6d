/*
 * Keeps a map of the voices now playing and a log of requests, with no sound output. Play hands
 * out the voice handle that the other calls accept as target; with isSound set, target is a sound
 * id instead. Gain changes are only logged and do not affect which voices count as playing.
 */
#include "engine/headless/headless_audio.h"

#include <algorithm>

namespace eng {

int HeadlessAudio::Play(SoundId sound, int priority, bool loop, float gain) {
  // A negative sound leaves neither a voice nor a log entry.
  if (sound < 0) return -1;
  const int voice = nextVoice_++;
  playing_[voice] = sound;
  SoundEvent e;
  e.type = SoundEvent::Type::Play;
  e.sound = sound, e.priority = priority, e.loop = loop, e.voice = voice, e.gain = gain;
  log_.push_back(e);
  return voice;
}

void HeadlessAudio::SetGain(int target, bool isSound, float gain, int fadeMs) {
  SoundEvent e;
  e.type = SoundEvent::Type::SetGain;
  e.target = target, e.isSound = isSound, e.gain = gain, e.fadeMs = fadeMs;
  log_.push_back(e);
}

void HeadlessAudio::SetMasterGain(float gain) {
  SoundEvent e;
  e.type = SoundEvent::Type::MasterGain;
  e.gain = gain;
  log_.push_back(e);
}

void HeadlessAudio::Stop(int target, bool isSound) {
  if (isSound) {
    // If sound 5 holds voices 0 and 1, Stop(5, true) ends both, while Stop(1, false) ends just the
    // second.
    std::erase_if(playing_, [target](const auto& v) { return v.second == target; });
  } else {
    playing_.erase(target);
  }
  SoundEvent e;
  e.type = SoundEvent::Type::Stop;
  e.target = target, e.isSound = isSound;
  log_.push_back(e);
}

void HeadlessAudio::StopAll() {
  // nextVoice_ keeps counting, so old handles are not handed out again.
  playing_.clear();
  SoundEvent e;
  e.type = SoundEvent::Type::StopAll;
  log_.push_back(e);
}

bool HeadlessAudio::IsPlaying(int target, bool isSound) {
  if (!isSound) return playing_.count(target) != 0;
  return std::any_of(playing_.begin(), playing_.end(), [target](const auto& v) { return v.second == target; });
}

}  // namespace eng
