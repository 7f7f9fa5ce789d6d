#pragma once
#include <string>

#include "engine/sound/sound_registry.h"
#include "engine/sprites.h"

namespace eng {

// The game's sprite and sound manifests, shared by the world and the backend that draws and
// plays them; made before both.
struct Assets {
  std::string folder;
  SpriteRegistry sprites;
  SoundRegistry sounds;

  // Reads sprites.txt and sounds.txt from `assetFolder`; problems are logged, never fatal.
  void Load(const std::string& assetFolder);
};

// The folder this build reads its assets from.
std::string DefaultAssetFolder();

}  // namespace eng
