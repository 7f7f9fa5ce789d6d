#pragma once
#include <string>
#include <vector>

#include "core/ids.h"
#include "engine/game_api.h"

// The persistent camera: keeps the view on the middle of the scene, eases its zoom, shakes
// it, records its edges, holds the current level's scenery and places the level's props.
class Camera : public eng::Instance {
 public:
  static constexpr double kZoomStep = 0.025;

  double zoom = 1, zoomTarget = 1;
  int shake = 0;
  double pushUp = 0;
  double vTop = 0, vLeft = 0, vWidth = 0, vHeight = 0, vBottom = 0, vRight = 0;
  // Stretches of the floor where blood leaves no decal: left x (-1 for none) and width.
  int deadZoneCount = 1;
  std::vector<double> deadZone{-1}, deadZoneWidth{0};
  bool draw = true;
  std::string ID = kLevelForest;
  double levelLift = -64;
  eng::SpriteId bg = eng::kNoSprite, bgFg = eng::kNoSprite, bgFill = eng::kNoSprite;
  double bgOffset = -128, fgOffset = 0, bgHeight = 0, fgPush = 128;
  int foregroundDrop = -1;
  double foregroundDropPos = 0, foregroundTop = 0;
  int foregroundDropAmt = 8;
  double itemDropDepthFix = -1, enemyDeathDepthFix = -1;
  // The scene's own backdrop (the splash picture), drawn behind everything at (0, 0).
  eng::SpriteId sceneBackdrop = eng::kNoSprite;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnEndFrame() override;
  void OnDraw() override;
};

// The splash scene's backdrop sprite in an edition.
std::string SplashBackdropName(const std::string& release);

// The level's backdrop behind everything: the fill, the level's picture and, on the ship, the
// strip below the picture down to the view's bottom. Nothing on the splash and the
// configuration scene, or while the camera does not draw.
void DrawLevelBackdrop();

// The view eases toward `target`; with `now` the zoom jumps there (the view follows at the
// next ScaleScreen).
void CameraZoom(double target, bool now = false);
// Shakes the view for `strength` frames unless a longer shake runs; nothing with shake off.
void CameraShake(int strength);
