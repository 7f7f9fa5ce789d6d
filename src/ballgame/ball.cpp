/*
 * Flies and bounces the ball and ends its life. Each frame OnFrame adds gravity and then puts the
 * ball back inside the floor, ceiling and walls, where a contact slows it, or stops a mirrored
 * one, and raises one shared bounce count. That count is checked next and a change of half comes
 * last, so the half known from the frame before decides who loses the point. Touches are counted
 * apart from bounces: BallSideChanged refills them, BallAddHit uses them up, and the last one
 * kills the owner.
 */
#include "ballgame/ball.h"
#include "ballgame/ball_effects.h"

#include <algorithm>
#include <cmath>

#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "ballgame/score_line.h"
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/effects/effects.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/settings/settings_file.h"
#include "engine/math.h"

namespace {

const BallSettings& Settings() {
  static const BallSettings defaults;
  const BallMode* mode = TheBallMode();
  return mode ? *mode : defaults;
}

// A new ball takes the lowest number that no ball in play holds.
int FreeIndex(const Ball& self) {
  // Each candidate is checked against all balls again: with 0, 1 and 3 in play the result is 2.
  // The ball itself is skipped, or its own starting index of 0 would count as taken.
  int index = 0;
  for (bool taken = true; taken; ) {
    taken = false;
    eng::ForEach<Ball>([&](const Ball& other) {
      if (&other != &self && other.index == index) taken = true;
    });
    if (taken) ++index;
  }
  return index;
}

void WallContact(Ball& ball, double wallX, int inward) {
  ++ball.bounces;
  if (!FamilySafe()) BallGroundDecal(wallX + inward * BallRandom(24));
  if (ball.dummy) {
    ball.speed = 0;
  } else {
    ball.direction = BounceOffAngle(ball.direction, 0);
    ball.speed *= 0.9;
  }
  ball.x = wallX;
}

void Trail(Ball& ball) {
  // OnFrame calls this ahead of the floor check, so mFromGround below is still that of the frame
  // before.
  if (ball.speed <= 12) return;
  const double tx = ball.x + eng::LengthDirX(32, ball.direction + 178 + BallRandom(4));
  const double ty = ball.y + eng::LengthDirY(32, ball.direction + 178 + BallRandom(4));
  eng::TheWorld().particles().Emit(global.psBack, global.smoke, tx, ty, 1);
  if (ball.step % 3 == 0 && ball.mFromGround == 0) {
    eng::TheWorld().particles().Emit(global.ps, global.dust, ball.x - ball.dir * 32, global.ground + 12, 2);
  }
}

void Floor(Ball& ball) {
  if (ball.y <= global.ground - ball.halfSize) return;
  ++ball.bounces;
  if (ball.dummy) {
    ball.speed = 0;
  } else {
    ball.direction = BounceOffAngle(ball.direction, 90);
    ball.speed *= 0.9;
  }
  ball.gY = global.ground;
  LandingDust(ball.x, ball.gY);
  ball.y = global.ground - ball.halfSize;
  BallGroundDecal(ball.x + ball.dir * 12 + BallRandom(24));
  BallPunch(std::min(0.1, ball.speed * 0.008));
  if (ball.speed > 6) eng::Create<Pow>(ball.x, global.ground - ball.halfSize + 24);
}

void Ceiling(Ball& ball) {
  const double top = eng::SceneView().y + ball.halfSize;
  if (ball.y >= top) return;
  ++ball.bounces;
  if (ball.dummy) {
    ball.speed = 0;
  } else {
    const double d = NormalizedAngle(ball.direction);
    // Only an upward heading is turned back; a ball already on its way down keeps its course,
    // though the contact still counts and still costs a fifth of its speed.
    if (d > 0 && d < 180) ball.direction = BounceOffAngle(ball.direction, 270);
    ball.speed *= 0.8;
  }
  ball.y = top;
}

void Side(Ball& ball) {
  // The comparisons are strict, so a ball exactly on the middle line keeps its side; a new ball
  // there, with side 0, goes to the right half.
  const double middle = eng::TheWorld().SceneWidth() / 2;
  int now = ball.side;
  if (ball.side == 0) {
    now = ball.x < middle ? -1 : 1;
  } else if (ball.side == 1 && ball.x < middle) {
    now = -1;
  } else if (ball.side == -1 && ball.x > middle) {
    now = 1;
  }
  if (now == ball.side) return;
  ball.side = now;
  BallSideChanged(ball);
}

}  // namespace

