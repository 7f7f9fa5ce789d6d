/*
 * Checks the short-lived combat effects by making them in a simulated world, stepping it frame by
 * frame and reading their fields, the particle counts and the draw calls. Creation and the first
 * step are kept apart throughout: fields set between the two must still take effect, and several
 * effects stay hidden until that step. Finished instances leave the world, so the tests count by
 * type or keep copies of values and don't read a reference after its instance has ended. The tests
 * share the global particle systems and the pause flag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/pig/player.h"
#include "core/effects/effects.h"
#include "core/effects/emitters.h"
#include "support/effects_fixture.h"

namespace {

using test::EffectsTest;

// Frames an instance of kind T lives from now, stepping at most `limit` frames.
template <class T>
int FramesAlive(sim::Sim& s, int limit = 400) {
  int frames = 0;
  while (s.Count<T>() > 0 && frames < limit) s.Step(), ++frames;
  // A result equal to the limit can mean that instances are still alive, so callers compare
  // against the limit or an exact count.
  return frames;
}

TEST_F(EffectsTest, RippleShowsEightFramesAndEndsInTheNinth) {
  PowRipple& ripple = eng::Create<PowRipple>(0, 0);
  std::vector<double> scales;
  for (int i = 0; i < 8; ++i) {
    sim.Step();
    scales.push_back(ripple.xscale);
  }
  // From 0.58 to 1.14 is a growth of 0.56 over seven steps, or 0.08 a frame on average.
  EXPECT_NEAR(scales.front(), 0.58, 1e-9);
  EXPECT_NEAR(scales.back(), 1.14, 1e-9);
  EXPECT_EQ(sim.Count<PowRipple>(), 1);
  sim.Step();
  EXPECT_EQ(sim.Count<PowRipple>(), 0);
}

TEST_F(EffectsTest, LifetimesOfTheTimedEffects) {
  eng::Create<Pow>(300, 300);
  EXPECT_EQ(FramesAlive<Pow>(sim), 10);
  eng::Create<PowAlert>(300, 300);
  EXPECT_EQ(FramesAlive<PowAlert>(sim), 15);
}

TEST_F(EffectsTest, PowShowsFromItsSecondFrameWithRingAndSparks) {
  Pow& pow = eng::Create<Pow>(300, 300);
  EXPECT_FALSE(pow.visible);
  // The sparks come out during creation, so they are counted before any step has run.
  EXPECT_EQ(Live(global.psBack), 6);  // the star sparks
  EXPECT_GE(pow.angle, -90);
  EXPECT_LE(pow.angle, -45);
  sim.Step();
  EXPECT_TRUE(pow.visible);
  EXPECT_EQ(sim.Count<PowRipple>(), 1);
}

TEST_F(EffectsTest, HitMarksTakeTurnsAndPigMarksAlternate) {
  std::vector<int> usual, pigMarks;
  // The turn is shared between instances and taken at creation: the first mark gets 1, the next 2,
  // and the third wraps to 0.
  for (int i = 0; i < 3; ++i) usual.push_back(static_cast<int>(eng::Create<Pow>(0, 0).frame));
  EXPECT_EQ(usual, (std::vector<int>{1, 2, 0}));
  eng::Create<Player>(640, 400);
  for (int i = 0; i < 2; ++i) {
    Pow& pow = eng::Create<Pow>(600, 300);
    // The flag is set after creation, so the pig's mark can be read only after a step. Which of 3
    // and 4 comes first is left open.
    pow.pig = true;
    sim.Step();
    pigMarks.push_back(static_cast<int>(pow.frame));
  }
  EXPECT_NE(pigMarks[0], pigMarks[1]);
  for (int mark : pigMarks) EXPECT_TRUE(mark == 3 || mark == 4);
}

TEST_F(EffectsTest, PigRingOnlyWhileThePigLives) {
  Player& pig = eng::Create<Player>(640, 400);
  for (bool dead : {false, true}) {
    pig.dead = dead;
    Pow& pow = eng::Create<Pow>(600, 300);
    pow.pig = true;
    sim.Step();
    PowRipple* ring = nullptr;
    // This keeps the last ring visited, so it finds the right one only if the earlier ring is
    // already gone.
    eng::ForEach<PowRipple>([&](PowRipple& r) { ring = &r; });
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->frame, dead ? 0 : 1) << "dead " << dead;
    // Twenty steps outlast both the ten frames of the mark and the eight of its ring, which
    // empties the world for the second pass.
    sim.Step(20);
  }
}

TEST_F(EffectsTest, MarkerDriftsAwayFromThePig) {
  eng::Create<Player>(640, 400);
  // The checks are bounds and not exact positions, so the drift is tried on twenty pairs.
  for (int i = 0; i < 20; ++i) {
    Pow& left = eng::Create<Pow>(600, 300);
    Pow& right = eng::Create<Pow>(680, 300);
    sim.Step();
    EXPECT_LE(left.x, 600);
    EXPECT_GE(right.x, 680);
    EXPECT_NEAR(left.y, 300, 8);
  }
}

TEST_F(EffectsTest, PowShownDuringAPauseStaysHidden) {
  Pow& pow = eng::Create<Pow>(300, 300);
  // The pause covers just the step in which the mark would have appeared. That step still uses up
  // life, which leaves 9 of the 10 frames.
  global.pause = true;
  sim.Step();
  global.pause = false;
  EXPECT_FALSE(pow.visible);
  EXPECT_EQ(sim.Count<PowRipple>(), 0);
  EXPECT_EQ(FramesAlive<Pow>(sim), 9);
}

// The puffs field is the greatest number expected alive at the same time.
struct BoomCase {
  int generations, children, puffs;
};

TEST_F(EffectsTest, BoomTreeHasItsPuffs) {
  // Two generations of two children give 1 + 2 + 4 = 7 puffs. With zero generations the first puff
  // stays alone, whatever the number of children.
  const BoomCase cases[] = {{1, 0, 1}, {1, 4, 5}, {2, 2, 1 + 2 + 4}, {0, 5, 1}};
  for (const BoomCase& c : cases) {
    MakeBoom(640, 300, c.generations, c.children);
    int most = 0;
    for (int i = 0; i < 20; ++i) {
      sim.Step();
      // Puffs may appear in different frames, so the peak is kept. It equals the whole tree only
      // if the first puff is still alive when the last one appears.
      most = std::max(most, sim.Count<Boom>());
    }
    EXPECT_EQ(most, c.puffs) << c.generations << " generations, " << c.children << " children";
    // This wait also clears the remaining puffs, which would otherwise be counted in the next
    // case.
    EXPECT_LT(FramesAlive<Boom>(sim), 400);
  }
}

TEST_F(EffectsTest, BoomPuffShowsShakesThePigAndTurnsToSmoke) {
  Player& pig = eng::Create<Player>(640, 400);
  Boom& boom = eng::Create<Boom>(640, 300);
  // Set before the first step so that no children join in, and the count in the loop below stands
  // for this puff alone.
  boom.maxChildren = 0;
  EXPECT_FALSE(boom.visible);
  EXPECT_DOUBLE_EQ(boom.minRadius, 64);
  sim.Step();
  EXPECT_TRUE(boom.visible);
  EXPECT_EQ(pig.shake, 30);
  bool sawSmoke = false;
  double lastY = boom.y;
  for (int i = 0; i < 200 && sim.Count<Boom>() > 0; ++i) {
    EXPECT_TRUE(boom.remove || boom.frame < 3) << "fire loop while growing";
    if (boom.smokeIt && boom.frame >= 3) sawSmoke = true;
    // The height is copied before each step because the puff can't be read once a step has removed
    // it.
    lastY = boom.y;
    sim.Step();
  }
  EXPECT_TRUE(sawSmoke);
  EXPECT_LT(lastY, 300);  // smoke rises
  EXPECT_EQ(sim.Count<Boom>(), 0);
}

// Makes a ring in its own frame step and sets its scale there, as a hit on the pig does.
struct RingMaker : eng::Instance {
  void OnFrame() override {
    PowRipple& ring = eng::Create<PowRipple>(400, 300);
    // The scale is set after Create has returned, so a ring that fixed its drawn size during
    // creation would fail the test.
    ring.scale = 0.2;
    Destroy();
  }
};

TEST_F(EffectsTest, RippleIsDrawnAtTheScaleItsCreatorSet) {
  eng::Create<RingMaker>(0, 0);
  sim.Step();
  const eng::SpriteId ring = sim.world().sprites().Find("pow_ripple");
  ASSERT_NE(ring, eng::kNoSprite);
  int drawn = 0;
  for (const eng::DrawCall& call : sim.draws()) {
    if (call.type != eng::DrawCall::Type::Sprite || call.sprite.sprite != ring) continue;
    ++drawn;
    EXPECT_FLOAT_EQ(call.sprite.xscale, 0.2f);
    EXPECT_FLOAT_EQ(call.sprite.yscale, 0.2f);
  }
  EXPECT_EQ(drawn, 1);
}

// Steps until the piece is gone: the highest y it reached, its last y and speed, the frames.
struct Flight {
  double highest, lastY, lastSpeed;
  int frames;
};
Flight Fly(sim::Sim& s, WolfParts& part) {
  // The highest place starts at the piece's own y and is lowered by std::min, since y grows
  // downward.
  Flight f{part.y, part.y, part.vSpeed, 0};
  const eng::Ref<WolfParts> ref(part);
  // The reference gives null once the piece is gone, which ends the loop with the values copied
  // before the last step.
  while (WolfParts* p = ref.get()) {
    f.highest = std::min(f.highest, p->y), f.lastY = p->y, f.lastSpeed = p->vSpeed;
    // Giving up leaves 2001 in the count, which the caller's check for at most 2000 reports.
    if (++f.frames > 2000) break;
    s.Step();
  }
  return f;
}

TEST_F(EffectsTest, WolfPartsEndOnlyBelowTheSceneBottom) {
  struct Case {
    const char* name;
    double hSpeed, vSpeed, grav;
  };
  // Up out of the view and back, far out to the sides, straight down.
  const Case cases[] = {{"up and back", 1, -40, 0.5}, {"sideways", 30, -16, 0.5}, {"down", 0, 5, 0}};
  const double bottom = sim.world().SceneHeight();
  for (const Case& c : cases) {
    WolfParts& part = eng::Create<WolfParts>(640, 360);
    part.hSpeed = c.hSpeed, part.vSpeed = c.vSpeed, part.grav = c.grav;
    const Flight f = Fly(sim, part);
    EXPECT_LE(f.frames, 2000) << c.name;
    // Still there at its last place above the bottom; its next step took it below.
    EXPECT_LE(f.lastY, bottom) << c.name;
    EXPECT_GT(f.lastY + f.lastSpeed, bottom) << c.name;
    // At -40 with a gravity of 0.5 the piece climbs about 1600 px from y 360, far above the view.
    if (c.vSpeed < -20) {
      EXPECT_LT(f.highest, 0) << c.name;  // it lived on above the view
    }
  }
  WolfParts& spinner = eng::Create<WolfParts>(640, 360);
  sim.Step(2);
  EXPECT_DOUBLE_EQ(spinner.angle, 20);
  EXPECT_DOUBLE_EQ(spinner.x, 642);
  // The two moves are 16 and 15.5 px up, with gravity taking half a pixel between them.
  EXPECT_DOUBLE_EQ(spinner.y, 360 - 16 - 15.5);
}

}  // namespace
