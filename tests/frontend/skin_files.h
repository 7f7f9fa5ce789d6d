#pragma once
// Outfit files for tests: PNG headers are all the headless renderer reads of a strip.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace skin_files {

// A PNG header of that size at `path` (folders made as needed).
inline void WritePng(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height) {
  std::filesystem::create_directories(path.parent_path());
  unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    header[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    header[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

// An outfit folder holding the named strips, each 192 px a frame.
inline void WriteOutfit(const std::filesystem::path& folder, std::initializer_list<const char*> files) {
  for (const std::string file : files) {
    const int frames = file == "base.png" ? 35 : file == "dead.png" ? 2 : file == "face.png" ? 1 : 4;
    WritePng(folder / file, 192u * static_cast<unsigned>(frames), file == "face.png" ? 96 : 192);
  }
}

}  // namespace skin_files
