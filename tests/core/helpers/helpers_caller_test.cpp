/*
 * Checks the helpers that read and change fields of whatever object calls them, using a small
 * struct that has just those fields.
 */
#include "core/helpers/helpers_caller.h"

#include <gtest/gtest.h>

namespace {

struct Caller {
  double angle = 30;
  double xscale = 1;
  bool swingState = false;
  int wait = 0;
};

TEST(HelpersCaller, ImageAngleMirrorsUnlessScaleIsExactlyOne) {
  struct Case { double xscale, angle, expected; };
  for (const Case& c : {Case{1, 30, 30}, Case{-1, 30, 150}, Case{2, 30, 150}, Case{0.5, -20, 200}}) {
    Caller self;
    self.xscale = c.xscale;
    self.angle = c.angle;
    EXPECT_DOUBLE_EQ(ImageAngle(self), c.expected) << c.xscale;
    // The optional angle replaces the caller's own before mirroring: 180 - (angle + 10) is 170 -
    // angle.
    EXPECT_DOUBLE_EQ(ImageAngle(self, c.angle + 10), self.xscale == 1 ? c.angle + 10 : 170 - c.angle);
  }
}

TEST(HelpersCaller, SwingAlternates) {
  Caller self;
  EXPECT_TRUE(Swing(self));
  EXPECT_FALSE(Swing(self));
  EXPECT_TRUE(Swing(self));
  EXPECT_TRUE(self.swingState);
}

TEST(HelpersCaller, WaitingCountsDownThenStops) {
  Caller self;
  self.wait = 2;
  EXPECT_TRUE(Waiting(self));
  EXPECT_EQ(self.wait, 1);
  EXPECT_TRUE(Waiting(self));
  EXPECT_FALSE(Waiting(self));
  EXPECT_EQ(self.wait, 0);
  // A negative wait counts as finished and is left as it is.
  self.wait = -4;
  EXPECT_FALSE(Waiting(self));
  EXPECT_EQ(self.wait, -4);
}

}  // namespace
