#include "engine/sdl/art_prefetch.h"

#include <thread>

#include "engine/sdl/sdl_options.h"
#include "engine/sdl/sprite_art.h"
#include "engine/services/crash_hook.h"

namespace eng {

ArtPrefetch::ArtPrefetch(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids, const std::string& assetDir) {
  for (SpriteId id : ids) {
    const SpriteInfo* info = sprites.Get(id);
    if (!info || pending_.contains(id)) continue;
    // The thread works on copies, so the registry may change meanwhile.
    pending_[id] = std::async(std::launch::async | std::launch::deferred,
                              [info = *info, assetDir, caller = std::this_thread::get_id()] {
                                CrashStackScope stack;
                                RoutineScope routine("art loading");
                                SurfacePtr art = LoadArtStrip(info, assetDir);
                                // SDL keeps per-thread error text; a thread it did not start must free it.
                                if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
                                return art;
                              });
  }
}

std::optional<SurfacePtr> ArtPrefetch::Take(SpriteId sprite) {
  const auto it = pending_.find(sprite);
  if (it == pending_.end()) return std::nullopt;
  SurfacePtr art = it->second.get();
  pending_.erase(it);
  return art;
}

std::shared_ptr<ArtPrefetch> PrefetchArt(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids,
                                         const std::string& assetDir) {
  return std::make_shared<ArtPrefetch>(sprites, ids, assetDir);
}

}  // namespace eng
