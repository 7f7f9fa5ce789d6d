/*
 * Checks the functions that throw bursts of particles, and the dust trails and booms they start.
 * Many of them work by writing a direction into a particle type that all users share and then
 * emitting, so the tests read both the type and the directions of the live particles. Counts are
 * taken before a step where only the immediate burst matters, and after stepping where trails add
 * their own. Particles are cleared between cases because the systems keep what earlier bursts
 * left.
 */
#include "core/effects/emitters.h"

#include <gtest/gtest.h>

#include "core/effects/boom.h"
#include "core/effects/dust_line.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "support/effects_fixture.h"

namespace {

using test::EffectsTest;

// Side is 1 or -1, angle and range describe the fan before mirroring, and low and high are the
// directions expected afterwards.
struct FanCase {
  int side;
  double angle, range, low, high;
};

TEST_F(EffectsTest, BloodFanIsMirroredForTheLeftSide) {
  // On side 1 the fan runs from angle to angle + range, so 45 and 125 give 45 to 170. On side -1
  // each end is taken from 180 and the two swap places, giving 10 to 135, so that min stays below
  // max.
  const FanCase cases[] = {{1, 45, 125, 45, 170}, {-1, 45, 125, 10, 135}, {-1, 0, 60, 120, 180}, {1, 0, 60, 0, 60}};
  for (const FanCase& c : cases) {
    SplatBloodParticles(300, 400, c.side, c.angle, c.range, 12);
    const eng::ParticleRange& d = Type(global.blood).direction;
    EXPECT_DOUBLE_EQ(d.min, c.low) << "side " << c.side << " angle " << c.angle;
    EXPECT_DOUBLE_EQ(d.max, c.high) << "side " << c.side << " angle " << c.angle;
    EXPECT_EQ(d.wobble, 0);
    for (double dir : Directions(global.ps)) {
      EXPECT_GE(dir, c.low);
      EXPECT_LE(dir, c.high);
    }
    ParticlesClear();
  }
}

TEST_F(EffectsTest, BloodFanUsesTheBloodTypeInUse) {
  Config& config = eng::Create<Config>(0, 0);
  config.bloodParticles = global.bloodStars;  // family-safe
  SplatBloodParticles(300, 400, 1, 0, 90, 5);
  ASSERT_EQ(Live(global.ps), 5);
  for (const eng::Particle& p : System(global.ps).particles()) EXPECT_EQ(p.sprite, Type(global.bloodStars).sprite);
  // A type passed explicitly takes precedence over the one in the config. New particles are added
  // at the end, so the last one belongs to this burst.
  SplatBloodParticles(300, 400, 1, 0, 90, 2, global.sparks);
  EXPECT_EQ(System(global.ps).particles().back().sprite, Type(global.sparks).sprite);
}

TEST_F(EffectsTest, RingIsEvenlySpacedAndLeavesItsLastDirection) {
  PartCircle(global.psBack, 0, 0, global.starSparks, 6);
  const std::vector<double> first = Directions(global.psBack);
  ASSERT_EQ(first.size(), 6u);
  // Six particles share 360 degrees. The plain difference has no wrap, so a ring starting at 100
  // is expected to end at 400 and not at 40.
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NEAR(first[i] - first[i - 1], 60, 1e-9);
  EXPECT_DOUBLE_EQ(first[0], std::floor(first[0]));  // a whole-degree start
  EXPECT_DOUBLE_EQ(Type(global.starSparks).direction.min, first.back());

  // A second ring starts anew; a burst without a direction of its own follows the last one.
  std::vector<double> starts;
  // Two rings could start at the same degree by chance, so it is enough that one of eight differs
  // from the first.
  for (int i = 0; i < 8; ++i) {
    ParticlesClear();
    PartCircle(global.psBack, 0, 0, global.starSparks, 6);
    starts.push_back(Directions(global.psBack)[0]);
  }
  EXPECT_GT(std::count_if(starts.begin(), starts.end(), [&](double s) { return s != starts[0]; }), 0);
  const double last = Directions(global.psBack).back();
  // Emit is called directly here and uses whatever direction the type holds, so the order of
  // bursts sharing a type matters.
  sim.world().particles().Emit(global.psBack, global.starSparks, 0, 0, 1);
  EXPECT_DOUBLE_EQ(Directions(global.psBack).back(), last);
}

struct SpreadCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing and reach the systems
  // through the globals.
  void (*emit)(int count);
  std::vector<double> directions;  // for a count of 4
};

