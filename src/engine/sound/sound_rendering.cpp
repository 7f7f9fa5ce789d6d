#include "engine/sound/sound_rendering.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/services/crash_hook.h"
#include "engine/sound/synth.h"

namespace eng {
namespace {

// Nothing waits for the sounds at start-up, so their threads give way to the first frame on a
// busy machine. Not when the work runs on the caller's thread after all.
void GiveWayIfOwnThread(std::thread::id caller) {
  if (std::this_thread::get_id() != caller) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

// The recipes are copied, so the threads share nothing with the registry.
std::future<RenderedSounds> RenderLater(const SoundRegistry& sounds, bool music, const DeviceForm& forDevice) {
  std::vector<SoundRecipe> recipes;
  for (int id = 0; id < sounds.Count(); ++id) {
    const SoundRecipe& recipe = sounds.Get(id)->recipe;
    if ((recipe.kind == SoundKind::Music) == music) recipes.push_back(recipe);
  }
  return std::async(std::launch::async | std::launch::deferred,
                    [recipes = std::move(recipes), music, forDevice, caller = std::this_thread::get_id()] {
    CrashStackScope stack;
    RoutineScope routine(music ? "music rendering" : "sound rendering");
    GiveWayIfOwnThread(caller);
    RenderedSounds out;
    for (const SoundRecipe& recipe : recipes) {
      out.ids.push_back(recipe.id);
      out.samples.push_back(RenderRecipe(recipe));
      if (forDevice) out.forDevice.push_back(forDevice(out.samples.back()));
    }
    return out;
  });
}

RenderedSounds TakeOnce(std::future<RenderedSounds>& batch) { return batch.valid() ? batch.get() : RenderedSounds{}; }

}  // namespace

SoundRendering::SoundRendering(const SoundRegistry& sounds, DeviceForm forDevice)
    : effects_(RenderLater(sounds, false, forDevice)), music_(RenderLater(sounds, true, forDevice)) {}

RenderedSounds SoundRendering::TakeEffects() { return TakeOnce(effects_); }

std::optional<RenderedSounds> SoundRendering::TakeMusicIfReady() {
  if (!music_.valid() || music_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return std::nullopt;
  return TakeOnce(music_);
}

RenderedSounds SoundRendering::TakeMusic() { return TakeOnce(music_); }

}  // namespace eng
