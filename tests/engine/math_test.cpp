/*
 * Pins down the engine's angle conventions, in degrees, and its tolerant comparison of doubles.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineMath, DirectionsAreCounterClockwiseWithYDown) {
  struct Case { double x2, y2, dir; };
  // Y grows downward, so (0, -10) lies straight up and reads as 90.
  for (const Case& c : {Case{10, 0, 0}, Case{0, -10, 90}, Case{-10, 0, 180}, Case{0, 10, 270}}) {
    EXPECT_NEAR(eng::PointDirection(0, 0, c.x2, c.y2), c.dir, 1e-9) << c.x2 << "," << c.y2;
    EXPECT_NEAR(eng::LengthDirX(10, c.dir), c.x2, 1e-9);
    EXPECT_NEAR(eng::LengthDirY(10, c.dir), c.y2, 1e-9);
  }
}

TEST(EngineMath, AngleDifferenceTakesTheShortWay) {
  EXPECT_DOUBLE_EQ(eng::AngleDifference(10, 350), 20);
  EXPECT_DOUBLE_EQ(eng::AngleDifference(350, 10), -20);
  // Exactly opposite angles give +180, not -180.
  EXPECT_DOUBLE_EQ(eng::AngleDifference(180, 0), 180);
  EXPECT_DOUBLE_EQ(eng::AngleDifference(-720, 0), 0);
}

TEST(EngineMath, TenthStepsLandOnWholeValuesWithinTolerance) {
  double v = 0;
  for (int i = 0; i < 10; ++i) v += 0.1;
  // Rounding leaves the sum of ten 0.1 steps just below 1.0.
  EXPECT_NE(v, 1.0);
  EXPECT_TRUE(eng::NearlyEqual(v, 1.0));
}

}  // namespace
