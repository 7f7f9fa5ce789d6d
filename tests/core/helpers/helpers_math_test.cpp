/*
 * Checks the angle, direction and stepping helpers against tables of values, with most rows at the
 * edges where a comparison or rounding could go either way. Angles are in degrees, with 90
 * pointing up.
 */
#include "core/helpers/helpers_math.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(HelpersMath, NormalizedAngleLandsInOneTurn) {
  struct Case { double angle, expected; };
  // The tiny negative angle is the hard case: adding 360 to -1e-20 rounds to exactly 360, which
  // must still come out as 0 to stay below one full turn.
  for (const Case& c : {Case{-30, 330}, Case{720, 0}, Case{-90, 270}, Case{360, 0}, Case{-360, 0},
                        Case{45.5, 45.5}, Case{-725, 355}, Case{-1e-20, 0}}) {
    const double got = NormalizedAngle(c.angle);
    EXPECT_DOUBLE_EQ(got, c.expected) << c.angle;
    EXPECT_GE(got, 0) << c.angle;
    EXPECT_LT(got, 360) << c.angle;
  }
}

TEST(HelpersMath, NonFiniteAngleIsZero) {
  EXPECT_EQ(NormalizedAngle(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(NormalizedAngle(std::numeric_limits<double>::infinity()), 0);
}

TEST(HelpersMath, DirectionTestsByQuadrant) {
  struct Case { double angle; bool up, down, left, right; int dir; };
  // Straight up and straight down are neither left nor right, yet DirFromAngle still has to choose
  // and gives 1. Angles outside one turn are reduced first, so 450 acts as 90.
  const Case cases[] = {
      {0, false, false, false, true, 1},     {45, true, false, false, true, 1},
      {90, true, false, false, false, 1},    {135, true, false, true, false, -1},
      {180, false, false, true, false, -1},  {225, false, true, true, false, -1},
      {270, false, true, false, false, 1},   {300, false, true, false, true, 1},
      {-60, false, true, false, true, 1},    {450, true, false, false, false, 1},
      {-180, false, false, true, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionUp(c.angle), c.up) << c.angle;
    EXPECT_EQ(DirectionDown(c.angle), c.down) << c.angle;
    EXPECT_EQ(DirectionLeft(c.angle), c.left) << c.angle;
    EXPECT_EQ(DirectionRight(c.angle), c.right) << c.angle;
    EXPECT_EQ(DirFromAngle(c.angle), c.dir) << c.angle;
  }
}

TEST(HelpersMath, AngleDirectionTakesTheShorterArcWithoutNormalising) {
  struct Case { double from, to; int expected; };
  // An exact half turn gives 1 both ways, while 0 to 181 gives -1. The difference is used as it
  // stands, so 10 to 370 gives -1 although both point the same way.
  for (const Case& c : {Case{350, 10, 1}, Case{10, 350, -1}, Case{10, 20, 1}, Case{20, 10, -1},
                        Case{0, 180, 1}, Case{180, 0, 1}, Case{30, 30, 1}, Case{0, 181, -1},
                        Case{181, 0, 1}, Case{-10, 10, 1}, Case{10, 370, -1}}) {
    EXPECT_EQ(AngleDirection(c.from, c.to), c.expected) << c.from << " -> " << c.to;
  }
}

TEST(HelpersMath, BounceOffAngleMirrorsAboutTheSurfaceFacing) {
  struct Case { double direction, surface, expected; };
  // The rows follow 2 * surface - 180 - direction, for example 0 - 180 - 45 = -225. The result
  // isn't reduced to one turn, so callers who need that normalise it.
  for (const Case& c : {Case{0, 90, 0}, Case{45, 0, -225}, Case{270, 0, -450}, Case{30, 90, -30}}) {
    EXPECT_DOUBLE_EQ(BounceOffAngle(c.direction, c.surface), c.expected);
  }
  // A throw going down and right bounces off the floor (facing up, 90) to go up and right.
  EXPECT_DOUBLE_EQ(NormalizedAngle(BounceOffAngle(300, 90)), 60);
}

TEST(HelpersMath, HorizontalDirectionAndDistanceBetweenPositions) {
  struct Case { double x1, x2; int dir; double dist; };
  // Equal positions count as -1.
  for (const Case& c : {Case{0, 10, 1, 10}, Case{10, 0, -1, 10}, Case{5, 5, -1, 0}, Case{-3, -7, -1, 4}}) {
    EXPECT_EQ(DirFromDistance(c.x1, c.x2), c.dir) << c.x1 << "," << c.x2;
    EXPECT_EQ(Dir(c.x1, c.x2), c.dir) << c.x1 << "," << c.x2;
    EXPECT_DOUBLE_EQ(Dist(c.x1, c.x2), c.dist);
  }
}

TEST(HelpersMath, ReachStepsTowardTheTargetWithoutPassing) {
  struct Case { double value, target, step, expected; };
  // A step that would pass the target lands on it: 0.99 + 0.025 gives 1. The step is positive in
  // both directions.
  for (const Case& c : {Case{0.9, 1, 0.025, 0.925}, Case{0.99, 1, 0.025, 1}, Case{1, 1, 0.025, 1},
                        Case{5, 0, 0.2, 4.8}, Case{0.1, 0, 0.2, 0}, Case{-3, 0, 1, -2}}) {
    EXPECT_DOUBLE_EQ(reach(c.value, c.target, c.step), c.expected) << c.value << " -> " << c.target;
  }
}

}  // namespace
