/*
 * Checks the particle code at three levels: the course and life of a single particle, the emitting
 * and drawing of a ParticleSystem, and the numbered systems and types of a ParticleWorld. Random
 * draws come from a function passed in, so scripted values make each result computable by hand,
 * and a counter shows how many draws were made. A step moves a particle first and then changes its
 * speed, direction and other values for the next step, and the expected numbers depend on that
 * order. Drawing goes to a recording renderer whose calls are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/headless/headless_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_world.h"
#include "engine/random.h"
#include "support/sim.h"

namespace {

using eng::Particle;
using eng::ParticleSystem;
using eng::ParticleType;
using eng::ParticleWorld;

constexpr double kTol = 1e-9;

// Hands out the given values in turn, then starts over; counts the draws in `calls` if given.
eng::UnitRandom Scripted(std::vector<double> values, int* calls = nullptr) {
  // The position lives inside the returned function, so each call of Scripted starts its own
  // sequence. The counter is held by pointer and must outlive the system that draws from it.
  return [values = std::move(values), calls, next = std::size_t{0}]() mutable {
    if (calls) ++*calls;
    return values[next++ % values.size()];
  };
}

// A type whose every range is a single value, so nothing in it is random.
ParticleType Fixed(double speed, double direction) {
  ParticleType t;
  t.sprite = 3;
  t.speed = {speed, speed};
  t.direction = {direction, direction};
  // Long enough that no particle ends by accident; tests about life or alpha set their own.
  t.SetLife(1000, 1000);
  return t;
}

// The reference points into the system's own list, so callers fetch it again after stepping.
const Particle& Only(const ParticleSystem& s) {
  EXPECT_EQ(s.Count(), 1);
  return s.particles().front();
}

void StepTimes(ParticleSystem& s, int n) {
  for (int i = 0; i < n; ++i) s.Step();
}

// Expected values are those after `steps` frames. Speed, direction, size and angle are the base
// values, without any wobble.
struct MotionCase {
  const char* name;
  std::function<void(ParticleType&)> setup;
  int steps;
  double x, y, speed, direction, size, angle;
};

TEST(ParticleMotion, FixedTypeGivesExactCourse) {
  const std::vector<MotionCase> cases = {
      {"speed falls by its change", [](ParticleType& t) { t.speed.change = -1; }, 3, 5 + 4 + 3, 0, 2, 0, 1, 0},
      {"speed stops at zero", [](ParticleType& t) { t.speed = {2, 2, -1}; }, 4, 2 + 1, 0, 0, 0, 1, 0},
      {"gravity pulls down from rest",
       [](ParticleType& t) {
         // Gravity acts after the move, so the four moves are 0, 0.5, 1 and 1.5, which add up to
         // 3, and the speed left for the next frame is 2.
         t.speed = {0, 0};
         t.gravity = 0.5;
       },
       4, 0, 0.5 * (1 + 2 + 3), 2, 270, 1, 0},
      {"gravity bends a sideways throw",
       [](ParticleType& t) {
         // The moves are (3, 0) and (3, 1), giving (6, 1). Gravity then leaves a velocity of (3,
         // 2), which points about 33.7 degrees below the horizontal, or 326.3.
         t.speed = {3, 3};
         t.gravity = 1;
       },
       2, 6, 1, std::sqrt(9.0 + 4.0), 360 - std::atan2(2, 3) * 180 / std::numbers::pi, 1, 0},
      {"direction turns each frame",
       [](ParticleType& t) {
         // One pixel right, up, left and down ends at the start. The direction ends at 360 and is
         // not wrapped to 0.
         t.speed = {1, 1};
         t.direction.change = 90;
       },
       4, 0, 0, 1, 360, 1, 0},
      {"gravity follows a turning course",
       [](ParticleType& t) {
         // The turn comes before gravity. After moving (2, 0) the course turns up to (0, -2), and
         // gravity makes it (0, -1). After that move it turns left to (-1, 0), and gravity makes
         // it (-1, 1): speed sqrt(2), direction 225.
         t.speed = {2, 2};
         t.direction.change = 90;
         t.gravity = 1;
       },
       2, 2, -1, std::sqrt(2.0), 225, 1, 0},
      {"size grows", [](ParticleType& t) { t.size = {0.5, 0.5, 0.1}; }, 3, 15, 0, 5, 0, 0.8, 0},
      {"size stops at zero", [](ParticleType& t) { t.size = {0.2, 0.2, -0.1}; }, 5, 25, 0, 5, 0, 0, 0},
      {"angle turns", [](ParticleType& t) { t.angle = {10, 10, 5}; }, 4, 20, 0, 5, 0, 1, 30},
  };
  for (const MotionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases that leave the speed alone move 5 px right a frame, so 3 steps give x = 15.
    ParticleType t = Fixed(5, 0);
    c.setup(t);
    int calls = 0;
    ParticleSystem s(0, Scripted({0.5}, &calls));
    s.Emit(t, 0, 0, 1);
    StepTimes(s, c.steps);
    const Particle& p = Only(s);
    EXPECT_NEAR(p.x, c.x, kTol);
    EXPECT_NEAR(p.y, c.y, kTol);
    EXPECT_NEAR(p.speed.base, c.speed, kTol);
    EXPECT_NEAR(p.direction.base, c.direction, kTol);
    EXPECT_NEAR(p.size.base, c.size, kTol);
    EXPECT_NEAR(p.angle.base, c.angle, kTol);
    EXPECT_EQ(p.age, c.steps);
    // The script would hand out 0.5 if asked, so the counter is what proves that no draw took
    // place.
    EXPECT_EQ(calls, 0) << "single-value ranges draw nothing";
  }
}

TEST(ParticleMotion, UpwardThrowFallsBackThroughItsStart) {
  // Straight up at 3 with gravity 1: 3 + 2 + 1 + 0 - 1 - 2 - 3 = 0 after seven frames.
  ParticleType t = Fixed(3, 90);
  t.gravity = 1;
  ParticleSystem s(0, Scripted({0}));
  s.Emit(t, 100, 200, 1);
  StepTimes(s, 3);
  // The first three moves are 3, 2 and 1 up, and up means a smaller y.
  EXPECT_NEAR(Only(s).y, 200 - 6, kTol);
  StepTimes(s, 4);
  EXPECT_NEAR(Only(s).x, 100, 1e-6);
  EXPECT_NEAR(Only(s).y, 200, kTol);
  // After the seventh move the velocity points down, so the direction has flipped from 90 to 270.
  EXPECT_NEAR(Only(s).direction.base, 270, kTol);
}

TEST(ParticleMotion, WobbleSwingsAroundTheCourseAndRepeats) {
  ParticleType t = Fixed(0, 90);
  t.direction.wobble = 30;
  // The fourth value is the wobble, here 5 degrees either way around a steady 0.
  t.angle = {0, 0, 0, 5};
  int calls = 0;
  ParticleSystem s(0, Scripted({0.1}, &calls));
  s.Emit(t, 0, 0, 1);
  EXPECT_EQ(calls, 2) << "one phase per wobbling value";
  const Particle& p = Only(s);
  std::set<long> seen;
  for (int age = 0; age < 24; ++age) {
    // Now gives the value with its swing at a given age and leaves the base alone, so ages can be
    // tried without stepping.
    const double d = p.direction.Now(age);
    EXPECT_LE(std::abs(d - 90), 30 + kTol);
    // One full period later the swing must be back at the same place.
    EXPECT_NEAR(p.direction.Now(age + static_cast<int>(eng::kWobblePeriod)), d, 1e-9);
    EXPECT_LE(std::abs(p.angle.Now(age)), 5 + kTol);
    seen.insert(std::lround(d));
  }
  // Without this a wobble that did nothing would pass the bounds above.
  EXPECT_GT(seen.size(), 10u);
}

TEST(ParticleMotion, WobbleSteersTheMotion) {
  ParticleType t = Fixed(1, 0);
  t.direction.wobble = 90;
  ParticleSystem s(0, Scripted({0.25}));  // phase a quarter turn: full swing up
  s.Emit(t, 0, 0, 1);
  s.Step();
  // The full swing adds 90 to the base of 0, so the one step goes straight up to (0, -1).
  EXPECT_NEAR(Only(s).x, 0, 1e-9);
  EXPECT_NEAR(Only(s).y, -1, 1e-9);
  EXPECT_NEAR(Only(s).direction.base, 0, kTol) << "the course itself does not swing";
}

TEST(ParticleLife, AlphaEasesThroughItsStepsOverTheLife) {
  struct Case {
    const char* name;
    std::function<void(ParticleType&)> alpha;
    // Alpha expected at ages 0, 5, 10 and 20 of a life of 20.
    double atStart, atQuarter, atMiddle, atEnd;
  };
  const std::vector<Case> cases = {
      {"one step", [](ParticleType& t) { t.SetAlpha(0.6); }, 0.6, 0.6, 0.6, 0.6},
      {"two steps", [](ParticleType& t) { t.SetAlpha(1, 0.5); }, 1, 0.875, 0.75, 0.5},
      {"three steps", [](ParticleType& t) { t.SetAlpha(0.8, 0.7, 0.5); }, 0.8, 0.75, 0.7, 0.5},
      {"three steps rising", [](ParticleType& t) { t.SetAlpha(1, 1, 0.1); }, 1, 1, 1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleType t = Fixed(0, 0);
    // Three alpha values put the middle one at half the life: 0.8, 0.7, 0.5 gives 0.75 at age 5,
    // 0.7 at age 10 and 0.5 at age 20.
    t.SetLife(20, 20);
    c.alpha(t);
    ParticleSystem s(0, Scripted({0}));
    s.Emit(t, 0, 0, 1);
    EXPECT_NEAR(Only(s).AlphaNow(), c.atStart, kTol);
    StepTimes(s, 5);
    EXPECT_NEAR(Only(s).AlphaNow(), c.atQuarter, kTol);
    StepTimes(s, 5);
    EXPECT_NEAR(Only(s).AlphaNow(), c.atMiddle, kTol);
    // Age 20 equals the life, and the particle is still there to be read; the step after that
    // would remove it.
    StepTimes(s, 10);
    EXPECT_NEAR(Only(s).AlphaNow(), c.atEnd, kTol);
  }
}

TEST(ParticleLife, LifeEndsTheParticle) {
  struct Case {
    int lifeMin, lifeMax;
    double draw;
    int steps;  // steps it survives
  };
  // Both ends of the range can come up: on 25..30 the draws 0, 0.5 and 0.999 give 25, 28 and 30. A
  // range given backwards works too, and a life of zero or less counts as 1.
  const std::vector<Case> cases = {
      {3, 3, 0.5, 3}, {25, 30, 0, 25}, {25, 30, 0.999, 30}, {25, 30, 0.5, 28}, {30, 25, 0.999, 30},
      {0, 0, 0.5, 1}, {-4, -4, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lifeMin) + ".." + std::to_string(c.lifeMax) + " draw " + std::to_string(c.draw));
    ParticleType t = Fixed(1, 0);
    t.SetLife(c.lifeMin, c.lifeMax);
    ParticleSystem s(0, Scripted({c.draw}));
    s.Emit(t, 0, 0, 1);
    StepTimes(s, c.steps);
    EXPECT_EQ(s.Count(), 1);
    // A particle lives through as many steps as its life and goes on the next one.
    s.Step();
    EXPECT_EQ(s.Count(), 0);
  }
}

TEST(ParticleSystemTest, CountBelowOneEmitsNothing) {
  for (int count : {0, -1, -50}) {
    int calls = 0;
    ParticleSystem s(0, Scripted({0.5}, &calls));
    ParticleType t;
    // An open range would need a draw for each particle, so a count of zero calls shows that
    // nothing was even started.
    t.speed = {1, 2};
    s.Emit(t, 0, 0, count);
    EXPECT_EQ(s.Count(), 0) << count;
    EXPECT_EQ(calls, 0) << count;
  }
}

TEST(ParticleSystemTest, ClearEmptiesAndTheSystemStaysUsable) {
  ParticleSystem s(-999, Scripted({0}));
  const ParticleType t = Fixed(1, 0);
  s.Emit(t, 0, 0, 24);
  EXPECT_EQ(s.Count(), 24);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  // Stepping an empty system must do no harm.
  s.Step();
  s.Emit(t, 5, 5, 2);
  EXPECT_EQ(s.Count(), 2);
  // Clear removes the particles but keeps the depth.
  EXPECT_EQ(s.depth(), -999);
}

TEST(ParticleSystemTest, RandomFrameAndRangesComeFromTheSource) {
  ParticleType t = Fixed(0, 0);
  t.randomFrame = true;
  t.frames = 4;
  // Each draw is scaled by the 4 frames and cut down: 0, 1.2, 2.4 and 3.96 give frames 0, 1, 2 and
  // 3.
  ParticleSystem s(0, Scripted({0, 0.3, 0.6, 0.99}));
  s.Emit(t, 0, 0, 4);
  std::vector<int> frames;
  for (const Particle& p : s.particles()) frames.push_back(p.frame);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));

  t.randomFrame = false;
  t.speed = {8, 10};
  t.direction = {0, 360};
  // Speed is drawn before direction: 8 + 0.25 * 2 = 8.5, then 0.5 * 360 = 180. Another order of
  // draws would swap these fractions, and seeded runs would change with it.
  ParticleSystem ranged(0, Scripted({0.25, 0.5}));
  ranged.Emit(t, 0, 0, 1);
  EXPECT_EQ(Only(ranged).frame, 0);
  EXPECT_NEAR(Only(ranged).speed.base, 8.5, kTol);
  EXPECT_NEAR(Only(ranged).direction.base, 180, kTol);
}

TEST(ParticleSystemTest, ParticleKeepsItsTypeAsEmitted) {
  ParticleType t = Fixed(2, 0);
  ParticleSystem s(0, Scripted({0}));
  s.Emit(t, 0, 0, 1);
  // Changing the type reaches later particles but not those already in flight: the first keeps
  // going right with sprite 3, the second goes up with sprite 9.
  t.direction = {90, 90};
  t.sprite = 9;
  s.Emit(t, 0, 0, 1);
  s.Step();
  EXPECT_NEAR(s.particles()[0].x, 2, kTol);
  EXPECT_EQ(s.particles()[0].sprite, 3);
  EXPECT_NEAR(s.particles()[1].y, -2, kTol);
  EXPECT_EQ(s.particles()[1].sprite, 9);
}

// The sprite calls of a recorded frame.
std::vector<eng::SpriteDraw> SpriteCalls(const eng::HeadlessRenderer& r) {
  std::vector<eng::SpriteDraw> out;
  // The recorded frame may hold other kinds of draw calls, which are skipped.
  for (const eng::DrawCall& c : r.CurrentFrame())
    if (c.type == eng::DrawCall::Type::Sprite) out.push_back(c.sprite);
  return out;
}

TEST(ParticleDraw, RecordsSpriteFrameScaleAngleAndAlpha) {
  ParticleType t = Fixed(2, 90);
  t.sprite = 7;
  t.randomFrame = true;
  t.frames = 3;
  t.size = {0.5, 0.5, 0.1};
  t.angle = {30, 30, 2};
  t.SetAlpha(1, 0.5);
  t.SetLife(10, 10);
  // The draw picks the frame: 0.7 * 3 = 2.1, so frame 2.
  ParticleSystem s(0, Scripted({0.7}));
  s.Emit(t, 100, 50, 1);
  // Five steps of 2 px up take y from 50 to 40, the size grows to 0.5 + 5 * 0.1 = 1, and the angle
  // to 30 + 5 * 2 = 40. Half the life of 10 is over, so alpha is halfway from 1 to 0.5.
  StepTimes(s, 5);

  eng::HeadlessRenderer r;
  r.BeginFrame({}, eng::kBlack);
  s.Draw(r);
  const auto calls = SpriteCalls(r);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sprite, 7);
  EXPECT_EQ(calls[0].frame, 2);
  EXPECT_FLOAT_EQ(calls[0].x, 100);
  EXPECT_FLOAT_EQ(calls[0].y, 40);
  EXPECT_FLOAT_EQ(calls[0].xscale, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].yscale, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].angle, 40);
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.75f);
}

TEST(ParticleDraw, AngleFollowingMotionPointsAlongTheFlight) {
  ParticleType t = Fixed(3, 0);
  t.gravity = 1;
  t.angle = {10, 10};
  t.angleFollowsMotion = true;
  ParticleSystem s(0, Scripted({0}));
  s.Emit(t, 0, 0, 1);
  s.Step();  // now flying right and down at 3, 1
  eng::HeadlessRenderer r;
  s.Draw(r);
  const auto calls = SpriteCalls(r);
  ASSERT_EQ(calls.size(), 1u);
  // The type's own angle of 10 is added to the flight direction of about 341.6.
  EXPECT_NEAR(calls[0].angle, 10 + 360 - std::atan2(1, 3) * 180 / std::numbers::pi, 1e-3);
}

TEST(ParticleDraw, OldestFirstAndSurvivorsKeepTheirOrder) {
  ParticleSystem s(0, Scripted({0}));
  ParticleType t = Fixed(0, 0);
  for (int i = 0; i < 6; ++i) {
    t.sprite = i;
    t.SetLife(i % 2 == 0 ? 1 : 5, i % 2 == 0 ? 1 : 5);  // the even ones die first
    s.Emit(t, i, 0, 1);
  }
  t.sprite = eng::kNoSprite;  // moves but draws nothing
  s.Emit(t, 0, 0, 1);
  // A life of 1 lasts through the first step, so it takes a second one to remove the even
  // particles.
  StepTimes(s, 2);
  // The three odd ones and the one without a sprite are left.
  EXPECT_EQ(s.Count(), 4);
  eng::HeadlessRenderer r;
  s.Draw(r);
  std::vector<int> order;
  for (const auto& c : SpriteCalls(r)) order.push_back(c.sprite);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));
}

TEST(ParticleWorldTest, SystemsAndTypesResolveUntilDestroyed) {
  // Provides the log that Logged searches.
  sim::Sim sim;
  ParticleWorld world([] { return 0.5; });
  const int front = world.CreateSystem(-999);
  const int back = world.CreateSystem(100);
  const int type = world.CreateType();
  ASSERT_NE(world.Type(type), nullptr);
  *world.Type(type) = Fixed(1, 0);

  world.Emit(front, type, 0, 0, 3);
  world.Emit(back, type, 0, 0, 2);
  EXPECT_EQ(world.System(front)->Count(), 3);
  world.Clear(front);
  EXPECT_EQ(world.System(front)->Count(), 0);
  EXPECT_EQ(world.System(back)->Count(), 2);

  world.DestroySystem(front);
  EXPECT_EQ(world.System(front), nullptr);
  // Looking up a destroyed system gives null without a log line. Emit, Clear and DestroySystem on
  // it do log, as checked next.
  EXPECT_FALSE(sim.Logged("particles"));
  world.Emit(front, type, 0, 0, 3);
  EXPECT_TRUE(sim.Logged("emit on unknown system " + std::to_string(front)));
  world.Clear(front);
  EXPECT_TRUE(sim.Logged("clear on unknown system"));
  world.DestroySystem(front);
  EXPECT_TRUE(sim.Logged("destroy on unknown system"));

  const int again = world.CreateSystem(-999);
  EXPECT_NE(again, front) << "numbers are never reused";
  EXPECT_EQ(world.System(front), nullptr);

  world.DestroyType(type);
  EXPECT_EQ(world.Type(type), nullptr);
  // The type is gone but the system is not, so the emit is logged and adds nothing.
  world.Emit(back, type, 0, 0, 1);
  EXPECT_TRUE(sim.Logged("emit on unknown type"));
  EXPECT_EQ(world.System(back)->Count(), 2) << "its particles live on";
  for (int bad : {-1, 99}) {
    EXPECT_EQ(world.System(bad), nullptr);
    EXPECT_EQ(world.Type(bad), nullptr);
  }
}

TEST(ParticleWorldTest, StepsEverySystemAndListsThemWithDepths) {
  ParticleWorld world([] { return 0.0; });
  const int a = world.CreateSystem(-1004);
  const int b = world.CreateSystem(-11);
  const int c = world.CreateSystem(100);
  const int type = world.CreateType();
  *world.Type(type) = Fixed(2, 0);
  for (int s : {a, b, c}) world.Emit(s, type, 0, 0, 1);
  // The middle system must drop out of both the stepping and the listing, leaving its neighbours
  // in order.
  world.DestroySystem(b);
  world.Step();
  std::vector<double> depths;
  world.ForEachSystem([&](double depth, ParticleSystem& s) {
    depths.push_back(depth);
    EXPECT_NEAR(s.particles().front().x, 2, kTol);
  });
  EXPECT_EQ(depths, (std::vector<double>{-1004, 100}));
}

// Every particle field of every system, for comparing runs.
std::vector<double> Snapshot(ParticleWorld& world) {
  std::vector<double> out;
  world.ForEachSystem([&](double, ParticleSystem& s) {
    for (const Particle& p : s.particles()) {
      out.insert(out.end(), {p.x, p.y, p.speed.base, p.direction.base, p.size.base, p.angle.base,
                             p.direction.phase, static_cast<double>(p.life), static_cast<double>(p.frame)});
    }
  });
  return out;
}

std::vector<double> SeededRun(std::uint64_t seed) {
  // The world draws through a reference to the generator, so the generator is declared first and
  // outlives it.
  eng::RandomGenerator rng(seed);
  ParticleWorld world([&rng] { return rng.Random(1.0); });
  const int system = world.CreateSystem(0);
  const int type = world.CreateType();
  // A reference to the world's own type, so the settings below apply to the emits that follow.
  ParticleType& t = *world.Type(type);
  t.randomFrame = true;
  t.frames = 6;
  t.size = {0.5, 1};
  t.speed = {5, 9, -0.3};
  t.direction = {20, 160, 0, 30};
  t.gravity = 0.5;
  t.angle = {0, 360, 10, 30};
  // Even the shortest life of 80 outlasts the 20 frames, so all 20 * 5 = 100 particles are in the
  // snapshot.
  t.SetLife(80, 110);
  for (int frame = 0; frame < 20; ++frame) {
    world.Emit(system, type, 640, 360, 5);
    world.Step();
  }
  return Snapshot(world);
}

TEST(ParticleWorldTest, SeededSourceGivesTheSameParticles) {
  const auto first = SeededRun(42);
  EXPECT_EQ(first.size(), 100u * 9);
  EXPECT_EQ(first, SeededRun(42));
  // A different seed must show, or the equality above could hold because the source was never
  // used.
  EXPECT_NE(first, SeededRun(43));
}

TEST(ParticleWorldTest, RandomRangesStayInsideTheirBounds) {
  eng::RandomGenerator rng(5);
  ParticleSystem s(0, [&rng] { return rng.Random(1.0); });
  ParticleType t;
  t.speed = {8, 10};
  t.SetLife(25, 30);
  t.randomFrame = true;
  t.frames = 3;
  // With 600 particles, each of the six lives should come up about 100 times and each frame about
  // 200 times, so a value that is missing points to a fault in the range. The fixed seed keeps the
  // outcome the same on each run.
  s.Emit(t, 0, 0, 600);
  std::set<int> lives, frames;
  for (const Particle& p : s.particles()) {
    EXPECT_GE(p.speed.base, 8);
    // The top of a real-valued range is not reached, while the whole-number life range below
    // includes both ends.
    EXPECT_LT(p.speed.base, 10);
    lives.insert(p.life);
    frames.insert(p.frame);
  }
  EXPECT_EQ(lives, (std::set<int>{25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
}

TEST(ParticleTypeTest, SetSpriteTakesTheFrameCountFromTheRegistry) {
  sim::Sim sim;
  const eng::SpriteId confetti = sim.AddBoxSprite("confetti", -2, -2, 2, 2, 5);
  ParticleType t;
  EXPECT_TRUE(t.SetSprite(sim.world().sprites(), confetti, true));
  EXPECT_EQ(t.sprite, confetti);
  EXPECT_EQ(t.frames, 5);
  EXPECT_TRUE(t.randomFrame);
  // An unknown sprite does not leave the old one in place: the type falls back to no sprite and a
  // single frame.
  EXPECT_FALSE(t.SetSprite(sim.world().sprites(), 12345, false));
  EXPECT_EQ(t.sprite, eng::kNoSprite);
  EXPECT_EQ(t.frames, 1);
  EXPECT_TRUE(sim.Logged("unknown sprite 12345"));
}

TEST(ParticleWorldTest, WorldStepsSystemsAndDrawsThemAmongInstancesByDepth) {
  sim::Sim sim;
  const eng::SpriteId far = sim.AddBoxSprite("far", -1, -1, 1, 1);
  const eng::SpriteId near = sim.AddBoxSprite("near", -1, -1, 1, 1);
  const eng::SpriteId spark = sim.AddBoxSprite("spark", -1, -1, 1, 1);
  sim.world().Create<eng::Instance>(0, 0, 10).sprite = far;
  sim.world().Create<eng::Instance>(0, 0, -10).sprite = near;
  ParticleWorld& particles = sim.world().particles();
  const int system = particles.CreateSystem(0);
  const int type = particles.CreateType();
  *particles.Type(type) = Fixed(1, 0);
  // Fixed sets a sprite number of its own, so the registered one has to be put in afterwards.
  particles.Type(type)->sprite = spark;
  particles.Emit(system, type, 0, 0, 1);
  // The world steps its particle systems itself, once a frame: three frames at speed 1 give x = 3.
  sim.Step(3);
  EXPECT_NEAR(particles.System(system)->particles().front().x, 3, kTol);
  std::vector<eng::SpriteId> drawn;
  for (const auto& d : sim.draws())
    if (d.type == eng::DrawCall::Type::Sprite) drawn.push_back(d.sprite.sprite);
  // Greater depths are drawn first, so the system at 0 lands between the instances at 10 and -10.
  EXPECT_EQ(drawn, (std::vector<eng::SpriteId>{far, spark, near}));
}

}  // namespace
