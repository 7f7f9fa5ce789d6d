#pragma once
#include <string>
#include <vector>

#include "engine/game_api.h"

// The persistent camera: the view's zoom and the current level's scenery fields.
class Camera : public eng::Instance {
 public:
  double zoom = 1, zoomTarget = 1;
  bool draw = true;
  std::string ID = "levelForest";
  double levelLift = -64;
  eng::SpriteId bg = eng::kNoSprite, bgFg = eng::kNoSprite, bgFill = eng::kNoSprite;
  double bgOffset = -128, fgOffset = 0, bgHeight = 0, fgPush = 128;
  int foregroundDrop = -1;
  double foregroundDropPos = 0, foregroundTop = 0;
  int foregroundDropAmt = 8;
  double itemDropDepthFix = -1, enemyDeathDepthFix = -1;
  int shake = 0;  // frames of shaking left, also its strength
  // Stretches of ground where blood decals are not laid: left x (-1 none) and width.
  std::vector<double> deadZone{-1};
  std::vector<double> deadZoneWidth{0};

  void OnCreate() override;
  void OnSceneStart() override;
};

// The view eases toward `target`; with `now` it jumps there.
void CameraZoom(double target, bool now = false);

// Raises the shake to `strength` frames when screen shake is on; never lowers it.
void CameraShake(int strength);
