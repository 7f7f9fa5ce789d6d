#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sound/mixer.h"
#include "engine/sound/silent_voice_port.h"
#include "engine/sound/sound_rendering.h"
#include "engine/sound/synth.h"

namespace eng {
namespace {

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

// Mono samples converted for the opened device, so making a chunk of them costs nothing on the
// main thread. The converter is built here, once, so SDL has chosen its conversion routines
// before the rendering threads use them.
DeviceForm OpenedDeviceForm() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  SDL_AudioCVT converter;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 ||
      SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, 1, kSampleRate, format, static_cast<Uint8>(channels), rate) < 0) {
    LogWrite(std::string("audio: sounds are converted as they are first played (") + SDL_GetError() + ")");
    return nullptr;
  }
  return [converter](const Pcm& pcm) {
    SDL_AudioCVT cvt = converter;
    const int length = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), pcm.samples.data(), static_cast<std::size_t>(length));
    cvt.buf = bytes.data();
    cvt.len = length;
    if (!cvt.needed) {
      bytes.resize(static_cast<std::size_t>(length));
    } else if (SDL_ConvertAudio(&cvt) == 0) {
      bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
      bytes.clear();
    }
    return bytes;
  };
}

Mix_Chunk* ChunkFromPcm(const Pcm& pcm) {
  const std::vector<std::uint8_t> wav = EncodeWav(pcm);
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

// Every sound's chunk, made on this thread from the samples the rendering threads hand over.
// The music may still be on its way; an effect is waited for.
class SoundChunks {
 public:
  explicit SoundChunks(const SoundRegistry& registry) : rendering_(registry, OpenedDeviceForm()) {
    for (int id = 0; id < registry.Count(); ++id) {
      const SoundEntry& entry = *registry.Get(id);
      sounds_.push_back({entry.recipe.kind == SoundKind::Music, entry.overrideFile, nullptr, {}});
    }
  }
  ~SoundChunks() {
    for (const Sound& sound : sounds_) Mix_FreeChunk(sound.chunk);
  }
  SoundChunks(const SoundChunks&) = delete;
  SoundChunks& operator=(const SoundChunks&) = delete;

  bool Known(SoundId sound) const { return sound >= 0 && sound < static_cast<int>(sounds_.size()); }

  // The chunk to play now; null while the music is on its way or when it could not be made.
  Mix_Chunk* Get(SoundId sound) {
    if (!IsMusic(sound) && !haveEffects_) {
      Adopt(rendering_.TakeEffects());
      haveEffects_ = true;
    } else if (IsMusic(sound) && !haveMusic_) {
      std::optional<RenderedSounds> music = rendering_.TakeMusicIfReady();
      if (!music) return nullptr;
      Adopt(std::move(*music));
      haveMusic_ = true;
    }
    return sounds_[static_cast<std::size_t>(sound)].chunk;
  }
  bool OnItsWay(SoundId sound) const { return IsMusic(sound) && !haveMusic_; }

 private:
  struct Sound {
    bool music;
    std::string overrideFile;
    Mix_Chunk* chunk;
    std::vector<std::uint8_t> bytes;  // what a chunk made in place plays; it must outlive the chunk
  };
  bool IsMusic(SoundId sound) const { return sounds_[static_cast<std::size_t>(sound)].music; }

  void Adopt(RenderedSounds rendered) {
    for (std::size_t i = 0; i < rendered.ids.size(); ++i) {
      const SoundId id = rendered.ids[i];
      Sound& sound = sounds_[static_cast<std::size_t>(id)];
      if (!sound.overrideFile.empty()) {
        sound.chunk = Mix_LoadWAV(sound.overrideFile.c_str());
        if (!sound.chunk) LogWrite("audio: cannot read " + sound.overrideFile + " (" + Mix_GetError() + "); using the recipe");
      }
      if (!sound.chunk && i < rendered.forDevice.size() && !rendered.forDevice[i].empty()) {
        sound.bytes = std::move(rendered.forDevice[i]);
        sound.chunk = Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()));
      }
      if (!sound.chunk) sound.chunk = ChunkFromPcm(rendered.samples[i]);
      if (!sound.chunk) LogWrite("audio: sound " + std::to_string(id) + " could not be prepared: " + Mix_GetError());
    }
  }

  SoundRendering rendering_;
  std::vector<Sound> sounds_;
  bool haveEffects_ = false, haveMusic_ = false;
};

