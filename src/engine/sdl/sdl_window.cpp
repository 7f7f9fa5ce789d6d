/*
 * Opens one SDL window and passes size, full screen, cursor and title requests to it. The
 * constructor starts video and then creates the window; later methods test the result of one of
 * these steps, so a failed start turns them into no-ops or zero sizes. The renderer is attached
 * from outside and is used here to switch vertical sync.
 */
#include "engine/sdl/sdl_window.h"

#include "engine/log.h"

namespace eng {

SdlWindow::SdlWindow(const WindowOptions& options) : vsync_(options.vsync) {
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoStarted_) {
    LogWrite(std::string("window: no video: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) LogWrite(std::string("window: cannot open a window: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() {
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts starts of a subsystem, so this one is given back only if the constructor's own
  // start succeeded, and after the window that depends on it is gone.
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SetSize(int w, int h) {
  if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

int SdlWindow::Width() {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlWindow::Height() {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

void SdlWindow::Center() {
  if (window_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::SetFullscreen(bool on) {
  // Desktop full screen keeps the display mode, so switching is quick and the view takes its ratio.
  if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    LogWrite(std::string("window: full screen switch failed: ") + SDL_GetError());
}

bool SdlWindow::Fullscreen() {
  // SDL's desktop flag includes the plain full screen bit, so either kind of full screen gives
  // true.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::DisplayMode(SDL_DisplayMode& mode) const {
  // With no window, or when SDL returns a negative index, display 0 is asked instead.
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  return videoStarted_ && SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0;
}

int SdlWindow::DisplayWidth() {
  SDL_DisplayMode mode;
  return DisplayMode(mode) ? mode.w : 0;
}

int SdlWindow::DisplayHeight() {
  SDL_DisplayMode mode;
  return DisplayMode(mode) ? mode.h : 0;
}

void SdlWindow::DisplayReset(int /*antialias*/, bool vsync) {
  // Stored before the renderer is tried, so Vsync() reports the requested setting even with no
  // renderer attached or after a refused switch.
  vsync_ = vsync;
  if (renderer_ && SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0)
    LogWrite(std::string("window: vertical sync unchanged: ") + SDL_GetError());
}

void SdlWindow::SetSystemCursor(bool visible) {
  if (videoStarted_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace eng
