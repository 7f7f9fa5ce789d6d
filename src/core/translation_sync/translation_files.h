#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

// Where the sync tool may write: `relative` resolved below `root`, following any links that
// already exist. No value (logged) when the result would leave `root`.
std::optional<std::filesystem::path> OutputPathBelow(const std::filesystem::path& root,
                                                     const std::filesystem::path& relative);

// Writes `bytes` to `relative` below `root` through the engine's whole-file write, making
// missing folders. False, with a log line, when refused or when anything fails; the earlier
// file then stays as it was.
bool WriteOutputFile(const std::filesystem::path& root, const std::filesystem::path& relative,
                     std::string_view bytes);
