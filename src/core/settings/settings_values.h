#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/services/ini_file.h"

// Checked reads of the settings file: a hand-edited or damaged value never reaches the game as
// it stands. Each read that has to replace a value logs the key, the value and what it used.

// A flag: a stored 1 is true, any other number false; a missing key gives the default.
bool ReadFlag(const eng::IniFile& ini, std::string_view section, std::string_view key, bool fallback);

// A number within [low, high]: values beyond are clamped; a text, NaN or infinity gives the default.
double ReadBounded(const eng::IniFile& ini, std::string_view section, std::string_view key, double fallback,
                   double low, double high);

// A whole number within [low, high], rounded and clamped as above.
int ReadWhole(const eng::IniFile& ini, std::string_view section, std::string_view key, int fallback, int low,
              int high);

// A text that must be one of `allowed`; anything else gives the default.
std::string ReadWord(const eng::IniFile& ini, std::string_view section, std::string_view key,
                     std::string_view fallback, std::initializer_list<std::string_view> allowed);