TEST_F(EffectsTest, HalfRingsAndArcsHaveExactDirections) {
  // Half a ring of 4 has steps of 45 and begins half a step in, at 22.5, or at 202.5 for the
  // bottom. A range begins exactly at its first angle and leaves out its end: 120 / 4 = 30 gives
  // 30 to 120. Reversed ends keep the step of 30 and still count upward, from 150 to 240.
  const SpreadCase cases[] = {
      {"top", [](int n) { PartCircleTop(global.ps, 0, 0, global.sparks, n); }, {22.5, 67.5, 112.5, 157.5}},
      {"bottom", [](int n) { PartCircleBottom(global.ps, 0, 0, global.sparks, n); }, {202.5, 247.5, 292.5, 337.5}},
      {"range", [](int n) { PartRange(global.ps, 0, 0, global.sparks, 30, 150, n, 0); }, {30, 60, 90, 120}},
      {"reversed range", [](int n) { PartRange(global.ps, 0, 0, global.sparks, 150, 30, n, 0); },
       {150, 180, 210, 240}},
  };
  for (const SpreadCase& c : cases) {
    c.emit(4);
    const std::vector<double> got = Directions(global.ps);
    ASSERT_EQ(got.size(), c.directions.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.directions[i], 1e-9) << c.name;
    ParticlesClear();
  }
}

TEST_F(EffectsTest, RingsAndArcsBelowOneParticleEmitNothing) {
  // Zero would be a division by zero when the spacing is worked out, and a negative count would
  // turn it around.
  for (int count : {0, -3}) {
    PartCircle(global.ps, 0, 0, global.sparks, count);
    PartCircleTop(global.ps, 0, 0, global.sparks, count);
    PartCircleBottom(global.ps, 0, 0, global.sparks, count);
    PartRange(global.ps, 0, 0, global.sparks, 0, 90, count, 32);
  }
  EXPECT_EQ(Live(global.ps), 0);
  // The type is shared, so a bad direction left in it would spread to later bursts even though
  // nothing was emitted here.
  EXPECT_FALSE(std::isnan(Type(global.sparks).direction.min));
  EXPECT_FALSE(std::isinf(Type(global.sparks).direction.min));
}

TEST_F(EffectsTest, ArcWithOffsetStartsEachParticleOutAlongItsDirection) {
  PartRange(global.ps, 100, 200, global.woodParts, 0, 180, 2, 32);
  const auto& p = System(global.ps).particles();
  ASSERT_EQ(p.size(), 2u);
  // Emitted at 0 and 90 degrees, 32 px out, before the first step moves them.
  EXPECT_NEAR(p[0].x, 132, 1e-9);
  EXPECT_NEAR(p[0].y, 200, 1e-9);
  EXPECT_NEAR(p[1].x, 100, 1e-9);
  // Since y grows downward, 90 degrees points up: 200 - 32 = 168.
  EXPECT_NEAR(p[1].y, 168, 1e-9);
}

TEST_F(EffectsTest, BoomOnlyNearTheViewAndThenShakes) {
  Config& config = eng::Create<Config>(0, 0);
  config.cfgShakeEnabled = true;
  Camera& camera = eng::Create<Camera>(0, 0);
  eng::View& view = eng::SceneView();
  // Assigning through the reference changes the scene's own view, which now spans x 100 to 1380.
  view = {100, 0, 1280, 720};
  // The margin of 64 px is exclusive: x 36 and x 1444 make no boom and no shake, while 37 does
  // both.
  MakeBoom(100 - 64, 300, 1, 4);
  MakeBoom(100 + 1280 + 64, 300, 1, 4);
  EXPECT_EQ(sim.Count<Boom>(), 0);
  EXPECT_EQ(camera.shake, 0);
  MakeBoom(100 - 63, 300, 1, 4);
  ASSERT_EQ(sim.Count<Boom>(), 1);
  EXPECT_EQ(sim.First<Boom>()->maxChildren, 4);
  EXPECT_EQ(camera.shake, 30);
}

