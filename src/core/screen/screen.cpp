/*
 * Works out the window and view sizes and applies them. ScaleScreen gathers the inputs with
 * QueryNow, has ScreenLayoutFor compute the layout from those alone, then writes the zoom, the
 * view and the window. WatchWindow closes the loop: when the window's size changes, it makes that
 * the wanted size and runs ScaleScreen again. The configuration record carries the state between
 * calls, so it must exist first.
 */
#include "core/screen/screen.h"

#include <cmath>
#include <string>

#include "core/debug/debug_log.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/startup/later.h"
#include "core/startup/scenes.h"

namespace {
constexpr double kViewWidth = 1280;
constexpr double kNarrowRatio = 1.7;

// std::to_string writes six decimals, so 1280 arrives as "1280.000000". The zeros go first,
// stopping at the point, and then the point goes, which keeps the zero of 1280 itself.
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

ScreenQuery QueryNow(const Config& config, const Camera* camera) {
  eng::Backend& backend = eng::TheWorld().backend();
  ScreenQuery q;
  q.displayW = backend.window().DisplayWidth();
  q.displayH = backend.window().DisplayHeight();
  q.wantedW = config.w, q.wantedH = config.h;
  q.windowW = backend.window().Width(), q.windowH = backend.window().Height();
  q.mobile = config.mobile, q.mweb = config.mweb, q.web = config.web;
  q.macOs = backend.system().Os() == eng::OsType::MacOs;
  q.fullScreen = config.fullScreen;
  q.configZoom = config.zoom;
  q.cameraZoom = camera ? camera->zoom : 1;
  return q;
}

// Window, full screen and vertical sync for the layout, by build.
void SetUpDisplay(Config& config, const ScreenLayout& layout, bool macOs) {
  eng::Window& window = eng::TheWorld().backend().window();
  const int portW = static_cast<int>(std::lround(layout.portW)), portH = static_cast<int>(std::lround(layout.portH));
  // On mweb the layout takes its size from the window, so there is nothing to set.
  if (config.mweb) return;
  if (config.web) {
    window.SetSize(portW, portH);
    return;
  }
  // Full screen and macOS sync by default; "on" or "off" in the configuration overrides that. The
  // result only takes effect through a DisplayReset below.
  bool vsync = config.fullScreen || macOs;
  if (config.vsync == "on") vsync = true;
  if (config.vsync == "off") vsync = false;
  if (config.fullScreen) window.SetFullscreen(true);
  if (config.resetDisplay && !config.dev && !SceneIs(kRoomSplash)) {
    window.DisplayReset(0, vsync);
    // Cleared so the reset happens once and not at every rescale.
    config.resetDisplay = false;
  }
  // Compared in whole pixels, after rounding, so a window that already fits is not resized again.
  if (!config.fullScreen && (window.Width() != portW || window.Height() != portH)) window.SetSize(portW, portH);
  // The flag is still set here only if dev or the splash scene held back the reset above.
  if (macOs && config.resetDisplay) window.DisplayReset(0, vsync);
}
}  // namespace

