/*
 * Decides how the ball answers each thing that touches it. Strikes and weapons reset the bounce
 * count, start the ignore period that OnFrame counts down, and use up a touch through BallAddHit;
 * a pig's body merely deflects the ball, and rockets launch it without using a touch. Angles are
 * in degrees with 90 up and 270 down, while y grows downwards.
 */
#include <algorithm>

#include "ballgame/ball.h"
#include "ballgame/ball_effects.h"
#include "ballgame/ball_mode.h"
#include "combat/pig/player.h"
#include "combat/items/pogo_stick.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/firework_buddy.h"
#include "combat/pig/player_strike.h"
#include "core/debug/debug_log.h"
#include "core/audio/sound.h"
#include "core/effects/effects.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "engine/math.h"

namespace {

constexpr double kCleanLeast = 12, kCleanGain = 3, kCleanPush = 2, kCleanLift = 1;
constexpr double kGlancingLeast = 8, kGlancingPush = 3;
constexpr double kUpLeast = 5, kUpGain = 2;
constexpr double kHeadPush = 3, kHeadLean = 20, kSideDamp = 0.7, kSideLift = 1;
constexpr double kWeaponPush = 6, kDownSwingPush = 3;
constexpr double kRiderLeast = 20;

// A rocket, or the wolf riding it, sends the ball away at least at `least` and blows up.
void RocketBlast(Ball& ball, const eng::Instance& from, Firework& rocket, double least) {
  BallPunch(0.2);
  eng::Create<Pow>(ball.x, ball.y);
  // The heading leads away from `from`, which is the rider when he is what touched the ball,
  // though it is the rocket that blows up.
  ball.direction = eng::PointDirection(from.x, from.y, ball.x, ball.y);
  ball.speed = std::max(ball.speed, least);
  // Both rocket handlers test this flag, so one rocket launches a ball once.
  rocket.hadCollision = true;
  rocket.timer[Firework::kTimerEnd] = 1;
  PlaySoundAtGain(sfx::kExplosion, 0.1);
  MakeBoom(rocket.x, rocket.y, 2, 4);
}

double MaxSpeed() {
  const BallMode* mode = TheBallMode();
  return mode ? mode->maxSpeed : BallSettings{}.maxSpeed;
}

}  // namespace

void Ball::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&Ball::TouchStrike>();
  collide.With<&Ball::TouchPig>();
  collide.With<&Ball::TouchWeapon>();
  collide.With<&Ball::TouchTrail>();
  collide.With<&Ball::TouchRocket>();
  collide.With<&Ball::TouchRider>();
}

void Ball::TouchStrike(PlayerStrike& strike) {
  if (ignore > 0) return;
  eng::World& world = eng::TheWorld();
  const eng::Shape& self = world.ShapeOf(*this);
  const eng::Shape& box = world.ShapeOf(strike);
  bounces = 0;
  const int facing = strike.dir;
  // The strike's rear edge, on the side it came from. A clean hit needs that edge behind the
  // ball's centre and the strike's y within the ball's height.
  const double back = facing == 1 ? box.minX : box.maxX;
  const bool behind = facing == 1 ? back < x : back > x;
  const bool clean = strike.y > self.minY && strike.y < self.maxY && behind;
  const double push = facing == 1 ? 0 : 180;
  BallPunch(clean ? 0.2 : 0.1);
  eng::Create<Pow>(x, y);
  // A mirrored ball gets the effects and the touch count, but its heading is left alone.
  if (!dummy) {
    direction = eng::PointDirection(back, strike.y, x, y);
    if (clean) {
      // A ball at 10 is raised to 12 and one at 15 goes to 18, before the push along the strike.
      speed = speed < kCleanLeast ? kCleanLeast : speed + kCleanGain;
      MotionAdd(push, kCleanPush);
      // A strike from above the centre would drive a low ball into the floor, so it gets a slight
      // lift: towards 45 degrees when facing right, 135 when facing left.
      if (mFromGround < 2 && strike.y < y) MotionAdd(90 - facing * 45, kCleanLift);
    } else {
      speed = std::max(speed, kGlancingLeast);
      MotionAdd(push, kGlancingPush);
    }
    if (strike.direction == 90) {
      direction = 90;
      speed = speed < kUpLeast ? kUpLeast : speed + kUpGain;
    }
  }
  ignore = kIgnoreAfterHit;
  SplatBloodParticles(x, y, facing, 0, 60, 24, hitParticles);
  BallGroundDecal(x + dir * 24 + BallRandom(48));
  BallGroundDecal(x + dir * 12 + BallRandom(24));
  // Comes after all the gains above, so none of them can pass the limit.
  speed = std::min(speed, MaxSpeed());
  strike.Destroy();
  // Kept last because the final touch destroys the ball.
  BallAddHit(*this);
}

