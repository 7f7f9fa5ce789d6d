#pragma once
// Header only: where the picture tests save their PNGs, and the captions they draw.
#include <filesystem>
#include <string>

#include "engine/backend.h"

namespace test {

inline std::filesystem::path PictureFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelbrant_pictures";
  std::filesystem::create_directories(folder);
  return folder;
}

inline void Label(eng::Renderer& screen, float x, float y, const std::string& text) {
  eng::TextDraw style;
  style.xscale = style.yscale = 0.3f;
  style.color = eng::kWhite;
  screen.DrawText(style, x, y, text);
}

}  // namespace test
