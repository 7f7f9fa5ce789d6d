/*
 * Plays ball matches in the simulator and checks serving, scoring, the wait after a point and the
 * end of the match. The tests set fields of mode() directly, bring on a point by a death, a button
 * or one contact too many, then step and read back scores, balls and pigs. A point that does not
 * win starts the respawn countdown, and the frame that ends it revives the pig and serves; the
 * winning point sets gameOver and leaves the countdown at 0. The developer key test builds a
 * simulator for each case because the build settings go in on entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ball_game.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_score.h"
#include "combat/items/pogo_stick.h"
#include "core/globals.h"

namespace {

using balltest::BallGame;

// Lists the live balls in creation order, which the tests rely on when they take back() as the
// newest serve. The pointers are a snapshot, so call it again after a step or anything else that
// may destroy a ball.
std::vector<Ball*> Balls() {
  std::vector<Ball*> balls;
  eng::ForEach<Ball>([&](Ball& b) { balls.push_back(&b); });
  return balls;
}

TEST_F(BallGame, ServesStartAboveTheTopEdgeBesideEachPigInTurn) {
  mode().balls = 2;
  const int first = mode().serveTo;
  StartWolfieBall();
  const std::vector<Ball*> balls = Balls();
  ASSERT_EQ(balls.size(), 2u);
  // The pigs stand 256 either side of the centre at 640, so at 384 and 896, and a serve falls 96
  // from its pig towards the centre: x is 480 or 800.
  const double firstX = first == 0 ? 384 + 96 : 896 - 96;
  const double secondX = first == 0 ? 896 - 96 : 384 + 96;
  EXPECT_EQ(balls[0]->x, firstX);
  EXPECT_EQ(balls[1]->x, secondX);
  EXPECT_EQ(balls[0]->y, -32);
  EXPECT_EQ(balls[0]->index, 0);
  EXPECT_EQ(balls[1]->index, 1);
  EXPECT_EQ(mode().serveTo, first) << "two serves: back to the first slot";
  BallModeServe(mode());
  EXPECT_EQ(Balls().back()->x, firstX);
}

// With no pig to measure from, slot 1 falls back on its home spot, 640 + 256 = 896, and the serve
// still comes 96 inside it, at 800.
TEST_F(BallGame, ASlotWithoutItsPigServesFromItsHomeSpot) {
  mode().serveTo = 1;
  pig(1).Destroy();
  BallModeServe(mode());
  EXPECT_EQ(Balls().at(0)->x, 640 + 256 - 96);
}

TEST_F(BallGame, ANewBallTakesTheLowestFreeNumber) {
  mode().balls = 2;
  StartWolfieBall();
  Balls().at(0)->Destroy();
  // Ball 0 is gone and ball 1 still flies, so the new ball must fill the gap at 0 and not take 2.
  BallModeServe(mode());
  EXPECT_EQ(Balls().back()->index, 0);
}

// A serve starts above the view, so its first step already counts as a ceiling contact. Setting
// bounces to 10 skips the rally in between, and the floor contact that follows is the eleventh.
TEST_F(BallGame, TheFirstFrameMeetsTheCeilingAndTheEleventhContactScores) {
  mode().serveTo = 1;
  StartWolfieBall();
  sim.Step();
  Ball& ball = *Balls().at(0);
  EXPECT_EQ(ball.bounces, 1);
  EXPECT_EQ(ball.y, eng::SceneView().y + ball.halfSize + ball.speed) << "turned down and moved from the ceiling line";
  EXPECT_EQ(ball.direction, 270);
  // Bounce it between floor and ceiling by hand until its tenth further contact.
  ball.bounces = 10;
  // The serve went to slot 1 and x was never changed, so the ball lands on the right half and the
  // point goes to slot 0.
  ball.y = global.ground;
  sim.Step();
  EXPECT_EQ(mode().p1score, 1) << "the ball on the right half: slot 0 scores";
  EXPECT_TRUE(Balls().empty());
  EXPECT_EQ(mode().respawn, mode().spawnTime);
}

TEST_F(BallGame, TheWaitRespawnsAndServesOnTheFrameItEnds) {
  StartWolfieBall();
  PlayerDies(pig(0));
  EXPECT_EQ(mode().p2score, 1);
  EXPECT_TRUE(Balls().empty());
  // One frame short of the full wait nothing may have happened yet; the single step after it must
  // both revive the pig and serve.
  sim.Step(mode().spawnTime - 1);
  EXPECT_TRUE(pig(0).dead);
  EXPECT_TRUE(Balls().empty());
  sim.Step();
  EXPECT_FALSE(pig(0).dead);
  EXPECT_EQ(pig(0).hp, mode().playerHp);
  ASSERT_EQ(Balls().size(), 1u);
  // Removing the served ball leaves the field empty with the countdown at 0, so a serve triggered
  // by the value 0, and not by reaching it, would show up in the next five frames.
  Balls()[0]->Destroy();
  sim.Step(5);
  EXPECT_TRUE(Balls().empty()) << "a wait at 0 serves no more";
}

// No step runs between the two calls, so both deaths fall in one frame and the order of the calls
// decides who gets the point.
TEST_F(BallGame, OfTwoDeathsInOneFrameOnlyTheFirstScores) {
  PlayerDies(pig(1));
  PlayerDies(pig(0));
  EXPECT_EQ(mode().p1score, 1);
  EXPECT_EQ(mode().p2score, 0);
}

TEST_F(BallGame, TheWinningPointEndsTheMatchWithoutAWaitAndLeavesTheBalls) {
  StartWolfieBall();
  // The maximum is 3 by default, so one more point from 2 wins the match for slot 0.
  mode().p1score = 2;
  PlayerDies(pig(1));
  EXPECT_TRUE(mode().gameOver);
  EXPECT_EQ(mode().respawn, 0);
  EXPECT_EQ(Balls().size(), 1u) << "a death clears nothing once the match is won";
  EXPECT_EQ(sim.First<BallScore>()->winner, -1);
  EXPECT_TRUE(sim.First<BallScore>()->star);
  PlayerDies(pig(0));
  EXPECT_EQ(mode().p2score, 0) << "no point after the end";
}

// The win test has to be "at least": with 5 points against a maximum of 3, a test for equality
// would let the match run on.
TEST_F(BallGame, AScoreAboveALoweredMaximumStillWins) {
  mode().p2score = 5;
  mode().maxScore = 3;
  EXPECT_TRUE(BallScoreAdd(&pig(1)));
  EXPECT_TRUE(mode().gameOver);
}

TEST_F(BallGame, AButtonAfterTheEndClearsTheFieldButScoresNothingAndServesNothing) {
  mode().maxScore = 1;
  // With a maximum of 1 this death already ends the match, and p2score must stay at 1 when the
  // button is hit afterwards.
  PlayerDies(pig(0));
  ASSERT_TRUE(mode().gameOver);
  StartWolfieBall();
  BallButton& left = *mode().b1.get();
  Ball& ball = PlaceBall(left.x, left.y, 0, 270);
  (void)ball;
  sim.Step();
  EXPECT_TRUE(left.on);
  EXPECT_EQ(mode().p2score, 1);
  EXPECT_TRUE(Balls().empty());
  EXPECT_EQ(mode().respawn, 0);
}

TEST_F(BallGame, AButtonInAddScoreGivesTheOtherSideAPoint) {
  StartWolfieBall();
  BallButton& right = *mode().b2.get();
  // The ball is placed right on the button with speed 0, so one step is enough for the contact. A
  // hit on the right button scores for slot 0.
  PlaceBall(right.x, right.y, 0, 270);
  sim.Step();
  EXPECT_EQ(mode().p1score, 1);
  EXPECT_EQ(mode().p2score, 0);
  EXPECT_TRUE(Balls().empty());
  EXPECT_EQ(mode().respawn, mode().spawnTime);
  EXPECT_EQ(right.frame, 1);
  sim.Step(BallButton::kLitFrames);
  EXPECT_FALSE(right.on);
}

TEST_F(BallGame, EnterRestartsAFinishedMatchWithFullHitPoints) {
  // Option 1 of the hit points row means 2 hit points, which both pigs must have again after the
  // restart, the dead one included.
  BallConfigChange("hp", 1);
  mode().maxScore = 1;
  PlayerDies(pig(0));
  ASSERT_TRUE(mode().gameOver);
  sim.Press(eng::key::Enter);
  sim.Step();
  sim.Release(eng::key::Enter);
  EXPECT_FALSE(mode().gameOver);
  EXPECT_EQ(mode().p2score, 0);
  for (int slot : {0, 1}) {
    EXPECT_FALSE(pig(slot).dead) << slot;
    EXPECT_EQ(pig(slot).hp, 2) << slot;
  }
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_FALSE(sim.First<BallScore>()->star);
}

// One build and field setup, with the number of pogo sticks that Space should produce.
struct DevKeyCase {
  bool dev, rightPig;
  int sticks;
};

TEST(BallDeveloperKey, SpaceHandsTheRightPigAPogoStickInDeveloperBuildsOnly) {
  for (const DevKeyCase& c : {DevKeyCase{true, true, 1}, DevKeyCase{false, true, 0}, DevKeyCase{true, false, 0}}) {
    sim::GameSim sim;
    BuildSettings build;
    build.dev = c.dev;
    BallMode* mode = balltest::EnterBallGame(sim, build);
    ASSERT_NE(mode, nullptr);
    Player* right = BallSlotPig(*mode, 1);
    // The pointer dangles after this, which is why cases that expect no stick leave the loop
    // before right is read again.
    if (!c.rightPig) right->Destroy();
    sim.Press(eng::key::Space);
    sim.Step();
    EXPECT_EQ(sim.Count<PogoStick>(), c.sticks) << c.dev << c.rightPig;
    if (c.sticks == 0) continue;
    const PogoStick& stick = *sim.First<PogoStick>();
    EXPECT_TRUE(stick.catchable);
    // The stick appears 48 in front of the pig, on whichever side dir points to.
    EXPECT_EQ(stick.x, right->x + right->dir * 48);
  }
}

}  // namespace