void Ball::OnCreate() {
  const BallMode* mode = TheBallMode();
  index = FreeIndex(*this);
  dummy = mode && !mode->isServer;
  speed = 5;
  direction = 90;
  SetSprite(SpriteIfAny("ball"));
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(sprite);
  halfSize = info ? info->height / 4.0 : 0;
  gY = global.ground;
  hitParticles = global.bloodStars;
}

void Ball::OnFrame() {
  const BallSettings& settings = Settings();
  ++step;
  dir = DirFromAngle(direction);
  MotionAdd(270, settings.ballGrav);
  if (ignore > 0) --ignore;
  xscale = yscale = settings.ballSize;
  angle -= dir * eng::Clamp(speed, 4, 10);
  Trail(*this);
  Floor(*this);
  // Floor has just limited y, so this is never negative: 120 px above the resting height gives
  // 2.4, rounded to 2.
  mFromGround = static_cast<int>(std::lround((global.ground - halfSize - y) * 0.02));
  Ceiling(*this);
  const double width = eng::TheWorld().SceneWidth();
  if (x > width - halfSize) WallContact(*this, width - halfSize, -1);
  if (x < halfSize) WallContact(*this, halfSize, 1);
  // With maxBounces at 10 the eleventh contact loses the point. BallAfterPoint then clears the
  // field, this ball included, hence the return before Side.
  if (!dummy && bounces > maxBounces) {
    BallScoreAddToOther(BallOwner(*this));
    BallAfterPoint(true);
    return;
  }
  Side(*this);
}

std::optional<ShadowSpot> Ball::Shadow() const {
  return ShadowSpot{x, global.ground, BallShadowScale(mFromGround), ShadowGroup::Ball};
}

void Ball::HashState(StateHasher& h) const {
  for (int v : {index, dir, ignore, step, hits, bounces, maxBounces, side, mFromGround, hitParticles}) h.Value(v);
  for (double v : {halfSize, gY}) h.Value(v);
  h.Value(dummy);
}

Player* BallOwner(const Ball& ball) {
  const BallMode* mode = TheBallMode();
  if (!mode || ball.side == 0) return nullptr;
  return BallSlotPig(*mode, ball.side == -1 ? 0 : 1);
}

void BallSideChanged(Ball& ball) {
  const Ball* first = eng::First<Ball>();
  ScoreLine* line = eng::First<ScoreLine>();
  // The line takes the first ball's side whichever ball crossed, while the touches refilled below
  // are those of the ball that did.
  if (line && first) ScoreLinePoint(*line, first->side);
  ball.hits = static_cast<int>(Settings().maxHits);
}

void BallAddHit(Ball& ball) {
  if (Settings().maxHits == -1) return;
  // With 3 touches left, the third call reaches 0 and goes on. A maxHits of -1 has already
  // returned above, so touches are then unlimited.
  if (--ball.hits != 0) return;
  // Without a pig on this side the ball goes without a death.
  if (Player* owner = BallOwner(ball)) {
    SetHp(*owner, 0);
    PlayerDies(*owner);
  }
  BallDestroy(ball);
}

void BallDestroy(Ball& ball) {
  if (ball.Destroyed()) return;
  eng::TheWorld().particles().Emit(global.psBack, global.confeti, ball.x, ball.y - 24, 24);
  eng::TheWorld().particles().Emit(global.ps, global.confeti, ball.x, ball.y - 24, 16);
  eng::Create<Pow>(ball.x, ball.y);
  PlaySoundAtGain(sfx::kPop, 0.2);
  ball.Destroy();
}
