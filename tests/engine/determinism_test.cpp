/*
 * Checks that a run can be repeated: the same seed and scripted input must end in the same state
 * hash, and another seed in a different one. Wanderer feeds random draws and key state into its
 * position, speed, timer and offspring, so a draw added or taken in another order can change
 * everything after it. The Random tests use the generator alone.
 */
#include <gtest/gtest.h>

#include "support/sim.h"

namespace {

// Wanders at random and reacts to the arrow keys, so the state depends on input and seed.
struct Wanderer : eng::Instance {
  void OnCreate() override { timer[0] = 5; }
  void OnTimer(int) override {
    direction = eng::Random(360);
    speed = static_cast<double>(eng::IRandomRange(1, 4));
    // IRandom includes its bound, so this gives 1 to 11 and the timer is never set to 0.
    timer[0] = static_cast<int>(eng::IRandom(10)) + 1;
    // One of the five values 0 to 4, so about every fifth timer adds a Wanderer.
    if (eng::IRandom(4) == 0) eng::Create<Wanderer>(x, y);
  }
  void OnKeyPress(int key) override {
    if (key == eng::key::Left) x -= 7;
  }
  void OnFrame() override {
    if (eng::Input().KeyHeld(eng::key::Right)) x += 1;
  }
};

std::uint64_t ScriptedRun(std::uint64_t seed) {
  sim::Sim s(seed);
  for (int i = 0; i < 3; ++i) s.world().Create<Wanderer>(100.0 * i, 200);
  s.Step(20);
  s.Press(eng::key::Left);
  s.Hold(eng::key::Right, 30);
  s.Step(100);
  return s.StateHash();
}

TEST(Determinism, OneScriptedRunTwiceGivesOneHashAndAnotherSeedAnother) {
  const std::uint64_t first = ScriptedRun(42);
  EXPECT_EQ(first, ScriptedRun(42));
  EXPECT_NE(first, ScriptedRun(43));
}

TEST(Random, StaysInItsRangesAndReachesBothEnds) {
  eng::RandomGenerator r(7);
  bool seen[4] = {};
  bool seenRange[3] = {};
  for (int i = 0; i < 2000; ++i) {
    const double v = r.Random(2.5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2.5);
    const auto k = r.IRandom(3);
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 3);
    seen[k] = true;
    const auto m = r.IRandomRange(5, 3);  // order of the bounds does not matter
    ASSERT_GE(m, 3);
    ASSERT_LE(m, 5);
    // Shifts the results 3 to 5 onto the indices 0 to 2.
    seenRange[m - 3] = true;
    const double f = r.RandomRange(-1, 1);
    ASSERT_GE(f, -1);
    ASSERT_LT(f, 1);
    const int c = r.Choose({2, 4, 8});
    ASSERT_TRUE(c == 2 || c == 4 || c == 8);
  }
  for (bool b : seen) EXPECT_TRUE(b);
  for (bool b : seenRange) EXPECT_TRUE(b);
  EXPECT_EQ(r.IRandom(0), 0);
  EXPECT_LE(r.IRandom(-3), 0);
  EXPECT_EQ(r.Choose(std::initializer_list<int>{}), 0) << "an empty pick gives the empty value";
}

TEST(Random, ASeedRepeatsItsSequence) {
  eng::RandomGenerator a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 16; ++i) {
    const auto va = a.Next();
    EXPECT_EQ(va, b.Next());
    differs |= va != c.Next();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
