#pragma once
#include <SDL.h>

#include <string>

#include "engine/backend.h"
#include "engine/sdl/sdl_options.h"

namespace eng {

// The game's one window. Without a video device it logs and every call does nothing.
class SdlWindow : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Ok() const { return window_ != nullptr; }
  SDL_Window* Handle() const { return window_; }
  bool Vsync() const { return vsync_; }
  // The renderer whose vertical sync DisplayReset switches.
  void AttachRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  void SetSize(int w, int h) override;
  int Width() override;
  int Height() override;
  void Center() override;
  void SetFullscreen(bool on) override;
  bool Fullscreen() override;
  int DisplayWidth() override;
  int DisplayHeight() override;
  // SDL_Renderer has no multisampling, so `antialias` is accepted and has no effect.
  void DisplayReset(int antialias, bool vsync) override;
  void SetSystemCursor(bool visible) override;
  void SetTitle(const std::string& title) override;

 private:
  bool DisplayMode(SDL_DisplayMode& mode) const;

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = true;
};

}  // namespace eng
