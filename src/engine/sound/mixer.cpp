/*
 * Gives sounds a channel and works out how loud each is. Play picks a channel through ChannelFor,
 * sets its volume, starts it on the port and returns a handle; later calls look voices up by that
 * handle or by sound. Channels are freed lazily, when Active notices that the port has finished.
 * Fades advance only as Update is called, since the port is told plain volumes and knows nothing
 * of ramps.
 */
#include "engine/sound/mixer.h"

#include <algorithm>

namespace eng {

// Two channels at least: channel 0 for music and one for effects.
Mixer::Mixer(VoicePort& port, Clock& clock, int channels)
    : port_(port), clock_(clock), voices_(static_cast<std::size_t>(std::max(2, channels))) {}

// Also clears the voice once the port is no longer busy, so asking can change state.
bool Mixer::Active(int channel) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  if (v.handle < 0) return false;
  if (port_.Busy(channel)) return true;
  v.handle = -1;
  v.sound = kNoSound;
  return false;
}

// A free channel, else the one whose sound gives way: the lowest priority, the oldest among
// equals, and only when it is not above the newcomer. -1 drops the new sound.
int Mixer::ChannelFor(int priority, bool music) {
  if (music) return 0;
  // With priorities 5, 3, 3 on channels 1 to 3, started at 10, 40 and 20, a newcomer of priority 3
  // takes channel 3; one of priority 2 gets -1.
  int victim = -1;
  for (int ch = 1; ch < Channels(); ++ch) {
    if (!Active(ch)) return ch;
    const Voice& v = voices_[static_cast<std::size_t>(ch)];
    const Voice* worst = victim < 0 ? nullptr : &voices_[static_cast<std::size_t>(victim)];
    if (!worst || v.priority < worst->priority || (v.priority == worst->priority && v.started < worst->started)) victim = ch;
  }
  if (victim >= 0 && voices_[static_cast<std::size_t>(victim)].priority <= priority) return victim;
  return -1;
}

int Mixer::Play(SoundId sound, int priority, bool loop, bool music, float gain) {
  const int channel = ChannelFor(priority, music);
  if (channel < 0) return -1;
  if (Active(channel)) port_.Halt(channel);
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  // This puts sentVolume back to -1, which no product of clamped gains equals, so the PushVolume
  // below always reaches the port.
  v = Voice{};
  v.sound = sound;
  v.priority = priority;
  v.started = clock_.Micros();
  v.gain.MoveTo(gain, 0, v.started);
  // The channel's volume is set before it starts, so the mixing thread never plays it louder.
  PushVolume(channel, v.started);
  if (!port_.Start(channel, sound, loop)) {
    v = Voice{};
    return -1;
  }
  v.handle = nextHandle_++;
  return v.handle;
}

Mixer::Voice* Mixer::FindVoice(int handle) {
  for (int ch = 0; ch < Channels(); ++ch) {
    // Idle voices hold handle -1, so a search for -1 matches them until Active turns them down.
    if (voices_[static_cast<std::size_t>(ch)].handle == handle && Active(ch)) return &voices_[static_cast<std::size_t>(ch)];
  }
  return nullptr;
}

float Mixer::VolumeOf(int handle) {
  const Voice* v = FindVoice(handle);
  return v ? v->sentVolume : -1.0f;
}

void Mixer::SetGain(int target, bool isSound, float gain, int fadeMs) {
  const std::int64_t now = clock_.Micros();
  if (isSound) {
    // A sound's gain outlives its voices and applies to later plays too. A first fade starts from
    // 1, the ramp's default.
    soundGains_[target].MoveTo(gain, fadeMs, now);
  } else if (Voice* v = FindVoice(target)) {
    v->gain.MoveTo(gain, fadeMs, now);
  }
  Update();
}

void Mixer::SetMasterGain(float gain) {
  master_.MoveTo(gain, 0, clock_.Micros());
  Update();
}

void Mixer::Stop(int target, bool isSound) {
  for (int ch = 0; ch < Channels(); ++ch) {
    Voice& v = voices_[static_cast<std::size_t>(ch)];
    if (!Active(ch) || (isSound ? v.sound != target : v.handle != target)) continue;
    port_.Halt(ch);
    v = Voice{};
  }
}

void Mixer::StopAll() {
  for (int ch = 0; ch < Channels(); ++ch) {
    if (Active(ch)) port_.Halt(ch);
    voices_[static_cast<std::size_t>(ch)] = Voice{};
  }
}

bool Mixer::IsPlaying(int target, bool isSound) {
  for (int ch = 0; ch < Channels(); ++ch) {
    const Voice& v = voices_[static_cast<std::size_t>(ch)];
    if ((isSound ? v.sound == target : v.handle == target) && Active(ch)) return true;
  }
  return false;
}

float Mixer::SoundGain(SoundId sound, std::int64_t now) const {
  const auto it = soundGains_.find(sound);
  return it == soundGains_.end() ? 1.0f : it->second.At(now);
}

void Mixer::PushVolume(int channel, std::int64_t now) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  // Voice 0.5, sound 0.8 and master 0.5 give 0.2.
  const float volume = v.gain.At(now) * SoundGain(v.sound, now) * master_.At(now);
  if (volume == v.sentVolume) return;
  v.sentVolume = volume;
  port_.SetVolume(channel, volume);
}

void Mixer::Update() {
  const std::int64_t now = clock_.Micros();
  for (int ch = 0; ch < Channels(); ++ch) {
    if (Active(ch)) PushVolume(ch, now);
  }
}

}  // namespace eng