ScreenLayout ScreenLayoutFor(const ScreenQuery& q) {
  ScreenLayout out;
  // Without a usable display size the wanted size stands in, for width and height together, so the
  // ratio never mixes two sources.
  out.displayW = q.displayW > 0 && q.displayH > 0 ? q.displayW : q.wantedW;
  out.displayH = q.displayW > 0 && q.displayH > 0 ? q.displayH : q.wantedH;
  out.displayRatio = out.displayW / out.displayH;
  out.portW = q.mobile ? out.displayW : q.wantedW;
  out.portH = q.mobile ? out.displayH : q.wantedH;
  // A window as wide as the display would not fit with its frame.
  if (out.portW >= out.displayW) {
    // On a 1920 by 1080 display this gives 1760 by 990. Dividing by the display's ratio keeps its
    // shape, which matters on mobile, where the port equals the display and so comes through here.
    out.portW = out.displayW - 160;
    out.portH = out.portW / out.displayRatio;
  }
  // These builds set the port again after the shrinking, so it does not apply to them; mweb comes
  // last and wins over both.
  if (q.macOs || q.web) out.portW = q.wantedW, out.portH = q.wantedH;
  if (q.mweb) out.portW = q.windowW, out.portH = q.windowH;
  // A port without height would divide by zero; the display's ratio is used instead.
  const double portRatio = out.portH > 0 ? out.portW / out.portH : out.displayRatio;
  // A mobile port of ratio 1.6 is below 1.7 and counts as narrow, which fixes the configuration's
  // zoom at 0.94.
  out.narrowMobile = q.mobile && portRatio < kNarrowRatio;
  out.configZoom = out.narrowMobile ? 0.94 : q.configZoom;
  const double ratio = q.fullScreen ? out.displayRatio : portRatio;
  // The width depends only on the zooms and the height follows the shape: ratio 1.6, zoom 0.94 and
  // camera zoom 1 give 1203.2 by 752.
  out.viewW = kViewWidth * out.configZoom * q.cameraZoom;
  out.viewH = kViewWidth / ratio * out.configZoom * q.cameraZoom;
  return out;
}

void ScaleScreen() {
  Config* config = ConfigInstance();
  if (!config) {
    Log("ScaleScreen before the configuration record exists");
    return;
  }
  Camera* camera = eng::First<Camera>();
  const ScreenQuery query = QueryNow(*config, camera);
  const ScreenLayout layout = ScreenLayoutFor(query);
  Log("WINDOW RESOLUTION: " + Number(layout.displayW) + " x " + Number(layout.displayH) +
      " | SCREEN RATIO: " + Number(layout.displayRatio));
  // Written back, so the next QueryNow starts from this zoom.
  config->zoom = layout.configZoom;
  if (layout.narrowMobile && camera) camera->pushUp = 64, camera->fgPush = 32;
  // The view fills the window, so the port is the window and the screen layer is view-sized.
  eng::View& view = eng::SceneView();
  view.w = static_cast<float>(layout.viewW);
  view.h = static_cast<float>(layout.viewH);
  view.y = eng::TheWorld().SceneHeight() - view.h;
  SetUpDisplay(*config, layout, query.macOs);
  if (GameControl* control = eng::First<GameControl>()) control->timer[GameControl::kTimerCentre] = 1;
}

bool GameCursorShown(const Config& config, bool show) {
  // A dev session that is not recording shows the cursor even when `show` is false or the console
  // is open.
  return (show && !config.mobile && !config.console) || (config.dev && !config.record);
}

void MouseCursorUpdate(bool show) {
  Config* config = ConfigInstance();
  eng::World& world = eng::TheWorld();
  world.backend().window().SetSystemCursor(false);
  const bool shown = config && GameCursorShown(*config, show) && world.sprites().Has("cursor");
  world.backend().renderer().SetCursorSprite(shown ? world.sprites().Find("cursor") : eng::kNoSprite);
}

void WatchWindow(Config& config) {
  eng::Window& window = eng::TheWorld().backend().window();
  const int width = window.Width(), height = window.Height();
  // A minimised window reports no size; keep the last one.
  if (width <= 0 || height <= 0) return;
  if (width != config.lastWidth || height != config.lastHeight) {
    // The new size must be in the record before ScaleScreen, which reads it as the wanted size.
    config.w = width, config.h = height;
    ScaleScreen();
    // Stores the size measured above, not one ScaleScreen may have set, so its own resize counts
    // as a change on the next call.
    config.lastWidth = width, config.lastHeight = height;
    return;
  }
  // Height over width, the reverse of the ratios above, so a larger value means a taller window:
  // 1080 by 1920 gives about 1.78. It is checked only on calls where the size did not change.
  const double ratio = static_cast<double>(height) / width;
  if (!SceneIs(kRoomSplash) && ratio > config.bestRatio) later::ShowRotateCover();
}
