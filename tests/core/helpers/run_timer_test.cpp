/*
 * Checks how the run timer turns the moving clock into a time in milliseconds, a display text,
 * pauses, penalties and an ending. Started creates a Timer and hands it to TimerStart, then Frames
 * moves the virtual clock before each step, so a frame sees the time just added to it. The timer
 * updates on every tenth frame, so a test has to run ten frames before it can see a new value.
 * Start, end and penalty arguments are in seconds, while the time field counts milliseconds.
 */
#include "core/helpers/run_timer.h"

#include <gtest/gtest.h>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "frontend/messages.h"
#include "support/game_sim.h"

namespace {

// A timer in a world whose clock moves only when a test moves it.
class RunTimerTest : public ::testing::Test {
 protected:
  // Steps frames, each `micros` of real time long.
  void Frames(int frames, std::int64_t micros = 16'667) {
    for (int i = 0; i < frames; ++i) {
      sim.backend().virtualClock().Advance(micros);
      sim.Step();
    }
  }
  Timer& Started(double from, double to) {
    Timer& timer = eng::Create<Timer>(0, 0);
    TimerStart(timer, from, to);
    return timer;
  }

  // GoogleTest builds a new fixture for each test, so every test starts with its own world and no
  // timer in it.
  sim::GameSim sim;
};

TEST_F(RunTimerTest, CountsRealTimeEveryTenFramesWithoutDrift) {
  Timer& timer = Started(0, 0);
  EXPECT_EQ(timer.timeStr, "00:00.000");
  Frames(9);
  EXPECT_EQ(TimerGetTime(), 0) << "no update before the tenth frame";
  Frames(1);
  EXPECT_EQ(TimerGetTime(), 167) << "166.67 ms rounds up";
  Frames(6000 - 10);
  // Rounding each update up would have gained a millisecond per update (600 here).
  EXPECT_EQ(TimerGetTime(), 6000 * 16'667 / 1000);
}

TEST_F(RunTimerTest, DisplayRunsOneToTenMillisecondsAhead) {
  Timer& timer = Started(0, 0);
  for (int i = 0; i < 30; ++i) {
    // Ten frames of 12.345 ms make 123.45 ms an update, so the fraction changes from one update to
    // the next.
    Frames(10, 12'345);
    bool matched = false;
    for (int ahead = 1; ahead <= 10; ++ahead) matched |= timer.timeStr == TimeFormatMs(timer.time + ahead);
    EXPECT_TRUE(matched) << timer.timeStr << " for " << timer.time;
  }
}

TEST_F(RunTimerTest, PausedTimeIsLeftOut) {
  Timer& timer = Started(0, 0);
  Frames(20);
  const std::int64_t before = timer.time;
  Frames(3);
  global.pause = true;
  Frames(1);  // the first paused frame counts up to the pause
  const std::int64_t atPause = timer.time;
  EXPECT_GT(atPause, before);
  Frames(600);  // ten seconds
  EXPECT_EQ(timer.time, atPause);
  global.pause = false;
  // Twenty frames are about 333 ms and the bound is 357 ms, so any of the ten paused seconds
  // leaking in would fail.
  Frames(20);
  EXPECT_LT(timer.time - atPause, 21 * 17);
}

TEST_F(RunTimerTest, StartResetsItsReference) {
  Timer& timer = eng::Create<Timer>(0, 0);
  // If the timer measured from its creation, it would read 5010 ms below instead of 10.
  sim.backend().virtualClock().Advance(5'000'000);  // time before the run starts
  TimerStart(timer, 0, 0);
  Frames(10, 1000);
  EXPECT_EQ(timer.time, 10);
}

TEST_F(RunTimerTest, PenaltiesAddToARunningTimerOnly) {
  Timer& running = Started(0, 0);
  TimerAdd(2);
  EXPECT_EQ(running.time, 2000);
  ASSERT_NE(sim.First<PopMessage>(), nullptr);
  EXPECT_EQ(sim.First<PopMessage>()->text, "+ 2S!");
  TimerAdd(300);
  EXPECT_EQ(running.time, 302'000);

  TimerStop(running);
  EXPECT_EQ(running.timeStr, TimeFormatMs(302'000)) << "a stopped timer shows its recorded time";
  // Counted after the stop, so the comparison below shows that a refused penalty pops up no
  // message either.
  const int messages = sim.Count<PopMessage>();
  TimerAdd(2);
  EXPECT_EQ(running.time, 302'000);
  EXPECT_EQ(running.timeStr, TimeFormatMs(302'000));
  EXPECT_EQ(sim.Count<PopMessage>(), messages);
  Frames(30);
  EXPECT_EQ(running.time, 302'000);
}

TEST_F(RunTimerTest, CountDownRunsOutAndEveryPigDies) {
  Player& pig = eng::Create<Player>(640, 400);
  Timer& timer = Started(60, 0);
  EXPECT_EQ(timer.dir, -1);
  EXPECT_EQ(timer.time, 60'000);
  Frames(10, 1'000'000);
  EXPECT_EQ(timer.time, 50'000);
  EXPECT_FALSE(pig.dead);
  // The clock passes the remaining 50 seconds exactly. Reaching zero sets dir to 0, which marks
  // the timer as ended, and kills the pig.
  Frames(50, 1'000'000);
  EXPECT_EQ(timer.time, 0);
  EXPECT_EQ(timer.dir, 0);
  EXPECT_EQ(timer.timeStr, "00:00.000");
  EXPECT_TRUE(pig.dead);
}

struct RoundingCase {
  double from;
  std::int64_t frameMicros, expected;
};

TEST_F(RunTimerTest, ElapsedTimeIsRoundedUpOnce) {
  // 1.5 ms counted: up gives 2 ms, down takes 2 ms off.
  const RoundingCase cases[] = {{0, 150, 2}, {60, 150, 59'998}, {0, 100, 1}, {60, 100, 59'999}};
  for (const RoundingCase& c : cases) {
    Timer& timer = Started(c.from, 0);
    Frames(10, c.frameMicros);
    EXPECT_EQ(timer.time, c.expected) << "from " << c.from << ", " << c.frameMicros << " us a frame";
    // The finished timer is removed and a frame is run before the next case starts its own.
    timer.Destroy();
    sim.Step();
  }
}

TEST_F(RunTimerTest, CountDownRunsToZeroWhateverItsEnd) {
  int ended = 0;
  Timer& timer = Started(5, 2);
  timer.endCallback = [&ended] { ++ended; };
  Frames(40, 100'000);  // 4 s: below the given end, still above 0
  EXPECT_EQ(timer.time, 1000);
  EXPECT_EQ(timer.dir, -1);
  EXPECT_EQ(ended, 0);
  // The last second runs out here, and the callback fires once, at zero and not at the given end
  // of 2 seconds.
  Frames(10, 100'000);
  EXPECT_EQ(timer.time, 0);
  EXPECT_EQ(timer.dir, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(RunTimerTest, CountUpStopsAtItsLimit) {
  int ended = 0;
  Timer& timer = Started(0, 1);
  timer.endCallback = [&ended] { ++ended; };
  Frames(100, 10'000);
  EXPECT_EQ(ended, 0) << "exactly at the limit it still runs";
  // The count would now be 1100 ms, but it is cut back to the limit of 1000 before the timer
  // stops.
  Frames(10, 10'000);
  EXPECT_EQ(timer.time, 1000);
  EXPECT_EQ(timer.dir, 0);
  EXPECT_EQ(timer.timeStr, TimeFormatMs(1000));
  EXPECT_EQ(ended, 1);
}

TEST_F(RunTimerTest, NoTimerGivesNoTime) { EXPECT_EQ(TimerGetTime(), 0); }

}  // namespace
