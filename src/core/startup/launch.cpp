/*
 * Builds the game from the bottom up: assets, then clock and audio, then the backend, and last the
 * world in its splash scene. Each stage uses the one before, and a failure stops the constructor
 * with no world set, which is what Ok reports.
 */
#include "core/startup/launch.h"

#include <random>

#include "core/screen/camera.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/log.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_system.h"
#include "engine/steady_clock.h"

std::uint64_t EntropySeed() {
  std::random_device entropy;
  // The cast comes before the shift because the source yields an unsigned int, too narrow on usual
  // platforms to be shifted by 32.
  return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

GameLaunch::GameLaunch(const eng::StepMark& mark, std::unique_ptr<eng::InputSource> input) {
  auto step = [&mark](std::string_view name) {
    // Calling an empty std::function would throw, so an unset mark is skipped.
    if (mark) mark(name);
  };
  assets_.Load(eng::DefaultAssetFolder());
  step("manifests");
  // The splash backdrop is the first frame's slowest picture; it is rasterised meanwhile.
  eng::RendererOptions rendering;
  rendering.prefetched = eng::PrefetchArt(
      assets_.sprites, {assets_.sprites.Find(SplashBackdropName(Services().build.release))}, assets_.folder);
  auto clock = std::make_unique<eng::SteadyClock>();
  // Must come before the clock is moved into the backend, which leaves this pointer null. The
  // clock object itself stays at its address.
  auto audio = std::make_unique<eng::SdlAudio>(assets_.sounds, *clock);
  step("synthesis");
  backend_ = std::make_unique<eng::SdlBackend>(assets_.sprites, eng::WindowOptions{}, std::move(rendering),
                                               std::move(audio), input ? std::move(input) : std::make_unique<eng::SdlInput>(),
                                               std::move(clock), std::make_unique<eng::SdlSystem>(), mark);
  if (!backend_->Ok()) {
    eng::LogWrite("kelbrant: no window could be opened");
    return;
  }
  eng::WorldOptions options;
  options.assets = &assets_;
  options.seed = EntropySeed();
  auto world = std::make_unique<eng::World>(*backend_, std::move(options));
  RegisterScenes(*world);
  // The world is still local here, so a failed first scene destroys it and leaves world_ null.
  if (!world->StartScene(kRoomSplash)) return;
  world_ = std::move(world);
  step("first scene");
}
