#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace eng {

// Settings of the SDL window and renderer, kept free of SDL headers so game start-up can use them.
struct WindowOptions {
  std::string title = "Kelbrant";
  int width = 1280, height = 720;
  bool vsync = true;
};

struct FontFace {
  std::string path;
  int size = 64;
  bool rightToLeft = false;  // shaped as Arabic script, right to left
};

// The three fonts the game names: main (0), Arabic (1) and score (2).
std::vector<FontFace> DefaultFonts();

class ArtPrefetch;
class SpriteRegistry;

// Starts rasterising the sprites' pictures on threads of their own, for a renderer made later
// (RendererOptions::prefetched); unknown sprites are skipped.
std::shared_ptr<ArtPrefetch> PrefetchArt(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids,
                                         const std::string& assetDir);

struct RendererOptions {
  std::string assetDir;  // empty: the game's asset folder
  std::shared_ptr<ArtPrefetch> prefetched;  // pictures already on their way; may be null
  std::vector<FontFace> fonts = DefaultFonts();
  std::size_t textCacheSize = 256;
  int atlasPageSize = 2048;  // sprite frames are packed into square pages this wide (or the renderer's limit)
};

}  // namespace eng
