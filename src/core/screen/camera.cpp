/*
 * Drives the view and draws the backdrops. At each scene start the camera picks a splash picture
 * or sets the level; at each frame's end it eases the zoom, records the view's edges, then centres
 * and shakes the view. CameraZoom and CameraShake only set fields on the camera, which OnEndFrame
 * works off frame by frame.
 */
#include "core/screen/camera.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/later.h"
#include "core/startup/scenes.h"

namespace {
// Zoom steps of 0.025 add up with rounding errors, so an exact comparison could miss the target.
bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }

// A whole offset from 0 up to below half the shake left.
double ShakeOffset(int shake) { return std::floor(eng::Random(shake / 2.0)); }
}  // namespace

std::string SplashBackdropName(const std::string& release) {
  return release == kReleaseBralorpine ? "splash_bralorpine" : "splash";
}

void Camera::OnCreate() {
  persistent = true;
  depth = 10000;
  const double sceneHeight = eng::TheWorld().SceneHeight();
  foregroundDropPos = sceneHeight;
  foregroundTop = sceneHeight - 64;
  bg = SpriteIfAny("bg_forest");
  bgFg = SpriteIfAny("bg_forest_front");
  later::CreateLevelForeground();
}

void Camera::OnSceneStart() {
  // The camera persists between scenes, so the last scene's picture has to be dropped first.
  sceneBackdrop = eng::kNoSprite;
  if (SceneIs(kRoomSplash)) {
    const Config* config = ConfigInstance();
    sceneBackdrop = SpriteIfAny(SplashBackdropName(config ? config->release : std::string()));
    return;
  }
  // The start scene shows the forest whatever level is configured, and the exit scene leaves the
  // current level as it is.
  if (SceneIs(kRoomStart)) {
    later::LevelSet(kLevelForest);
  } else if (!SceneIs(kRoomExit)) {
    const Config* config = ConfigInstance();
    later::LevelSet(config ? config->level : kLevelForest);
  }
  // Clears the stretches of the previous scene before the level's props are placed.
  deadZone.assign(static_cast<std::size_t>(deadZoneCount), -1);
  deadZoneWidth.assign(static_cast<std::size_t>(deadZoneCount), 0);
  if (SceneIs(kRoomGame)) later::PlaceLevelProps(*this);
}

void Camera::OnEndFrame() {
  if (!Near(zoom, zoomTarget)) {
    // Going from 1 to 1.1 takes four frames, and each one resizes the view through ScaleScreen.
    zoom = reach(zoom, zoomTarget, kZoomStep);
    if (Near(zoom, zoomTarget)) zoom = zoomTarget;
    ScaleScreen();
  }
  eng::View& view = eng::SceneView();
  // Copied before the centring below, so the edges do not include this frame's shake offset.
  vTop = view.y, vLeft = view.x, vWidth = view.w, vHeight = view.h;
  vBottom = vTop + vHeight, vRight = vLeft + vWidth;
  const double left = eng::TheWorld().SceneWidth() / 2 - view.w / 2;
  double top = eng::TheWorld().SceneHeight() / 2 - view.h / 2;
  if (Mobile()) top += pushUp;
  // Counted down before use: a shake of 10 becomes 9 and gives whole offsets from 0 to 4, and a
  // shake of 1 moves nothing.
  shake = shake > 0 ? shake - 1 : 0;
  // The shake only ever pushes the view right and down.
  const double dx = shake != 0 ? ShakeOffset(shake) : 0;
  const double dy = shake != 0 ? ShakeOffset(shake) : 0;
  // Built from the centre each frame, so shake offsets never add up and the view returns when the
  // shake ends.
  view.x = static_cast<float>(left + dx);
  view.y = static_cast<float>(top + dy);
}

void Camera::OnDraw() {
  const eng::SpriteInfo* picture = eng::TheWorld().sprites().Get(sceneBackdrop);
  if (!picture || picture->width <= 0 || picture->height <= 0) return;
  // A full-screen picture: on a view of another shape it grows, keeping its own, until it
  // covers the view, so no black bands show above and below it.
  const eng::View& view = eng::SceneView();
  // A 1280 by 720 picture on a 1280 by 960 view is scaled by 1.33 to about 1707 by 960; the
  // negative margin in x then cuts both sides equally.
  const double scale = std::max({1.0, double{view.w} / picture->width, double{view.h} / picture->height});
  const double x = view.x + (view.w - picture->width * scale) / 2;
  const double y = view.y + (view.h - picture->height * scale) / 2;
  eng::DrawSpriteExt(sceneBackdrop, 0, x, y, scale, scale, 0, eng::kWhite, 1);
}

void DrawLevelBackdrop() {
  if (SceneIs(kRoomSplash) || SceneIs(kRoomConfig)) return;
  const Camera* camera = eng::First<Camera>();
  if (!camera || !camera->draw) return;
  if (camera->bgFill != eng::kNoSprite) {
    eng::TheWorld().backend().renderer().DrawSpriteTiled(camera->bgFill, 0, 0, 0, eng::kWhite, 1);
  }
  if (camera->bg != eng::kNoSprite) eng::DrawSprite(camera->bg, 0, -20, camera->bgOffset);
  if (camera->ID != kLevelPirateShip) return;
  const eng::View& view = eng::SceneView();
  // The height left bare under the picture: a view bottom at 720 and a picture of height 800 at
  // -128 leave 720 - 672 = 48. Zero or less means the picture reaches far enough.
  const double gap = view.y + view.h - (camera->bgOffset + camera->bgHeight);
  if (gap <= 0) return;
  const eng::SpriteId fill = eng::TheWorld().sprites().Find("bg_pirates_fill_bottom");
  if (fill == eng::kNoSprite) return;
  eng::DrawSpriteExt(fill, 0, view.x - 32, view.y + view.h - gap, view.w / 64 + 1, gap / 64 + 1, 0, eng::kWhite, 1);
}

void CameraZoom(double target, bool now) {
  Camera* camera = eng::First<Camera>();
  if (!camera) return;
  camera->zoomTarget = target;
  // With both values equal, OnEndFrame sees nothing to ease and does not call ScaleScreen, so the
  // caller has to if the view should change.
  if (now) camera->zoom = target;
}

void CameraShake(int strength) {
  const Config* config = ConfigInstance();
  Camera* camera = eng::First<Camera>();
  if (!camera || !config || !config->cfgShakeEnabled) return;
  if (camera->shake < strength) camera->shake = strength;
}
