#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/sdl_handles.h"
#include "engine/sprites.h"

namespace eng {

// Sprite pictures rasterised on a few threads of their own before anything draws them, so a
// frame need not wait for the rasteriser. The renderer takes each one at the sprite's first draw,
// or between frames as soon as it is ready.
class ArtPrefetch {
 public:
  // Starts on every named sprite, in order; unknown ones are skipped.
  ArtPrefetch(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids, const std::string& assetDir);
  // Pictures not started are dropped; those being drawn are finished first.
  ~ArtPrefetch();
  ArtPrefetch(const ArtPrefetch&) = delete;
  ArtPrefetch& operator=(const ArtPrefetch&) = delete;

  // More sprites, after those asked before; ones asked already (and not taken) are skipped.
  void Ask(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids);

  // The sprite's art strip, waiting for it if need be, or drawn here when no thread has started
  // on it (null when it could not be read, logged); nullopt when it was not asked for or was
  // taken already.
  std::optional<SurfacePtr> Take(SpriteId sprite);
  // A sprite whose picture is ready to take now, in the order they were asked; nullopt for none.
  std::optional<SpriteId> Ready();

 private:
  struct Job {
    SpriteInfo info;
    SurfacePtr art;
    bool started = false, done = false;
  };
  void Work();
  SurfacePtr Rasterise(const SpriteInfo& info) const;

  std::string assetDir_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<SpriteId, Job> jobs_;
  std::deque<SpriteId> queue_;  // asked and not started
  std::deque<SpriteId> asked_;  // asked and not taken, in order
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eng
