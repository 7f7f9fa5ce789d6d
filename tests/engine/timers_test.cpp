/*
 * Pins down the frame arithmetic of instance timers by running a simulated world and noting the
 * frame number of each firing. Frames count from 0, so a timer set to n before the first step
 * fires in frame n - 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/sim.h"

namespace {

struct Ticker : eng::Instance {
  std::vector<long long> fired;  // frame numbers of timer 0
  // Written back into timer[0] from inside the handler; a negative value leaves the timer as the
  // engine set it.
  int rearm = -1;
  void OnTimer(int i) override {
    if (i != 0) return;
    fired.push_back(world().FrameCount());
    if (rearm >= 0) timer[0] = rearm;
  }
};

TEST(Timers, CountDownOnceAFrameAndFireOnReachingZero) {
  struct Case {
    int start, rearm, frames;
    std::vector<long long> fired;
    // With start 2 and rearm 2 the timer fires in frames 1, 3 and 5, and frame 6 counts it down to
    // 1.
    int after;
  };
  const Case cases[] = {
      {3, -1, 10, {2}, -1},       // fires in its third frame, then stays off
      {1, -1, 3, {0}, -1},        // the very next frame
      {2, 2, 7, {1, 3, 5}, 1},    // re-armed from its own handler
      {-1, -1, 5, {}, -1},        // off
      {0, -1, 5, {}, 0},          // zero is not counting
  };
  for (const Case& c : cases) {
    sim::Sim s;
    auto& t = s.world().Create<Ticker>(0, 0);
    t.timer[0] = c.start;
    t.rearm = c.rearm;
    s.Step(c.frames);
    EXPECT_EQ(t.fired, c.fired) << "start " << c.start;
    EXPECT_EQ(t.timer[0], c.after) << "start " << c.start;
  }
}

TEST(Timers, StandStillWhileDeactivated) {
  sim::Sim s;
  auto& t = s.world().Create<Ticker>(0, 0);
  t.timer[0] = 2;
  s.world().Deactivate(t);
  s.Step(5);
  EXPECT_TRUE(t.fired.empty());
  EXPECT_EQ(t.timer[0], 2);
  // Frames 0 to 4 passed without counting. Frame 5 takes the timer from 2 to 1 and frame 6 fires
  // it.
  s.world().ActivateAll();
  s.Step();
  EXPECT_TRUE(t.fired.empty());
  s.Step();
  EXPECT_EQ(t.fired, (std::vector<long long>{6}));
}

TEST(Timers, AllTwelveRunInIndexOrderAndAreOffAtCreation) {
  struct Many : eng::Instance {
    std::vector<int> order;
    void OnTimer(int i) override { order.push_back(i); }
  };
  sim::Sim s;
  auto& m = s.world().Create<Many>(0, 0);
  for (int v : m.timer) EXPECT_EQ(v, -1);
  // Armed from last to first, so the expected order cannot simply echo the order of arming.
  for (int i = eng::kTimerCount - 1; i >= 0; --i) m.timer[i] = 1;
  s.Step();
  EXPECT_EQ(m.order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
