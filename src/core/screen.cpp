/*
 * Fits the scene view to the configured window shape and picks the cursor picture. The width
 * follows from the zooms alone and the height from the shape as well: at zoom 1, a shape of 2 to 1
 * gives 1280 by 640.
 */
#include "core/screen.h"

#include "core/camera.h"
#include "core/config.h"
#include "core/game_control.h"

void ScaleScreen() {
  Config* config = ConfigInstance();
  if (config && config->w > 0 && config->h > 0) {
    const Camera* camera = eng::First<Camera>();
    const double cameraZoom = camera ? camera->zoom : 1;
    const double ratio = config->w / config->h;
    eng::View& view = eng::SceneView();
    view.w = static_cast<float>(1280 * config->zoom * cameraZoom);
    view.h = static_cast<float>(1280 / ratio * config->zoom * cameraZoom);
    // Puts the bottom edge of the view on the bottom of the scene.
    view.y = eng::TheWorld().SceneHeight() - view.h;
  }
  if (GameControl* control = eng::First<GameControl>()) control->timer[GameControl::kTimerCentre] = 1;
}

void MouseCursorUpdate(bool show) {
  Config* config = ConfigInstance();
  const bool visible = show && !(config && config->console);
  eng::TheWorld().backend().window().SetSystemCursor(false);
  eng::TheWorld().backend().renderer().SetCursorSprite(
      visible && eng::TheWorld().sprites().Has("cursor") ? eng::TheWorld().sprites().Find("cursor") : eng::kNoSprite);
}
