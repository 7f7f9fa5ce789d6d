/*
 * Builds the window and then the renderer on top of it, reporting each step as it finishes, and
 * takes ownership of the parts handed in.
 */
#include "engine/sdl/sdl_backend.h"

#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"

namespace eng {

SdlBackend::SdlBackend(SpriteRegistry& sprites, const WindowOptions& window, RendererOptions renderer,
                       std::unique_ptr<Audio> audio, std::unique_ptr<InputSource> input, std::unique_ptr<Clock> clock,
                       std::unique_ptr<System> system, const StepMark& mark)
    : clock_(std::move(clock)), audio_(std::move(audio)), input_(std::move(input)), system_(std::move(system)) {
  // Must come first, since the renderer's constructor is given the window.
  window_ = std::make_unique<SdlWindow>(window);
  if (mark) mark("window");
  renderer_ = std::make_unique<SdlRenderer>(*window_, sprites, std::move(renderer));
  if (mark) mark("renderer and fonts");
}

// Defined here because the unique_ptr members need SdlWindow and SdlRenderer complete to delete
// them.
SdlBackend::~SdlBackend() = default;

bool SdlBackend::Ok() const { return window_->Ok() && renderer_->Ok(); }
Renderer& SdlBackend::renderer() { return *renderer_; }
Window& SdlBackend::window() { return *window_; }

}  // namespace eng
