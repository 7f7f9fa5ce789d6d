#pragma once
#include <optional>

#include "engine/services/ini_file.h"

// The player's settings and lifetime counters, "kelbSteam.ini" in the save folder.
inline constexpr char kSettingsFileName[] = "kelbSteam.ini";

// Opens the settings file for a read or a write; false (logged) when there is no world or the
// save folder refuses the name. Close it after the keys are done.
bool SettingsFileOpen(eng::IniFile& ini);

// Loads the settings and counters into the configuration record and the globals, checking
// every value. Called once at start-up.
void IniReadData();
// Writes the settings and counters (not the sign-in keys).
void IniSaveData();
// Writes only the legacy music and sound flags.
void IniSaveSoundSettings();
// Writes only the sign-in prompt's keys.
void IniSaveGpsSettings();

// The family-safe setting. With a value (which is ignored) it is toggled first and saved.
bool FamilySafe(std::optional<bool> toggle = std::nullopt);
// Whether a strike may knock a wolf's head off.
bool ShowBeheadings();
