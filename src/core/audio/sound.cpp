/*
 * Plays effects and music at the levels kept in Config. InitSounds runs first and takes one of two
 * paths: legacy mode gives listed sounds fixed gains once, while the normal mode scales each
 * effect as it is played and moves the music track's gain when its level changes. Effects go
 * through PlaySoundAtGain, and the Choose functions rotate through variants with counters in
 * global. The toggles also save the settings; the Change functions leave that to their caller.
 */
#include "core/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/services.h"

namespace {

constexpr int kEffectPriority = 3, kLegacyEffectPriority = 10, kMusicPriority = 10;
constexpr double kEffectScale = 5, kMusicScale = 0.4;
constexpr double kCommonGain = 0.1, kFeedbackGain = 0.15, kFullGain = 1;
constexpr double kStandardSoundLevel = 0.7, kStandardMusicLevel = 0.4;
constexpr int kMusicFadeMs = 60;
// Levels step by 0.1, so a small tolerance lands repeated steps exactly on 0.
constexpr double kLevelTolerance = 1e-6;

// Fixed volumes of the legacy mode, by sound number.
constexpr std::pair<eng::SoundId, float> kLegacyVolumes[] = {
    {sfx::kPunch1, 0.2f}, {sfx::kRoar1, 0.2f},      {sfx::kMenuClick, 0.3f}, {sfx::kPigDies, 0.05f},
    {sfx::kWhoosh, 0.3f}, {sfx::kPigSqueal, 0.1f},  {sfx::kCrack, 0.2f},     {sfx::kPigJump, 0.2f},
    {sfx::kExplosion, 0.2f}, {sfx::kLegacyFixed, 0.06f},
};

bool IsOff(double level) { return std::abs(level) < kLevelTolerance; }

// A NaN would pass straight through clamp, so values that are not finite become 0, infinity
// included.
double Level(double level) { return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0; }

eng::Audio& TheAudio() { return eng::TheWorld().backend().audio(); }

eng::SoundId MusicTrack() { return eng::TheWorld().sounds().Find(kMusicTrackName); }

double SoundLevel() {
  const Config* config = ConfigInstance();
  // No config counts as level 0, so effects stay silent until there is one.
  return config ? config->soundLevel : 0;
}

void StartLegacyAudio() {
  // These gains are set on the sounds themselves because legacy plays go out at 1.0 and ignore the
  // gain asked for.
  for (const auto& [sound, volume] : kLegacyVolumes) TheAudio().SetGain(sound, true, volume, 0);
  const eng::SoundId music = MusicTrack();
  if (global.music && music != eng::kNoSound) TheAudio().Play(music, kMusicPriority, true, 1.0f);
}

}  // namespace

void InitSounds() {
  global.sfxCounterStrike = global.sfxCounterPunch = global.sfxCounterRawr = 0;
  if (Services().legacyAudio) {
    StartLegacyAudio();
    return;
  }
  if (const Config* config = ConfigInstance()) ChangeMusicLevel(config->musicLevel);
}

void PlaySound(eng::SoundId sound) { PlaySoundAtGain(sound, kCommonGain); }

void PlaySoundAtGain(eng::SoundId sound, double gain) {
  const double level = SoundLevel();
  if (IsOff(level)) return;
  if (Services().legacyAudio) {
    TheAudio().Play(sound, kLegacyEffectPriority, false, 1.0f);
    return;
  }
  // The gain belongs to this play's voice alone, and never asks for more than full volume.
  const double played = std::min(gain * level * kEffectScale, kFullGain);
  TheAudio().Play(sound, kEffectPriority, false, static_cast<float>(played));
}

eng::SoundId ChooseStrikeSound() {
  ++global.sfxCounterStrike;
  // The counter rises before it is used, so the first strike after InitSounds is kStrikeA.
  return global.sfxCounterStrike % 2 == 0 ? sfx::kStrikeB : sfx::kStrikeA;
}

eng::SoundId ChoosePunchSound() {
  constexpr eng::SoundId kByCounter[] = {sfx::kPunch1, sfx::kPunch2, sfx::kPunch3, sfx::kPunch4};
  ++global.sfxCounterPunch;
  // For the same reason the first punch is kPunch2, and kPunch1 comes fourth.
  return kByCounter[global.sfxCounterPunch % 4];
}

eng::SoundId ChooseRawrSound() {
  constexpr eng::SoundId kByCounter[] = {sfx::kRoar1, sfx::kRoar2, sfx::kRoar3};
  ++global.sfxCounterRawr;
  return kByCounter[global.sfxCounterRawr % 3];
}

void ChangeSoundLevel(double level) {
  Config* config = ConfigInstance();
  if (!config) return;
  config->soundLevel = Level(level);
  // Played after the new level is stored, so the player hears the level just chosen, and nothing
  // at 0.
  PlaySoundAtGain(sfx::kRoar1, kFeedbackGain);
}

void ChangeMusicLevel(double level) {
  Config* config = ConfigInstance();
  if (!config) return;
  config->musicLevel = Level(level);
  Log("ChangeMusicLevel: " + LogValueText(config->musicLevel));
  const eng::SoundId music = MusicTrack();
  // The level is already stored by now, so a missing track does not lose the setting.
  if (music == eng::kNoSound) return;
  if (IsOff(config->musicLevel)) {
    TheAudio().Stop(music, true);
    return;
  }
  // From silence the track starts at gain 0, so the move below is a short fade-in.
  if (!TheAudio().IsPlaying(music, true)) {
    // The gain goes to 0 before Play, otherwise the track could be heard at its old gain before
    // the fade.
    TheAudio().SetGain(music, true, 0, 0);
    TheAudio().Play(music, kMusicPriority, true, 1.0f);
  }
  // The music scale keeps the track under the effects: level 0.4 gives a gain of 0.16, reached
  // over 60 ms.
  TheAudio().SetGain(music, true, static_cast<float>(kMusicScale * config->musicLevel), kMusicFadeMs);
}

void ToggleSounds() {
  const Config* config = ConfigInstance();
  if (!config) return;
  // The level before muting is not remembered: switching off from 1.0 and on again gives 0.7.
  ChangeSoundLevel(IsOff(config->soundLevel) ? kStandardSoundLevel : 0);
  IniSaveData();
}

void ToggleMusic() {
  const Config* config = ConfigInstance();
  if (!config) return;
  ChangeMusicLevel(IsOff(config->musicLevel) ? kStandardMusicLevel : 0);
  IniSaveData();
}

std::string GetSoundLevelString(double level) {
  if (IsOff(level)) return "OFF";
  // Rounding matters because 0.29 * 100 comes out just below 29 and would be cut to 28.
  return std::to_string(std::lround(level * 100)) + "%";
}

// Works on the master gain and leaves the stored level and the track's own gain alone, so
// MusicRestore needs no saved value.
void MusicSilence() { TheAudio().SetMasterGain(0); }

void MusicRestore() { TheAudio().SetMasterGain(1); }

bool MusicPlaying() {
  const eng::SoundId music = MusicTrack();
  return music != eng::kNoSound && TheAudio().IsPlaying(music, true);
}
