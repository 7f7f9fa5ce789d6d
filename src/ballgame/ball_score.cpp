/*
 * Draws the score panel at a place worked out from the current view, and restarts a finished match
 * on Enter. Scores and names are read from the match controller on each draw, while the bumps and
 * the star are state of the panel itself. Drawing also moves these animations on by a fixed step,
 * so their speed follows the number of draws, and HashState includes them.
 */
#include "ballgame/ball_score.h"

#include <string>

#include "ballgame/ball_client.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/keys.h"

namespace {

// Draws the name in half-transparent black and then in white, 2 px up and to the left, so the
// black shows as a shadow. In the other order the shadow would lie over the text.
void DrawName(double x, double y, const std::string& name, eng::HAlign align) {
  eng::DrawSetHAlign(align);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(0.5);
  eng::DrawTextTransformed(x, y, name, 0.6, 0.6, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(x - 2, y - 2, name, 0.6, 0.6, 0);
}

}  // namespace

void BallScore::OnCreate() { depth = -900; }

void BallScore::OnKeyPress(int key) {
  if (key != eng::key::Enter) return;
  const BallMode* mode = TheBallMode();
  if (!mode || !mode->gameOver || !mode->isServer) return;
  BallRestart();
  MpVolleyballRestart();
}

void BallScore::OnDraw() {
  const BallMode* mode = TheBallMode();
  if (!mode) return;
  const eng::View& view = eng::SceneView();
  const double mid = view.x + view.w / 2, top = view.y + kBelowViewTop;
  const eng::SpriteId card = SpriteIfAny("score_card");
  eng::DrawSprite(card, 0, mid - kCardOffset, top);
  eng::DrawSprite(card, 1, mid + kCardOffset, top);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(0.9);
  // A bump is added to the scale: 0.3 draws the score at 1.2, and at 0.05 less per draw it is back
  // to 0.9 after about six draws.
  eng::DrawTextTransformed(mid - kCardOffset, top, std::to_string(mode->p1score), 0.9 + p1bump, 0.9 + p1bump, 0);
  eng::DrawTextTransformed(mid + kCardOffset, top, std::to_string(mode->p2score), 0.9 + p2bump, 0.9 + p2bump, 0);
  DrawName(mid - kNameOffset, top, mode->names[0], eng::HAlign::Right);
  DrawName(mid + kNameOffset, top, mode->names[1], eng::HAlign::Left);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  if (p1bump > 0) p1bump -= 0.05;
  if (p2bump > 0) p2bump -= 0.05;
  if (!star) return;
  // Shrinks a star that starts larger until it is at about 0.8; a smaller one keeps its size.
  if (starScale > 0.8) starScale -= 0.1;
  // The sign of winner picks both the side of the star and, below, the way it turns: -1 puts it 84
  // px left of the middle.
  eng::DrawSpriteExt(SpriteIfAny("winner_star"), 0, mid + winner * kStarOffset, top - kStarAbove, starScale, starScale,
                     starAngle, eng::kWhite, 1);
  starAngle += winner;
}

void BallScore::HashState(StateHasher& h) const {
  h.Value(star);
  h.Value(winner);
  for (double v : {starAngle, starScale, p1bump, p2bump}) h.Value(v);
}
