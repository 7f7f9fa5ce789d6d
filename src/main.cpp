// Kelbrant: builds the SDL platform and the world, enters the splash scene and runs the loop.
#include <memory>

#include "core/startup/scenes.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/loop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_system.h"
#include "engine/steady_clock.h"
#include "engine/world.h"

int main() {
  eng::Assets assets;
  assets.Load(eng::DefaultAssetFolder());

  auto clock = std::make_unique<eng::SteadyClock>();
  auto audio = std::make_unique<eng::SdlAudio>(assets.sounds, *clock);
  eng::SdlBackend backend(assets.sprites, eng::WindowOptions{}, eng::RendererOptions{}, std::move(audio),
                          std::make_unique<eng::SdlInput>(), std::move(clock), std::make_unique<eng::SdlSystem>());
  if (!backend.Ok()) {
    eng::LogWrite("kelbrant: no window could be opened");
    return 1;
  }

  eng::WorldOptions options;
  options.assets = &assets;
  options.seed = static_cast<std::uint64_t>(backend.clock().Micros());
  eng::World world(backend, std::move(options));
  RegisterScenes(world);
  if (!world.StartScene(kRoomSplash)) return 1;
  eng::LoopRunner(world).Run();
  return 0;
}
