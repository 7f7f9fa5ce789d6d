#pragma once

// Levels run from 0 to 1 and live on the configuration record.
void InitSounds();
void ChangeMusicLevel(double level);
void ChangeSoundLevel(double level);
void ToggleMusic();
void ToggleSounds();
bool MusicPlaying();
