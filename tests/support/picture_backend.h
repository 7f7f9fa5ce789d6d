#pragma once
#include <filesystem>
#include <memory>

#include "engine/assets.h"
#include "engine/headless/headless_backend.h"
#include "engine/sdl/sdl_backend.h"
#include "support/source_paths.h"

namespace test {

// The real SDL renderer (software, on the dummy video driver) with headless audio, input,
// clock and system, over the game's own assets: for tests that save what a player would see.
struct PictureBackend {
  PictureBackend() {
    assets.Load(AssetDir());
    eng::WindowOptions window;
    window.vsync = false;
    eng::RendererOptions rendering;
    rendering.assetDir = AssetDir();
    backend = std::make_unique<eng::SdlBackend>(assets.sprites, window, rendering, std::make_unique<eng::HeadlessAudio>(),
                                                std::make_unique<eng::HeadlessInput>(), std::make_unique<eng::VirtualClock>(),
                                                std::make_unique<eng::HeadlessSystem>());
  }

  eng::Assets assets;
  std::unique_ptr<eng::SdlBackend> backend;
};

// Where picture tests keep what they saved, for a developer to look at: in the build tree, never
// the source tree or the system's temporary folder.
inline std::filesystem::path PictureFolder() {
  const std::filesystem::path folder = std::filesystem::path(OutputDir()) / "pictures";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace test
