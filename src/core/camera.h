#pragma once
#include <string>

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

  void OnCreate() override;
  void OnSceneStart() override;
};

// The view eases toward `target`; with `now` it jumps there.
void CameraZoom(double target, bool now = false);
