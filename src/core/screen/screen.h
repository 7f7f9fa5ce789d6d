#pragma once

class Config;

// What the screen's shape is worked out from.
struct ScreenQuery {
  int displayW = 0, displayH = 0;  // 0 when the platform does not know
  double wantedW = 1280, wantedH = 720;
  int windowW = 0, windowH = 0;  // on the mobile web the window is the page's inner area
  bool mobile = false, mweb = false, web = false, macOs = false, fullScreen = false;
  double configZoom = 1, cameraZoom = 1;
};

struct ScreenLayout {
  double displayW = 0, displayH = 0, displayRatio = 1;
  double portW = 0, portH = 0;
  bool narrowMobile = false;  // native mobile with a port ratio below 1.7
  double configZoom = 1;
  double viewW = 0, viewH = 0;
};

// The port and the view size for a display and a wanted window.
ScreenLayout ScreenLayoutFor(const ScreenQuery& query);

// Sizes the port, the view (bottom-aligned; the camera centres it) and the screen layer, sets
// up the window and the display, and has the controller centre the window on the next frame.
void ScaleScreen();

// Follows the window: a new size rescales the screen; a window too tall for its width (above
// the configuration's best ratio) gets the rotate-device cover, except on the splash.
void WatchWindow(Config& config);

// Whether the game's cursor picture shows: asked for on a desktop-like build, or always in a
// developer build that is not recording.
bool GameCursorShown(const Config& config, bool show);
// The system cursor always stays hidden.
void MouseCursorUpdate(bool show);
