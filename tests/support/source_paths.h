#pragma once
#include <string>

// Where the source tree and its assets are, for tests that read the game's own files.
namespace test {
inline std::string SourceDir() { return KELBRANT_SOURCE_DIR; }
inline std::string AssetDir() { return SourceDir() + "/assets"; }
// Where tests put what they make to be looked at (screenshots, contact sheets) or a world's
// save folder: inside the build tree, never the system's temporary folder.
inline std::string OutputDir() { return KELBRANT_TEST_OUTPUT_DIR; }
}  // namespace test
