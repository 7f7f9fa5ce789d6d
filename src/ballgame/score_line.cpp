/*
 * Draws the middle line and its spikes with the tint and mirroring last set by ScoreLinePoint, and
 * counts the points afresh from the first ball on each draw.
 */
#include "ballgame/score_line.h"

#include "ballgame/ball.h"
#include "ballgame/ball_mode.h"
#include "core/helpers/sprite_lookup.h"

void ScoreLine::OnCreate() {
  SetSprite(SpriteIfAny("score_line"));
  spikes_ = SpriteIfAny("spikes");
  point_ = SpriteIfAny("ball_point");
  depth = 80;
  // Red but mirrored until a ball first picks a side.
  blend = kRight;
  xscale = -1;
  alpha = kLineAlpha;
}

void ScoreLine::OnDraw() {
  eng::DrawSpriteExt(sprite, 0, x, y, xscale, 1, 0, blend, alpha);
  eng::DrawSpriteExt(spikes_, 0, x, y, xscale, 1, 0, blend, 1);
  const BallMode* mode = TheBallMode();
  // Without a touch limit there is no row of points.
  if (!mode || mode->maxHits <= 0) return;
  const Ball* first = eng::First<Ball>();
  const int count = first ? first->hits : 0;
  const double row = eng::TheWorld().SceneHeight() / 2 - kPointsAboveMiddle;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the line: three points land at x - 34, x and x + 34.
    eng::DrawSpriteExt(point_, 0, x - 17.0 * count + 17 + i * kPointStep, row, 1, 1, 0, blend, 1);
  }
}

void ScoreLinePoint(ScoreLine& line, int side) {
  line.xscale = side == 1 ? 1 : -1;
  line.blend = side == 1 ? ScoreLine::kRight : ScoreLine::kLeft;
}
