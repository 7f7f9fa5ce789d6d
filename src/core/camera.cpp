/*
 * Sets up the camera that persists across scenes and gives other code two functions for its zoom
 * and shake. Both look up the first Camera and do nothing when there is none.
 */
#include "core/camera.h"

#include <algorithm>

#include "core/config.h"
#include "core/scenes.h"
#include "flow/levels.h"

void Camera::OnCreate() {
  persistent = true;
  const double sceneHeight = eng::TheWorld().SceneHeight();
  foregroundDropPos = sceneHeight;
  foregroundTop = sceneHeight - 64;
  bg = eng::TheWorld().sprites().Has("bg_forest") ? eng::TheWorld().sprites().Find("bg_forest") : eng::kNoSprite;
  bgFg = eng::TheWorld().sprites().Has("bg_forest_fg") ? eng::TheWorld().sprites().Find("bg_forest_fg")
                                                         : eng::kNoSprite;
}

void Camera::OnSceneStart() {
  if (SceneIs(kRoomStart)) LevelSet("levelForest");
}

void CameraZoom(double target, bool now) {
  Camera* camera = eng::First<Camera>();
  if (!camera) return;
  camera->zoomTarget = target;
  if (now) camera->zoom = target;
}

void CameraShake(int strength) {
  Camera* camera = eng::First<Camera>();
  const Config* config = ConfigInstance();
  if (!camera || !config || !config->cfgShakeEnabled) return;
  // The larger value wins: with 30 frames left, a request for 10 leaves 30.
  camera->shake = std::max(camera->shake, strength);
}
