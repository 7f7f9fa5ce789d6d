#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/save_folder.h"

namespace eng {

// A file the game could not use is kept as "<name>.<n>.bad" beside it, numbered past every
// earlier copy so that no copy ever replaces another. Only the newest kKeptAside stay.
inline constexpr int kKeptAside = 5;

// Keeps `bytes` (what the file held) aside and leaves the file. The name of the copy, or
// nullopt when none could be written.
std::optional<std::string> KeepCopyAside(const SaveFolder& folder, std::string_view name, std::string_view bytes);
// Moves the file itself aside.
std::optional<std::string> MoveAside(const SaveFolder& folder, std::string_view name);

}  // namespace eng
