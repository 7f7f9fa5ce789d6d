// The limb pairs: sweeps to an angle, the walk cycle, targeted moves and their single report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/rig/limbs.h"
#include "combat/rig/poses.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// A police wolf that stands where it landed, its routine off, so only the limbs move.
class LimbTest : public RigFight {
 public:
  BodyCore& Standing() {
    BodyCore& body = Rig("policeWolf", Pig().x - 600);
    body.routine = RigRoutine::None;
    body.hSpeed = 0;
    Landed(body);
    return body;
  }
};

TEST_F(LimbTest, MoveHandToAngleMeasuresToTheAngleAsGiven) {
  struct Case {
    double from, to;
    int direction;
    double dist;
    int sense;
    double stored;  // the start angle, brought into 0..360
  };
  const std::vector<Case> cases{
      {320, -150, -1, 470, -1, 320},  // the basket's swing: longer than the 110 of the short arc
      {330, -55, 0, 385, -1, 330},    // the short way down, measured to -55 itself
      {-30, -55, 0, 385, -1, 330},    // a walking leg taking the landing pose
      {350, 10, 0, 20, 1, 350},       // up through 0
      {350, 10, -1, 340, -1, 350},    // forced the long way down
      {90, 120, 1, 30, 1, 90},        // a club's windup
      {120, 200, -1, 280, -1, 120},   // its swing, down through the front
      {45, 225, 0, 180, 1, 45},       // exactly opposite turns up
  };
  BodyCore& body = Standing();
  BodyHands& hands = Hands(body);
  for (const Case& c : cases) {
    hands.Of(2).angle = c.from;
    MoveHandToAngle(hands, 2, c.to, 7, c.direction);
    EXPECT_DOUBLE_EQ(hands.Of(2).dist, c.dist) << c.from << " to " << c.to;
    EXPECT_EQ(hands.Of(2).dir, c.sense) << c.from << " to " << c.to;
    EXPECT_DOUBLE_EQ(hands.Of(2).angle, c.stored);
    EXPECT_DOUBLE_EQ(hands.Of(2).spd, 7);
  }
}

TEST_F(LimbTest, AWalkingBodySwingsItsLegsEvery24FramesAndEmptyHandsEvery45) {
  BodyCore& body = Rig("basicRig", Pig().x - 600);
  body.routine = RigRoutine::None;
  Landed(body);
  // The default pair of axes is made into the hands; empty them for the bare walk.
  for (eng::Ref<RigWeapon>* held : {&Hands(body).weapon1, &Hands(body).weapon2}) {
    if (RigWeapon* w = held->get()) w->Destroy();
  }
  RigWalk(body);
  const auto turns = [&](const Limb& limb, int frames) {
    std::vector<int> at;
    int last = limb.dir;
    for (int n = 1; n <= frames; ++n) {
      sim->Step();
      if (limb.dir != last) at.push_back(n);
      last = limb.dir;
    }
    return at;
  };
  const Limb& leg = Legs(body).Of(1);
  EXPECT_EQ(turns(leg, 72), (std::vector<int>{24, 48, 72}));
  EXPECT_EQ(Legs(body).Of(2).dir, -leg.dir);  // the legs run in opposite phase
  RigWalk(body);
  EXPECT_EQ(turns(Hands(body).Of(2), 90), (std::vector<int>{45, 90}));
}

TEST_F(LimbTest, ATargetedMoveEndsWhenLimbTwoStopsAndReportsOnce) {
  BodyCore& body = Standing();
  BodyHands& hands = Hands(body);
  hands.cycle = false;
  hands.wiggle = false;
  hands.target = true;
  hands.mid = handmove::kHold;
  hands.Of(1).angle = 0;
  hands.Of(2).angle = 0;
  MoveHandToAngle(hands, 1, 90, 3, 1);  // 30 frames
  MoveHandToAngle(hands, 2, 30, 3, 1);  // 10 frames
  body.lastMove = "before";
  sim->Step(9);
  EXPECT_EQ(body.lastMove, "before");
  sim->Step();
  EXPECT_EQ(body.lastMove, handmove::kHold);
  EXPECT_FALSE(hands.target);
  EXPECT_GT(hands.Of(1).spd, 0);  // limb 1 finishes alone
  body.lastMove = "after";
  sim->Step(40);
  EXPECT_EQ(body.lastMove, "after");
  EXPECT_DOUBLE_EQ(hands.Of(1).spd, 0);
  EXPECT_NEAR(hands.Of(1).angle, 90, 3);  // within a step of the target
}

TEST_F(LimbTest, AMoveWithLimbTwoAtRestEndsOnTheNextFrame) {
  BodyCore& body = Standing();
  BodyHands& hands = Hands(body);
  hands.cycle = false;
  hands.target = true;
  hands.mid = handmove::kHold;
  MoveHandToAngle(hands, 2, 200, 0, 1);
  body.lastMove = "before";
  sim->Step();
  EXPECT_EQ(body.lastMove, handmove::kHold);
}

TEST_F(LimbTest, ACancelledMoveIsNeverReported) {
  BodyCore& body = Standing();
  RigWindup(body);
  sim->Step(2);
  RigCancelHandMoves(body);
  body.lastMove = "before";
  sim->Step(60);
  EXPECT_EQ(body.lastMove, "before");
  EXPECT_TRUE(ShouldResetToWalk(body));
}

}  // namespace
