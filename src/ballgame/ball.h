#pragma once
#include <optional>

#include "core/effects/shadow_caster.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class Player;
class PlayerStrike;
class PogoStick;
class PogoStickTrail;
class Firework;
class FireworkBuddy;

// One ball of the ball game. It flies on the built-in motion with its own gravity and spin,
// bounces off the floor, the ceiling, the walls and the pigs, answers strikes, and counts its
// contacts since the last strike (the bounce limit) and its touches on the current side.
class Ball : public eng::Instance, public ShadowCaster, public HashedState {
 public:
  static constexpr int kIgnoreAfterHit = 10;  // frames a struck ball lets strikes pass

  int index = 0;        // the ball's number in the match
  bool dummy = false;   // a mirror of another machine's ball: it stops where it would bounce
  int dir = 1;          // heading: -1 moving left, else 1
  int ignore = 0;       // frames left in which strikes and weapons pass
  int step = 0;         // frames lived
  int hits = 5;         // touches left on this side
  int bounces = 0;      // floor, ceiling and wall contacts since the last strike
  int maxBounces = 10;  // more than this gives the other side a point
  int side = 0;         // 0 before the first frame, then -1 left half, 1 right half
  double halfSize = 0;  // radius against floor, ceiling and walls
  int mFromGround = 0;  // height above the floor in 50-px steps
  double gY = 0;        // the ground line of its landing dust
  int hitParticles = -1;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnFrame() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

  void TouchStrike(PlayerStrike& strike);
  void TouchPig(Player& pig);
  void TouchWeapon(PogoStick& weapon);
  void TouchTrail(PogoStickTrail& trail);
  void TouchRocket(Firework& rocket);
  void TouchRider(FireworkBuddy& rider);
};

// The pig of the half the ball is in; null before its first frame or when that slot is empty.
Player* BallOwner(const Ball& ball);
// The ball's side has just changed: the score line follows the first ball, and the ball's
// touches start again.
void BallSideChanged(Ball& ball);
// One touch used after a strike or a weapon; the last one kills the owner and removes the ball.
void BallAddHit(Ball& ball);
// A swung or thrown weapon sends the ball away from it, by the sense of its swing.
void BallHitByWeapon(Ball& ball, const PogoStick& weapon);
// Confetti, a hit marker and a pop, and the ball is gone; a ball already gone stays so.
void BallDestroy(Ball& ball);
