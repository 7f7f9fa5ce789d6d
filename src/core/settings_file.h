#pragma once
#include <optional>

// The settings file "kelbSteam.ini".
void IniReadData();
void IniSaveData();

// The family-safe setting. With a value (which is ignored) it is toggled first and saved.
bool FamilySafe(std::optional<bool> toggle = std::nullopt);
