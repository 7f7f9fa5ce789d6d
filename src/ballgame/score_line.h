#pragma once
#include "engine/game_api.h"

// The middle line of the field: its colour and mirroring show the half the first ball is in,
// and with a touch limit a row of points shows that ball's touches left.
class ScoreLine : public eng::Instance {
 public:
  static constexpr eng::Color kRight{202, 89, 89}, kLeft{131, 156, 32};  // the half the first ball is in
  static constexpr double kLineAlpha = 0.7;
  static constexpr double kPointStep = 34, kPointsAboveMiddle = 220;

  void OnCreate() override;
  void OnDraw() override;

 private:
  eng::SpriteId spikes_ = eng::kNoSprite, point_ = eng::kNoSprite;
};

// The line shows a side: 1 the right half, anything else the left.
void ScoreLinePoint(ScoreLine& line, int side);
