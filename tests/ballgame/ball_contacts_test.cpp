/*
 * Places balls by hand, steps the game and compares the ball's speed, direction and state with
 * expected numbers. The first fixture tries strikes, weapons, a weapon's trail and pig bodies,
 * mostly from tables whose cases remove their ball so the next starts alone. The second turns on
 * the touch limit and spends touches with BallAddHit. The score line is read after a further step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_game.h"
#include "ballgame/ball_match.h"
#include "ballgame/score_line.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player_strike.h"
#include "core/helpers/helpers_math.h"
#include "engine/math.h"

namespace {

using balltest::BallGame;

// Balls fall freely unless a case says otherwise; these cases check one contact each.
class BallContacts : public BallGame {
 protected:
  void SetUp() override {
    BallGame::SetUp();
    // mode() has a controller to return only after the base SetUp has entered the ball scene.
    // Without ball gravity the measured speeds come from the contact alone.
    mode().ballGrav = 0;
  }
  // A ball that will be at (x, y) when the contacts of the next frame run.
  Ball& BallArriving(double x, double y, double speed, double direction) {
    // The ball moves before contacts are checked, so it starts one frame's travel back: speed 20
    // toward 0 aimed at x 640 starts at 620.
    return PlaceBall(x - eng::LengthDirX(speed, direction), y - eng::LengthDirY(speed, direction), speed, direction);
  }
  PlayerStrike& StrikeAt(double x, double y, int facing, bool upward) {
    PlayerStrike& strike = eng::Create<PlayerStrike>(x, y);
    strike.dir = facing;
    strike.xscale = facing;
    strike.direction = upward ? 90 : (facing == 1 ? 0 : 180);
    return strike;
  }
};

struct StrikeCase {
  std::string name;
  double ballY, speed, direction;  // the ball as the strike meets it
  double strikeDx, strikeDy;       // the strike's place from the ball
  int facing;
  bool upward;
  double expectSpeed, expectDirection;
};

TEST_F(BallContacts, AStrikeSendsTheBallByHowCleanlyItMeetsIt) {
  // The second and third cases mirror each other: 21.24 and 158.76 add up to 180. In the last the
  // strike sits 10 above the ball, so the ball leaves slightly downward, at 354.49.
  const StrikeCase cases[] = {
      {"clean from the left, at rest", 300, 0, 0, -40, 0, 1, false, 14, 0},
      {"glancing from below the ball", 300, 0, 0, -40, 40, 1, false, 10.72, 21.24},
      {"glancing from the right", 300, 0, 0, 40, 40, -1, false, 10.72, 158.76},
      {"the up strike sends it straight up", 300, 0, 0, -40, 0, 1, true, 16, 90},
      {"a fast low ball is capped", 432, 20, 0, -40, -10, 1, false, 25, 354.49},
  };
  for (const StrikeCase& c : cases) {
    Ball& ball = BallArriving(640, c.ballY, c.speed, c.direction);
    // Held as a Ref because the hit uses the strike up; the Ref then reads null, which the last
    // check of the case relies on.
    const eng::Ref<PlayerStrike> strike = StrikeAt(640 + c.strikeDx, c.ballY + c.strikeDy, c.facing, c.upward);
    // A count other than 0 beforehand, so that the 0 expected below proves the strike reset it.
    ball.bounces = 4;
    sim.Step();
    EXPECT_NEAR(ball.speed, c.expectSpeed, 0.01) << c.name;
    EXPECT_NEAR(NormalizedAngle(ball.direction), c.expectDirection, 0.01) << c.name;
    EXPECT_EQ(ball.bounces, 0) << c.name;
    EXPECT_EQ(ball.ignore, Ball::kIgnoreAfterHit) << c.name;
    EXPECT_EQ(strike.get(), nullptr) << c.name;
    ball.Destroy();
  }
}

TEST_F(BallContacts, AStruckBallLetsStrikesPassForTenFrames) {
  Ball& ball = BallArriving(640, 300, 0, 0);
  StrikeAt(600, 300, 1, false);
  sim.Step();
  // Stopped and put back at 640, the ball stands to the second strike as it stood to the first, so
  // a pass shows the ignore time at work: the speed stays 0 and the strike survives.
  ball.speed = 0;
  ball.x = 640;
  const eng::Ref<PlayerStrike> second = StrikeAt(600, 300, 1, false);
  sim.Step();
  EXPECT_EQ(ball.speed, 0);
  EXPECT_NE(second.get(), nullptr);
}

TEST_F(BallContacts, OneStrikeMeetsOneBall) {
  Ball& first = BallArriving(640, 300, 0, 0);
  Ball& second = BallArriving(650, 300, 0, 0);
  StrikeAt(600, 300, 1, false);
  sim.Step();
  EXPECT_NEAR(first.speed, 14, 0.01);
  EXPECT_EQ(second.speed, 0);
}

struct WeaponCase {
  std::string name;
  double speed, direction;  // the ball as the weapon meets it
  double weaponDx;          // the weapon's place from the ball, level with it
  int vdir;
  bool swinging;
  double expectSpeed, expectDirection;
};

// vdir is 1 for a downward swing, -1 for an upward one and 0 for a level one. The swing takes a
// ball from 22 to 28, above the 25 at which a strike is capped.
TEST_F(BallContacts, AWeaponSendsTheBallAwayBySwingAndPastTheCap) {
  const WeaponCase cases[] = {
      {"a level swing from the left", 0, 0, -30, 0, true, 6, 25},
      {"a downward swing from the right", 0, 0, 30, 1, true, 9, 225},
      {"an upward swing from the left", 0, 0, -30, -1, true, 6, 65},
      {"a fast ball gains past the cap", 22, 25, -30, 0, true, 28, 25},
      {"a weapon at rest does nothing", 3, 0, -30, 0, false, 3, 0},
  };
  for (const WeaponCase& c : cases) {
    Ball& ball = BallArriving(640, 300, c.speed, c.direction);
    PogoStick& weapon = eng::Create<PogoStick>(640 + c.weaponDx, 300 + 40);  // its grip lies below its head
    weapon.damageEnemy = c.swinging;
    weapon.vdir = c.vdir;
    sim.Step();
    EXPECT_NEAR(ball.speed, c.expectSpeed, 0.01) << c.name;
    EXPECT_NEAR(NormalizedAngle(ball.direction), c.expectDirection, 0.01) << c.name;
    EXPECT_EQ(ball.ignore, c.swinging ? Ball::kIgnoreAfterHit : 0) << c.name;
    ball.Destroy();
    weapon.Destroy();
  }
}

TEST_F(BallContacts, ASwingsTrailHitsOnlyWhenItsHolderFacesTheBall) {
  for (const int facing : {-1, 1}) {
    // The trail follows its swinging weapon: see where it lies from the weapon, then hold the
    // weapon so that the trail alone reaches the ball, from the ball's left.
    PogoStick& weapon = eng::Create<PogoStick>(200, 100);
    weapon.damageEnemy = true;
    weapon.owner = pig(0);
    PogoStickTrail& trail = eng::Create<PogoStickTrail>(200, 100);
    trail.projectile = weapon;
    sim.Step();
    const double dx = trail.x - weapon.x, dy = trail.y - weapon.y;
    // The trail should end up at (560, 300), 80 left of the ball: if it lies 30 right of its
    // weapon, the weapon goes to x 530. Zero speed keeps the weapon from drifting off before the
    // contact.
    weapon.x = 560 - dx;
    weapon.y = 300 - dy;
    weapon.speed = 0;
    pig(0).dir = facing;
    Ball& ball = BallArriving(640, 300, 0, 0);
    sim.Step();
    EXPECT_EQ(ball.ignore, facing == 1 ? Ball::kIgnoreAfterHit : 0) << facing;
    EXPECT_EQ(ball.speed > 0, facing == 1) << facing;
    ball.Destroy();
    weapon.Destroy();
    trail.Destroy();
  }
}

struct BodyCase {
  std::string name;
  double dx, dy, speed, direction;  // the ball from the pig as the contact runs
  double expectSpeed, expectDirection;
};

// Balls coming at the pig are turned, and its two sides mirror each other: 15.95 and 164.05 add up
// to 180. Balls moving away keep speed 5 and their direction, though they start the contact just
// as near.
TEST_F(BallContacts, APigsBodyTurnsBallsComingAtIt) {
  Player& p = pig(0);  // standing, facing right
  ASSERT_EQ(p.dir, 1);
  const BodyCase cases[] = {
      {"down onto its head", 0, -80, 5, 270, 7.886, 82.52},
      {"from its right, moving left", 55, 0, 5, 180, 3.640, 15.95},
      {"from its left, moving right", -55, 0, 5, 0, 3.640, 164.05},
      {"from its right, moving away", 55, 0, 5, 0, 5, 0},
      {"above it, rising", 0, -80, 5, 90, 5, 90},
  };
  for (const BodyCase& c : cases) {
    Ball& ball = BallArriving(p.x + c.dx, p.y + c.dy, c.speed, c.direction);
    sim.Step();
    EXPECT_NEAR(ball.speed, c.expectSpeed, 0.01) << c.name;
    EXPECT_NEAR(NormalizedAngle(ball.direction), c.expectDirection, 0.01) << c.name;
    ball.Destroy();
  }
}

class TouchLimit : public BallGame {
 protected:
  void SetUp() override {
    BallGame::SetUp();
    // Setting 1 gives a ball 5 touches per side, setting 0 no limit.
    BallConfigChange("hits", 1);
  }
  Ball& BallOnSide(int side) {
    // Side -1 places the ball at x 440, side 1 at 840, around the middle at 640; the step lets it
    // take its side before touches are counted.
    Ball& ball = PlaceBall(640 + side * 200, 200, 0, 0);
    sim.Step();
    return ball;
  }
  // The touches-left points the score line drew in the last frame.
  int PointsDrawn() {
    const eng::SpriteId point = sim.world().sprites().Find("ball_point");
    int n = 0;
    for (const eng::DrawCall& call : sim.draws()) n += call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == point;
    return n;
  }
};

TEST_F(TouchLimit, TheFifthTouchOnOneSideKillsThatSidesPig) {
  Ball& ball = BallOnSide(-1);
  EXPECT_EQ(ball.hits, 5);
  for (int touch = 1; touch <= 4; ++touch) BallAddHit(ball);
  EXPECT_FALSE(pig(0).dead);
  // No step follows, so BallAddHit itself kills the pig, removes the ball and gives the other side
  // the point.
  BallAddHit(ball);
  EXPECT_TRUE(pig(0).dead);
  EXPECT_TRUE(ball.Destroyed());
  EXPECT_EQ(mode().p2score, 1);
}

TEST_F(TouchLimit, CrossingTheMiddleRestoresTheTouches) {
  Ball& ball = BallOnSide(-1);
  for (int touch = 1; touch <= 4; ++touch) BallAddHit(ball);
  // One touch is left when the ball is moved to 740; the step notices the new side, refills to 5
  // and hands the ball to the other pig.
  ball.x = 640 + 100;
  sim.Step();
  EXPECT_EQ(ball.side, 1);
  EXPECT_EQ(ball.hits, 5);
  EXPECT_EQ(BallOwner(ball), &pig(1));
}

TEST_F(TouchLimit, TwoBallsCountApart) {
  Ball& left = BallOnSide(-1);
  Ball& right = BallOnSide(1);
  for (int touch = 1; touch <= 3; ++touch) BallAddHit(left);
  BallAddHit(right);
  EXPECT_EQ(left.hits, 2);
  EXPECT_EQ(right.hits, 4);
}

TEST_F(TouchLimit, WithoutAPigOnItsSideTheBallGoesWithoutAPoint) {
  pig(1).Destroy();
  Ball& ball = BallOnSide(1);
  for (int touch = 1; touch <= 5; ++touch) BallAddHit(ball);
  EXPECT_TRUE(ball.Destroyed());
  EXPECT_EQ(mode().p1score + mode().p2score, 0);
}

TEST_F(TouchLimit, TheScoreLineShowsTheFirstBallsTouchesLeft) {
  StartWolfieBall();
  sim.Step();
  EXPECT_EQ(PointsDrawn(), 5);
  BallAddHit(*sim.First<Ball>());
  // The draw list holds the last frame, so each change needs a step before its points can be
  // counted.
  sim.Step();
  EXPECT_EQ(PointsDrawn(), 4);
  BallConfigChange("hits", 0);
  sim.Step();
  EXPECT_EQ(PointsDrawn(), 0) << "no limit, no points";
}

TEST_F(BallGame, TheScoreLineFollowsTheFirstBallsHalf) {
  StartWolfieBall();
  // The served ball goes, so that the one placed next counts as the first.
  sim.First<Ball>()->Destroy();
  const ScoreLine& line = *sim.First<ScoreLine>();
  EXPECT_EQ(line.blend, ScoreLine::kRight);
  EXPECT_EQ(line.xscale, -1) << "red but mirrored before any side";
  Ball& first = PlaceBall(100, 200, 0, 0);
  Ball& second = PlaceBall(1100, 200, 0, 0);
  sim.Step();
  EXPECT_EQ(line.xscale, -1);
  EXPECT_EQ(line.blend, ScoreLine::kLeft) << "the first ball's half, not the last one's";
  first.x = 1000;
  sim.Step();
  EXPECT_EQ(line.xscale, 1);
  EXPECT_EQ(line.blend, ScoreLine::kRight);
  second.x = 200;
  sim.Step();
  EXPECT_EQ(line.blend, ScoreLine::kRight) << "a later ball's crossing shows the first ball's half";
}

}  // namespace