void Ball::TouchPig(Player& pig) {
  if (dummy) return;
  const eng::Shape& body = eng::TheWorld().ShapeOf(pig);
  // Landing on the head: the extra push leans 20 degrees from straight up towards the pig's front,
  // 70 facing right and 110 facing left.
  if (y < pig.y && x > body.minX && x < body.maxX && DirectionDown(direction)) {
    direction = BounceOffAngle(direction, 90);
    BallPunch(0.05);
    MotionAdd(90 - pig.dir * kHeadLean, kHeadPush);
  } else if ((x > body.maxX && DirectionLeft(direction)) || (x < body.minX && DirectionRight(direction))) {
    direction = BounceOffAngle(direction, 0);
    speed *= kSideDamp;
    BallPunch(0.05);
    MotionAdd(90, kSideLift);
  }
}

void Ball::TouchWeapon(PogoStick& weapon) {
  if (ignore == 0) BallHitByWeapon(*this, weapon);
}

void Ball::TouchTrail(PogoStickTrail& trail) {
  const PogoStick* weapon = trail.projectile.get();
  if (ignore > 0 || !weapon) return;
  // Only a swing toward the ball counts: the holder faces it from the trail.
  const Player* holder = weapon->OwnerPig();
  const int toward = trail.x < x ? 1 : -1;
  if (holder && holder->dir == toward) BallHitByWeapon(*this, *weapon);
}

void BallHitByWeapon(Ball& ball, const PogoStick& weapon) {
  if (!weapon.damageEnemy) return;
  ball.bounces = 0;
  Log("STRIKE VDIR: " + std::to_string(weapon.vdir));
  const double from = NormalizedAngle(eng::PointDirection(weapon.x, weapon.y, ball.x, ball.y));
  const bool right = !(from > 90 && from < 270);
  // Level swings lift the ball 25 degrees, downward ones drive it 45 down, upward ones 65 up.
  const double rise = weapon.vdir == 1 ? -45 : weapon.vdir == -1 ? 65 : 25;
  // Leftward headings mirror the rightward ones: 25 becomes 155, -45 becomes 225 and 65 becomes
  // 115.
  ball.direction = right ? rise : 180 - rise;
  if (weapon.vdir == 1) ball.MotionAdd(ball.direction, kDownSwingPush);
  // The push follows the new heading, so it simply adds to the speed: 8 becomes 14, or 17 after a
  // downward swing.
  ball.MotionAdd(ball.direction, kWeaponPush);
  BallPunch(0.1);
  eng::Create<Pow>(ball.x, ball.y);
  ball.ignore = Ball::kIgnoreAfterHit;
  BallAddHit(ball);
}

void Ball::TouchRocket(Firework& rocket) {
  // MaxSpeed is the least speed here, so a direct rocket hit launches even a slow ball at the
  // limit.
  if (!rocket.hadCollision) RocketBlast(*this, rocket, rocket, MaxSpeed());
}

void Ball::TouchRider(FireworkBuddy& rider) {
  Firework* rocket = rider.hookTo.get();
  if (!rider.dead && rocket && !rocket->hadCollision) RocketBlast(*this, rider, *rocket, kRiderLeast);
}