// SDL_mixer's channels. A voice whose sound is still on its way waits on its channel, counts as
// playing, and starts once the sound is ready, so nothing the game sees depends on when that is.
class SdlVoicePort final : public VoicePort {
 public:
  explicit SdlVoicePort(SoundChunks& chunks) : chunks_(chunks) {}
  bool Start(int channel, SoundId sound, bool loop) override {
    if (!chunks_.Known(sound)) return false;
    waiting_.erase(channel);
    if (Mix_Chunk* chunk = chunks_.Get(sound)) return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
    if (!chunks_.OnItsWay(sound)) return false;
    waiting_[channel] = Waiting{sound, loop};
    return true;
  }
  void Halt(int channel) override {
    waiting_.erase(channel);
    Mix_HaltChannel(channel);
  }
  bool Busy(int channel) override { return waiting_.contains(channel) || Mix_Playing(channel) != 0; }
  // The mixer sets a channel's volume before it starts; SDL_mixer keeps it across plays.
  void SetVolume(int channel, float volume) override {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }

  // Starts the waiting voices whose sound has arrived.
  void StartArrived() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      const auto [channel, waiting] = *it;
      Mix_Chunk* chunk = chunks_.Get(waiting.sound);
      if (!chunk && chunks_.OnItsWay(waiting.sound)) {
        ++it;
        continue;
      }
      it = waiting_.erase(it);
      if (!chunk || Mix_PlayChannel(channel, chunk, waiting.loop ? -1 : 0) != channel)
        LogWrite("audio: sound " + std::to_string(waiting.sound) + " arrived but could not start");
    }
  }

 private:
  struct Waiting {
    SoundId sound;
    bool loop;
  };
  SoundChunks& chunks_;
  std::map<int, Waiting> waiting_;
};

}  // namespace

struct SdlAudio::Impl {
  Impl(const SoundRegistry& sounds, Clock& clock, AudioOptions options)
      : registry(sounds),
        channels(std::max(2, options.channels)),
        device(options.useDevice && OpenDevice(channels)),
        port(MakePort(clock)),
        mixer(*port, clock, channels) {}

  ~Impl() {
    if (!device) return;
    Mix_HaltChannel(-1);
    port.reset();
    chunks.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Without a device nothing is rendered: a sound's length is known from its recipe.
  std::unique_ptr<VoicePort> MakePort(Clock& clock) {
    if (device) {
      chunks = std::make_unique<SoundChunks>(registry);
      auto sdlPort = std::make_unique<SdlVoicePort>(*chunks);
      sdl = sdlPort.get();
      return sdlPort;
    }
    auto lengthOf = [this](SoundId sound) -> std::int64_t {
      const SoundEntry* entry = registry.Get(sound);
      if (!entry) return -1;
      return static_cast<std::int64_t>(static_cast<double>(RenderedSampleCount(entry->recipe)) / kSampleRate * 1e6);
    };
    return std::make_unique<SilentVoicePort>(clock, lengthOf, channels);
  }

  const SoundRegistry& registry;
  int channels;
  bool device;
  std::unique_ptr<SoundChunks> chunks;  // with a device only
  SdlVoicePort* sdl = nullptr;          // the port, with a device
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
void SdlAudio::Update() {
  if (impl_->sdl) impl_->sdl->StartArrived();
  impl_->mixer.Update();
}
bool SdlAudio::HasDevice() const { return impl_->device; }
int SdlAudio::PlaysAccepted() const { return impl_->plays; }
float SdlAudio::VoiceVolume(int voice) { return impl_->mixer.VolumeOf(voice); }

}  // namespace eng
