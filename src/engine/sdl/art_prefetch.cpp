#include "engine/sdl/art_prefetch.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

#include "engine/sdl/sdl_options.h"
#include "engine/sdl/sprite_art.h"
#include "engine/services/crash_hook.h"

namespace eng {
namespace {

// Enough threads to rasterise a screen's pictures while another shows, few enough to leave the
// frame its own core.
int WorkerCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 1, 4);
}

}  // namespace

ArtPrefetch::ArtPrefetch(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids, const std::string& assetDir)
    : assetDir_(assetDir) {
#ifdef __GLIBC__
  // A picture is made on a worker and freed on the main thread once packed. Below glibc's own
  // threshold (which grows to the largest block freed) it would come from the worker's heap,
  // which keeps the memory once freed: tens of megabytes for the main screen's pictures.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  Ask(sprites, ids);
}

ArtPrefetch::~ArtPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void ArtPrefetch::Ask(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids) {
  {
    const std::lock_guard lock(mutex_);
    for (SpriteId id : ids) {
      const SpriteInfo* info = sprites.Get(id);
      if (!info || jobs_.contains(id)) continue;
      // The threads work on copies, so the registry may change meanwhile.
      jobs_[id].info = *info;
      queue_.push_back(id);
      asked_.push_back(id);
    }
    if (queue_.empty()) return;
    while (static_cast<int>(workers_.size()) < WorkerCount()) workers_.emplace_back([this] { Work(); });
  }
  changed_.notify_all();
}

SurfacePtr ArtPrefetch::Rasterise(const SpriteInfo& info) const {
  CrashStackScope stack;
  RoutineScope routine("art loading");
  return LoadArtStrip(info, assetDir_);
}

void ArtPrefetch::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    const SpriteId id = queue_.front();
    queue_.pop_front();
    Job& job = jobs_[id];  // stays put: only a finished job is erased
    job.started = true;
    lock.unlock();
    SurfacePtr art = Rasterise(job.info);
    lock.lock();
    job.art = std::move(art);
    job.done = true;
    changed_.notify_all();
  }
  lock.unlock();
  // SDL keeps per-thread error text; a thread it did not start must free it.
  SDL_TLSCleanup();
}

std::optional<SurfacePtr> ArtPrefetch::Take(SpriteId sprite) {
  std::unique_lock lock(mutex_);
  const auto it = jobs_.find(sprite);
  if (it == jobs_.end()) return std::nullopt;
  Job& job = it->second;
  if (!job.started) {
    // Waiting behind the queue would be slower than drawing it now.
    job.started = true;
    std::erase(queue_, sprite);
    lock.unlock();
    job.art = Rasterise(job.info);
    lock.lock();
    job.done = true;
  }
  changed_.wait(lock, [&job] { return job.done; });
  SurfacePtr art = std::move(job.art);
  jobs_.erase(it);
  std::erase(asked_, sprite);
  return art;
}

std::optional<SpriteId> ArtPrefetch::Ready() {
  const std::lock_guard lock(mutex_);
  for (SpriteId id : asked_)
    if (jobs_[id].done) return id;
  return std::nullopt;
}

std::shared_ptr<ArtPrefetch> PrefetchArt(const SpriteRegistry& sprites, const std::vector<SpriteId>& ids,
                                         const std::string& assetDir) {
  return std::make_shared<ArtPrefetch>(sprites, ids, assetDir);
}

}  // namespace eng
