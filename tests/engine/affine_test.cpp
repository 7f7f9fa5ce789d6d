/*
 * Checks the 2D affine transform against points worked out by hand, with y pointing down and
 * angles in degrees. A table sends single transforms through one shared point check. A second test
 * chains two of them as an arm, parent on the left of the product and child on the right, then
 * compares groupings of a product and takes the default-built transform as the identity.
 */
#include "engine/affine.h"

#include <gtest/gtest.h>

namespace {

using eng::Affine2;

void ExpectPoint(const Affine2& m, double x, double y, double wantX, double wantY, const char* what) {
  const auto [px, py] = m.Apply(x, y);
  EXPECT_NEAR(px, wantX, 1e-9) << what;
  EXPECT_NEAR(py, wantY, 1e-9) << what;
}

TEST(Affine2, JointsPlaceAPointAsTurningAndScalingWould) {
  struct Case {
    const char* what;
    Affine2 m;
    double x, y, wantX, wantY;
  };
  // The joint row shows the order of the steps: (10, 0) scaled by 2 is (20, 0), turned by 90 it is
  // (0, -20), and moved by (100, 50) it lands on (100, 30).
  const Case cases[] = {
      {"moved", Affine2::Translation(5, -3), 1, 1, 6, -2},
      {"a quarter turn counter-clockwise sends +x up (y down)", Affine2::Rotation(90), 10, 0, 0, -10},
      {"and sends +y (down) to +x", Affine2::Rotation(90), 0, 10, 10, 0},
      {"mirrored", Affine2::Scaling(-1, 1), 4, 2, -4, 2},
      {"joint scales, then turns, then moves", Affine2::Joint(100, 50, 90, 2, 1), 10, 0, 100, 30},
      {"a mirrored joint turned a quarter points down", Affine2::Joint(0, 0, 90, -1, 1), 10, 0, 0, 10},
      {"about a pivot the pivot stays", Affine2::About(30, 40, 123), 30, 40, 30, 40},
      {"about a pivot a point swings round it", Affine2::About(30, 40, 180), 40, 40, 20, 40},
  };
  for (const Case& c : cases) ExpectPoint(c.m, c.x, c.y, c.wantX, c.wantY, c.what);
}

TEST(Affine2, AChildIsPlacedInsideItsParent) {
  // An upper arm at the shoulder (100, 100) turned down, and the forearm hanging 20 along it.
  const Affine2 upper = Affine2::Joint(100, 100, -90);
  // The child's 90 cancels the parent's -90, so the forearm's own x axis points along +x again,
  // while its origin (20, 0) is still turned to (0, 20) below the shoulder.
  const Affine2 fore = upper * Affine2::Joint(20, 0, 90);
  ExpectPoint(fore, 0, 0, 100, 120, "the elbow is 20 below the shoulder");
  ExpectPoint(fore, 10, 0, 110, 120, "the forearm, turned back, points along +x");
  // Composition is associative and the identity changes nothing.
  const Affine2 a = Affine2::Joint(3, 4, 30, 2, -1), b = Affine2::Joint(-7, 1, 200), c = Affine2::About(5, 5, 45);
  const Affine2 left = (a * b) * c, right = a * (b * c);
  for (double x : {0.0, 13.0})
    ExpectPoint(left, x, -x, right.Apply(x, -x)[0], right.Apply(x, -x)[1], "associative");
  EXPECT_EQ(Affine2{} * a, a);
  EXPECT_EQ(a * Affine2{}, a);
  EXPECT_TRUE(Affine2{}.IsIdentity());
  EXPECT_FALSE(a.IsIdentity());
}

}  // namespace
