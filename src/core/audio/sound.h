#pragma once
#include <string>

#include "engine/backend.h"

// Effect sounds by their number in the sound list.
namespace sfx {
inline constexpr eng::SoundId kLampCatch = 0, kVehicleAbsorb = 1, kSkateRoll = 2, kPunch1 = 3, kRoar1 = 4,
                              kMenuClick = 5, kPigDies = 6, kWhoosh = 7, kCrack = 8, kLegacyFixed = 9,
                              kPigSqueal = 10, kPigJump = 11, kExplosion = 12, kClang = 13, kPop = 14,
                              kStrikeB = 15, kStrikeA = 16, kPunch2 = 18, kPunch3 = 19, kPunch4 = 20,
                              kRoar2 = 21, kRoar3 = 22, kHuggerKilled = 24, kHeavyLanding = 25, kFanfare = 26;
}  // namespace sfx

// The music track's name in the sound list.
inline constexpr char kMusicTrackName[] = "snd_background";

// Levels run from 0 (off) to 1 and live on the configuration record: the sound level scales
// every effect, the music level the one looping track.

// Resets the rotating choices and starts the music at the current level.
void InitSounds();
// Plays an effect once at the common base gain 0.1.
void PlaySound(eng::SoundId sound);
// Plays an effect once at base gain x sound level x 5; the gain is that play's own, so copies
// still sounding keep theirs. Nothing starts at sound level 0.
void PlaySoundAtGain(eng::SoundId sound, double gain);

// Rotating choices; each call moves on by one. The caller plays the result.
eng::SoundId ChooseStrikeSound();  // A, B, A, B, ...
eng::SoundId ChoosePunchSound();   // punch 2, 3, 4, 1, 2, ...
eng::SoundId ChooseRawrSound();    // roar 2, 3, 1, 2, ...

// Stores the sound level and plays roar 1 at it as feedback.
void ChangeSoundLevel(double level);
// Stores the music level: 0 stops the track; otherwise the track starts (silent) when it is not
// playing, and its gain moves to 0.4 x level over 60 ms.
void ChangeMusicLevel(double level);
// Between off and the standard level (0.7 sounds, 0.4 music), then saves the settings.
void ToggleSounds();
void ToggleMusic();
// "OFF" for 0, else the level in whole percent ("30%").
std::string GetSoundLevelString(double level);

// All audio silent while a portal ad plays, then back.
void MusicSilence();
void MusicRestore();

bool MusicPlaying();
