#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/sound/mixer.h"
#include "engine/sound/silent_voice_port.h"
#include "engine/sound/synth.h"

namespace eng {
namespace {

class SdlVoicePort final : public VoicePort {
 public:
  explicit SdlVoicePort(const std::vector<Mix_Chunk*>& chunks) : chunks_(chunks) {}
  bool Start(int channel, SoundId sound, bool loop) override {
    if (sound < 0 || sound >= static_cast<int>(chunks_.size()) || !chunks_[static_cast<std::size_t>(sound)]) return false;
    Mix_Volume(channel, 0);  // the mixer sets the real volume next, before any sample is heard
    return Mix_PlayChannel(channel, chunks_[static_cast<std::size_t>(sound)], loop ? -1 : 0) == channel;
  }
  void Halt(int channel) override { Mix_HaltChannel(channel); }
  bool Busy(int channel) override { return Mix_Playing(channel) != 0; }
  void SetVolume(int channel, float volume) override {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }

 private:
  const std::vector<Mix_Chunk*>& chunks_;
};

bool OpenDevice(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWrite(std::string("audio: no audio system (") + SDL_GetError() + "); playing silently");
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWrite(std::string("audio: no audio device (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(channels);
  return true;
}

Mix_Chunk* ChunkFromPcm(const Pcm& pcm) {
  const std::vector<std::uint8_t> wav = EncodeWav(pcm);
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

struct SdlAudio::Impl {
  Impl(const SoundRegistry& sounds, Clock& clock, AudioOptions options)
      : registry(sounds),
        channels(std::max(2, options.channels)),
        device(options.useDevice && OpenDevice(channels)),
        port(MakePort(clock)),
        mixer(*port, clock, channels) {
    LoadSounds();
  }

  ~Impl() {
    if (!device) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<VoicePort> MakePort(Clock& clock) {
    if (device) return std::make_unique<SdlVoicePort>(chunks);
    auto lengthOf = [this](SoundId sound) -> std::int64_t {
      if (sound < 0 || sound >= static_cast<int>(lengths.size())) return -1;
      return lengths[static_cast<std::size_t>(sound)];
    };
    return std::make_unique<SilentVoicePort>(clock, lengthOf, channels);
  }

  void LoadSounds() {
    for (int id = 0; id < registry.Count(); ++id) {
      const SoundEntry& entry = *registry.Get(id);
      const Pcm pcm = RenderRecipe(entry.recipe);
      lengths.push_back(static_cast<std::int64_t>(pcm.Seconds() * 1e6));
      if (!device) continue;
      Mix_Chunk* chunk = nullptr;
      if (!entry.overrideFile.empty()) {
        chunk = Mix_LoadWAV(entry.overrideFile.c_str());
        if (!chunk) LogWrite("audio: cannot read " + entry.overrideFile + " (" + Mix_GetError() + "); using the recipe");
      }
      if (!chunk) chunk = ChunkFromPcm(pcm);
      if (!chunk) LogWrite("audio: sound " + std::to_string(id) + " could not be prepared: " + Mix_GetError());
      chunks.push_back(chunk);
    }
  }

  const SoundRegistry& registry;
  int channels;
  bool device;
  std::vector<Mix_Chunk*> chunks;
  std::vector<std::int64_t> lengths;
  std::unique_ptr<VoicePort> port;
  Mixer mixer;
  int plays = 0;
};

SdlAudio::SdlAudio(const SoundRegistry& sounds, Clock& clock, AudioOptions options)
    : impl_(std::make_unique<Impl>(sounds, clock, options)) {}

SdlAudio::~SdlAudio() = default;

int SdlAudio::Play(SoundId sound, int priority, bool loop, float gain) {
  const SoundEntry* entry = impl_->registry.Get(sound);
  if (!entry) {
    LogWrite("audio: no sound numbered " + std::to_string(sound));
    return -1;
  }
  const int voice = impl_->mixer.Play(sound, priority, loop, entry->recipe.kind == SoundKind::Music, gain);
  if (voice >= 0) ++impl_->plays;
  return voice;
}

void SdlAudio::SetGain(int target, bool isSound, float gain, int fadeMs) { impl_->mixer.SetGain(target, isSound, gain, fadeMs); }
void SdlAudio::SetMasterGain(float gain) { impl_->mixer.SetMasterGain(gain); }
void SdlAudio::Stop(int target, bool isSound) { impl_->mixer.Stop(target, isSound); }
void SdlAudio::StopAll() { impl_->mixer.StopAll(); }
bool SdlAudio::IsPlaying(int target, bool isSound) { return impl_->mixer.IsPlaying(target, isSound); }
void SdlAudio::Update() { impl_->mixer.Update(); }
bool SdlAudio::HasDevice() const { return impl_->device; }
int SdlAudio::PlaysAccepted() const { return impl_->plays; }
float SdlAudio::VoiceVolume(int voice) { return impl_->mixer.VolumeOf(voice); }

}  // namespace eng
