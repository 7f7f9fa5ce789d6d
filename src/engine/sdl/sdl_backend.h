#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/backend.h"
#include "engine/sdl/sdl_options.h"
#include "engine/sprites.h"

namespace eng {

class SdlWindow;
class SdlRenderer;

// Hears the name of each start-up step once it is done, so start-up can be timed.
using StepMark = std::function<void(std::string_view step)>;

// The real platform: an SDL window and renderer made here, and the other parts handed in.
class SdlBackend : public Backend {
 public:
  // `mark` (may be empty) hears "window", then "renderer and fonts".
  SdlBackend(SpriteRegistry& sprites, const WindowOptions& window, RendererOptions renderer,
             std::unique_ptr<Audio> audio, std::unique_ptr<InputSource> input, std::unique_ptr<Clock> clock,
             std::unique_ptr<System> system, const StepMark& mark = nullptr);
  ~SdlBackend() override;

  bool Ok() const;  // a window and a renderer exist
  Renderer& renderer() override;
  Audio& audio() override { return *audio_; }
  InputSource& input() override { return *input_; }
  Clock& clock() override { return *clock_; }
  Window& window() override;
  System& system() override { return *system_; }

 private:
  // The clock outlives the parts that keep time by it (the audio); the window outlives the
  // renderer.
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<System> system_;
};

}  // namespace eng
