/*
 * Drives the frame loop on a virtual clock, so that pacing, rate limits and quitting are checked
 * in simulated time. Load instances spend that time inside OnFrame and count game-end calls, both
 * through static members that carry over from one test to the next.
 */
#include "engine/loop.h"

#include <gtest/gtest.h>

#include "support/sim.h"

namespace {

// Costs virtual time while `slowFrames` lasts.
struct Load : eng::Instance {
  static inline int slowFrames = 0;
  static inline std::int64_t cost = 0;
  static inline int gameEnds = 0;
  void OnFrame() override {
    if (slowFrames > 0) {
      --slowFrames;
      static_cast<eng::VirtualClock&>(world().backend().clock()).Advance(cost);
    }
  }
  void OnGameEnd() override { ++gameEnds; }
};

TEST(Loop, KeepsTheRateAndDoesNotRaceToRepayALongStall) {
  sim::Sim s;
  s.world().Create<Load>(0, 0);
  eng::LoopRunner loop(s.world());
  auto& clock = s.backend().virtualClock();

  EXPECT_EQ(loop.Run(60), 60);
  // Sixty frames should fill one virtual second, give or take one frame.
  EXPECT_NEAR(static_cast<double>(clock.Micros()), 1e6, 1e6 / 60);

  Load::slowFrames = 10, Load::cost = 200000;  // two seconds of stalling
  loop.Run(10);
  const std::int64_t afterStall = clock.Micros();
  loop.Run(60);
  // A loop that repaid the backlog would run these 60 frames in a burst of no time.
  EXPECT_GE(clock.Micros() - afterStall, 1000000 - 4 * 1000000 / 60);
}

TEST(Loop, TargetRateIsClampedAndSetsTheFramePeriod) {
  sim::Sim s;
  eng::LoopRunner loop(s.world());
  s.world().SetTargetFps(5);
  // Requests outside 15 to 60 are pulled to the nearer limit.
  EXPECT_EQ(s.world().TargetFps(), 15);
  s.world().SetTargetFps(240);
  EXPECT_EQ(s.world().TargetFps(), 60);
  s.world().SetTargetFps(30);
  loop.Run(30);
  EXPECT_NEAR(static_cast<double>(s.backend().virtualClock().Micros()), 1e6, 1e6 / 30);
  EXPECT_NEAR(s.world().Fps(), 30, 0.5);
}

TEST(Loop, AQuitRequestEndsTheGameAfterTheFrameWithGameEndHandlers) {
  sim::Sim s;
  // The counter is static, so it starts from zero here whatever ran before.
  Load::gameEnds = 0;
  s.world().Create<Load>(0, 0);
  s.backend().script().After(5, [](eng::HeadlessInput& in) { in.RequestQuit(); });
  eng::LoopRunner loop(s.world());
  EXPECT_EQ(loop.Run(), 5);
  EXPECT_TRUE(s.world().Ended());
  EXPECT_EQ(Load::gameEnds, 1);
  // A step after the end must leave the frame count at 5.
  s.Step();
  EXPECT_EQ(s.world().FrameCount(), 5);
}

}  // namespace
