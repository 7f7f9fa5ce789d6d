#pragma once
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/sdl_handles.h"
#include "engine/sprites.h"

namespace eng {

// Sprite pictures rasterised on threads of their own before anything draws them, so a first
// frame need not wait for the rasteriser. The renderer takes each one at the sprite's first draw.
class ArtPrefetch {
 public:
  // Starts on every named sprite at once; unknown ones are skipped.
  ArtPrefetch(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids, const std::string& assetDir);
  // Waits for pictures never taken.
  ~ArtPrefetch() = default;

  // The sprite's art strip, waiting for it if need be (null when it could not be read, logged);
  // nullopt when it was not asked for or was taken already.
  std::optional<SurfacePtr> Take(SpriteId sprite);

 private:
  std::map<SpriteId, std::future<SurfacePtr>> pending_;
};

}  // namespace eng
