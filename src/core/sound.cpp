/*
 * Keeps the music and sound levels on the configuration record, clamped to 0 to 1; the toggles go
 * through the same setters and then ask for a save.
 */
#include "core/sound.h"

#include <algorithm>

#include "core/config.h"
#include "core/settings_file.h"

namespace {
// No music track is registered yet, so none plays.
constexpr eng::SoundId kMusicTrack = eng::kNoSound;
}  // namespace

void InitSounds() {
  if (Config* config = ConfigInstance()) ChangeMusicLevel(config->musicLevel);
}

void ChangeMusicLevel(double level) {
  if (Config* config = ConfigInstance()) config->musicLevel = std::clamp(level, 0.0, 1.0);
}

void ChangeSoundLevel(double level) {
  if (Config* config = ConfigInstance()) config->soundLevel = std::clamp(level, 0.0, 1.0);
}

void ToggleMusic() {
  Config* config = ConfigInstance();
  if (!config) return;
  // Only a level of exactly 0 counts as off. Switching back on gives 0.4, not the level held
  // before.
  ChangeMusicLevel(config->musicLevel == 0 ? 0.4 : 0);
  IniSaveData();
}

void ToggleSounds() {
  Config* config = ConfigInstance();
  if (!config) return;
  ChangeSoundLevel(config->soundLevel == 0 ? 0.7 : 0);
  IniSaveData();
}

bool MusicPlaying() {
  // With no track set, the first test fails and the audio backend is not asked.
  return kMusicTrack != eng::kNoSound && eng::TheWorld().backend().audio().IsPlaying(kMusicTrack, true);
}
