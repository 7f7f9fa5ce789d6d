/*
 * Boots a fight, steps it and reads the sprite calls of the last drawn frame to check the pig's
 * sheet, frame, tint and facing. PigDraw finds the pig by comparing each call with the skin ids it
 * carries, so a check made before the next Step still sees the old picture.
 */
#include <gtest/gtest.h>

#include "combat/pig/pig_health.h"
#include "combat/pig/poses.h"
#include "core/startup/config.h"
#include "pig_fight.h"

namespace {

using pigtest::PigFight;

// The pig's own picture in the last drawn frame.
eng::SpriteDraw PigDraw(PigFight& fight, const Player& pig) {
  for (const eng::DrawCall& call : fight.sim->draws()) {
    if (call.type != eng::DrawCall::Type::Sprite) continue;
    const eng::SpriteId s = call.sprite.sprite;
    if (s == pig.skinMain || s == pig.skinIdleStand || s == pig.skinIdleDuck || s == pig.skinDead || s == pig.skinTaunt) {
      return call.sprite;
    }
  }
  // Marks the test failed but returns an empty draw, so the caller's loop goes on instead of
  // crashing.
  ADD_FAILURE() << "the pig was not drawn";
  return {};
}

bool Tinted(const eng::SpriteDraw& d) { return d.blend.r == 211 && d.blend.g == 95 && d.blend.b == 95; }

TEST_F(PigFight, AHitFlashesThePigEveryEightDrawnFramesUntilItIsSafeNoMore) {
  Player& pig = Pig();
  // The pig stands in as its own hitter, so no wolf is needed.
  PlayerTakesHit(pig, pig);
  std::vector<bool> tints;
  for (int i = 0; i < 26; ++i) {
    sim->Step();
    tints.push_back(Tinted(PigDraw(*this, pig)));
  }
  // i / 8 gives 0, 1, 2 for frames 0-7, 8-15, 16-23: tinted, plain, tinted.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(tints[i], (i / 8) % 2 == 0) << "drawn frame " << i;
  EXPECT_FALSE(tints[25]) << "no tint once it can be hurt again";
}

TEST_F(PigFight, EachPoseDrawsFromItsSheet) {
  Player& pig = Pig();
  EXPECT_EQ(pig.Pose(), pose::kStand);
  sim->Step();
  const eng::SpriteDraw standing = PigDraw(*this, pig);
  EXPECT_EQ(standing.sprite, pig.skinIdleStand);
  const double idle = pig.fakeImageIndex;
  sim->Step(10);
  // Ten frames at 0.06 make 0.6.
  EXPECT_NEAR(pig.fakeImageIndex - idle, 0.6, 1e-9) << "the idle loop advances 0.06 a frame";

  Tap(eng::key::Left);
  EXPECT_EQ(PigDraw(*this, pig).sprite, pig.skinMain);
  EXPECT_EQ(PigDraw(*this, pig).frame, pose::kJab);
  EXPECT_EQ(PigDraw(*this, pig).xscale, -1) << "facing left";

  // Sixteen quiet frames outlast the 15-frame stance reset, so the duck strike has given way to
  // the resting duck.
  TapThenWait(eng::key::Down, 16);
  EXPECT_EQ(pig.Pose(), pose::kDuck);
  EXPECT_EQ(PigDraw(*this, pig).sprite, pig.skinIdleDuck);

  PlayerDies(pig);
  sim->Step();
  EXPECT_EQ(PigDraw(*this, pig).sprite, pig.skinDead);
  const double dead = pig.fakeImageIndex;
  sim->Step(10);
  EXPECT_NEAR(pig.fakeImageIndex - dead, 0.5, 1e-9) << "the dead sheet advances 0.05 a frame";
}

TEST_F(PigFight, HoldingTheFacingSideLongerThanThirtyFramesAndLettingGoTaunts) {
  Player& pig = Pig();
  // Facing left: hold left (a strike), wait out the stance reset, let go.
  for (int held : {20, 40}) {
    // SetUp destroys the world that the outer pig lives in, so the pig must be fetched again.
    SetUp();
    Player& p = Pig();
    sim->Press(eng::key::Left);
    sim->Step(held);
    sim->Release(eng::key::Left);
    sim->Step(2);
    EXPECT_EQ(p.taunt, held > 30) << "held " << held;
    if (p.taunt) {
      EXPECT_EQ(PigDraw(*this, p).sprite, p.skinTaunt);
      sim->Step(120);
      EXPECT_FALSE(p.taunt) << "the taunt plays out";
      EXPECT_EQ(PigDraw(*this, p).sprite, p.skinIdleStand);
    }
  }
  (void)pig;
}

}  // namespace

namespace {

TEST_F(PigFight, SpaceTauntsOnlyInDeveloperBuilds) {
  for (bool dev : {false, true}) {
    SetUp();
    // Set between boot and tap, so the tap's frame already sees it.
    ConfigInstance()->dev = dev;
    Tap(eng::key::Space);
    EXPECT_EQ(Pig().taunt, dev) << (dev ? "developer build" : "player build");
  }
}

}  // namespace