TEST_F(EffectsTest, LandingDustBurstsBehindAndTrailsOutward) {
  LandingDust(400, 500);
  EXPECT_EQ(Live(global.psBack), 8);
  for (const eng::Particle& p : System(global.psBack).particles()) EXPECT_EQ(p.y, 524);
  EXPECT_EQ(Type(global.dust).direction.wobble, 1);
  std::vector<DustLine*> trails;
  // The indexes below rely on the right-hand trail being visited first.
  eng::ForEach<DustLine>([&](DustLine& d) { trails.push_back(&d); });
  ASSERT_EQ(trails.size(), 2u);
  // The trails begin 16 px to either side of x 400 and move 24 px outward per burst. The right
  // one's directions end at 90 and the left one's begin there.
  EXPECT_EQ(trails[0]->x, 416);
  EXPECT_EQ(trails[0]->dist, 24);
  EXPECT_EQ(trails[0]->maxAngle, 90);
  EXPECT_EQ(trails[1]->x, 384);
  EXPECT_EQ(trails[1]->dist, -24);
  EXPECT_EQ(trails[1]->minAngle, 90);
  EXPECT_EQ(trails[0]->y, 540);
  // The trail pointers must not be used after this, as both trails have ended.
  sim.Step(3);
  EXPECT_EQ(sim.Count<DustLine>(), 0);
  // Two trails of 6 and then 4, all into the main system.
  int mainDust = 0;
  for (const eng::Particle& p : System(global.ps).particles()) mainDust += p.sprite == Type(global.dust).sprite;
  // Each trail gives 6 + 4 = 10. The burst made at landing went to the back system and isn't part
  // of this sum.
  EXPECT_EQ(mainDust, 20);
}

TEST_F(EffectsTest, DustTrailBurstsShrinkAndStepApart) {
  DustLine& trail = eng::Create<DustLine>(200, 300);
  // With a change of -2 the bursts are 6 and then 4 particles, one burst per frame, and the trail
  // ends after the second.
  trail.times = 2, trail.partCount = 6, trail.partChange = -2, trail.delay = 1, trail.dist = 16;
  trail.yChange = -4;
  // This alters the shared dust type, so it has to come before the first burst.
  Type(global.dust).speed = {0, 0};  // particles stay where they came out
  Type(global.dust).gravity = 0;
  sim.Step(1);
  EXPECT_EQ(Live(global.ps), 6);
  sim.Step(1);
  ASSERT_EQ(Live(global.ps), 10);
  const auto& p = System(global.ps).particles();
  // The second burst is still at its emission point, one step along and 4 px up.
  EXPECT_NEAR(p.back().x, 216, 1e-9);
  EXPECT_NEAR(p.back().y, 296, 1e-9);
  EXPECT_EQ(sim.Count<DustLine>(), 0);
}

TEST_F(EffectsTest, LeavesFallOnlyWhereTheLevelHasADrop) {
  Camera& camera = eng::Create<Camera>(0, 0);
  // A value of -1 stands for a level without a drop, and no burst or trail is made.
  camera.foregroundDrop = -1;
  DropLeaves(300);
  EXPECT_EQ(sim.Count<DustLine>(), 0);
  EXPECT_EQ(Live(global.ps), 0);
  camera.foregroundDrop = global.leaves;
  camera.foregroundDropPos = 800;
  DropLeaves(300);
  // Only the immediate burst is counted, because the trails haven't been stepped yet.
  EXPECT_EQ(Live(global.ps), 8);
  // The height comes from foregroundDropPos and not from the argument.
  EXPECT_EQ(System(global.ps).particles()[0].y, 800);
  std::vector<DustLine*> trails;
  eng::ForEach<DustLine>([&](DustLine& d) { trails.push_back(&d); });
  ASSERT_EQ(trails.size(), 2u);
  // One trail goes into the main system and the other into the one at the player's front, and they
  // move in opposite directions.
  EXPECT_EQ(trails[0]->system, global.ps);
  EXPECT_EQ(trails[0]->dist, -24);  // inward
  EXPECT_EQ(trails[1]->system, global.psPlayerFront);
  EXPECT_EQ(trails[1]->dist, 24);
}

}  // namespace
