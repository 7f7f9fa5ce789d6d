#pragma once
#include <string>

// Where the source tree and its assets are, for tests that read the game's own files.
namespace test {
inline std::string SourceDir() { return KELBRANT_SOURCE_DIR; }
inline std::string AssetDir() { return SourceDir() + "/assets"; }
}  // namespace test
