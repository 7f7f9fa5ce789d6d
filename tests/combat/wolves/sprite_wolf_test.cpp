// Sprite wolves through a running fight: walking, the throw, running, bites, flight and fall.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/items/item.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/poses.h"
#include "core/helpers/sprite_lookup.h"
#include "wolf_fight.h"

namespace wolftest {
namespace {

using SpriteWolfTest = WolfFight;

// Follows one wolf through its whole attack: it walks at 3 px a frame, stops to throw within 344
// px, waits for the axe, runs at 7 and bites from 96 px. Each stage starts from the state the one
// before it left.
TEST_F(SpriteWolfTest, AxeThrowerWalksThrowsWaitsForItsAxeThenRunsAndBites) {
  ToughPig();
  EnemyWolf& wolf = Walker(Pig().x - 600);
  sim->Step();
  const double before = wolf.x;
  sim->Step();
  EXPECT_DOUBLE_EQ(wolf.x - before, 3);  // walking
  ASSERT_GE(StepUntil([&] { return wolf.throwing; }), 0);
  EXPECT_LE(wolf.distToPlayer, 344);
  // At 3 px a frame from 600 px away, the distance goes from 345 to 342, so the throw starts just
  // inside 344.
  EXPECT_GT(wolf.distToPlayer, 340);
  const double throwX = wolf.x;
  const int throwFrames = StepUntil([&] { return wolf.ax.get() != nullptr; });
  EXPECT_NEAR(throwFrames, 20, 2);
  EXPECT_DOUBLE_EQ(wolf.x, throwX);  // it stands while it throws
  ProjectileAxe& axe = *wolf.ax.get();
  EXPECT_TRUE(axe.enemyThrow);
  EXPECT_DOUBLE_EQ(axe.speed, 7);
  EXPECT_DOUBLE_EQ(axe.direction, 0);
  // It waits until the axe has passed the pig or is gone.
  const int waited = StepUntil([&] { return wolf.running; });
  ASSERT_GE(waited, 0);
  // Asked for again through the wolf, since the axe may be gone and the earlier reference with it.
  const ProjectileAxe* still = wolf.ax.get();
  EXPECT_TRUE(still == nullptr || still->x > Pig().x);
  const double runFrom = wolf.x;
  sim->Step();
  EXPECT_DOUBLE_EQ(wolf.x - runFrom, 7);
  ASSERT_GE(StepUntil([&] { return wolf.attack; }), 0);
  EXPECT_LE(wolf.distToPlayer, 96);
  // The pig steps out of reach: the wolf bites on in place, and its bites stay to be seen.
  Pig().x += 400;
  // Ids grow as things are made, so a higher one marks a strike made after this point.
  const int newest = NewestId();
  ASSERT_GE(StepUntil([&] { return sim->Count<EnemyStrike>() > 0; }), 0);
  sim->world().ForEach<EnemyStrike>([&](EnemyStrike& bite) {
    if (bite.Id() <= newest) return;
    EXPECT_DOUBLE_EQ(bite.x, wolf.x + 54);
    EXPECT_GE(bite.y, wolf.y);
    EXPECT_LT(bite.y, wolf.y + 24);
    EXPECT_EQ(bite.owner.get(), &wolf);
  });
}

TEST_F(SpriteWolfTest, AChargerNeverThrowsAndAWolfSpawnedInRangeThrowsAtOnce) {
  ToughPig();
  // At 300 px both wolves stand within throwing range, so distance cannot be what keeps the
  // charger from throwing.
  EnemyWolf& charger = Charger(Pig().x - 300);
  EnemyWolf& near = Basic(Pig().x + 300);
  sim->Step(2);
  EXPECT_TRUE(near.throwing);
  sim->Step(120);
  EXPECT_TRUE(charger.attack);
  EXPECT_FALSE(charger.ax.get());
  EXPECT_FALSE(charger.throwing);
}

TEST_F(SpriteWolfTest, BitesComeAbout31FramesApartAnd51WithThePigDead) {
  for (const bool pigDead : {false, true}) {
    Start(kModeClassic);
    ToughPig();
    EnemyWolf& wolf = Charger(Pig().x - 90);
    ASSERT_GE(StepUntil([&] { return wolf.attack; }), 0);
    Pig().dead = pigDead;
    Pig().x += 400;  // out of reach, so the bites live their two frames
    const std::vector<int> at = BiteFrames(200);
    // Three bites give two gaps to measure. Even with the pig dead that takes 2 x 51 = 102 frames,
    // well within the 200 watched.
    ASSERT_GE(at.size(), 3u) << "pig dead " << pigDead;
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], pigDead ? 51 : 31, 1);
  }
}

TEST_F(SpriteWolfTest, AWolfMadeOnAStandingPlainWolfSwaysSixtyFramesThenThirtyMore) {
  EnemyWolf& first = Basic(100);
  // Keeps the first wolf in place, so the second still overlaps it when its wait runs out.
  first.hit = true;  // it stands in its hit pose
  EnemyWolf& second = Basic(100);
  EXPECT_EQ(second.waiting, 60);
  sim->Step(30);
  // Frame 9 is the swaying pose, also seen after a landing. The frame may hold a fraction, so it
  // is cut to a whole number.
  EXPECT_EQ(static_cast<int>(second.frame), 9);
  EXPECT_DOUBLE_EQ(second.x, 100);
  sim->Step(30);
  // Still on the first, and far from the pig.
  EXPECT_EQ(second.waiting, 30);
  // With the first wolf moved off, the next end of the wait lets the second one walk.
  first.x += 200;
  sim->Step(31);
  EXPECT_EQ(second.waiting, 0);
  sim->Step();
  EXPECT_GT(second.x, 100);
}

TEST_F(SpriteWolfTest, AFlungWolfStopsAtEitherWallAndDropsStraightDown) {
  for (const int side : {-1, 1}) {
    Start(kModeClassic);
    const double width = sim->world().SceneWidth();
    // 40 px from the wall at a speed of 16, so that a single step is enough to be stopped.
    EnemyWolf& wolf = Basic(side == 1 ? width - 40 : 40);
    wolf.knockBack = true;
    wolf.vSpeed = 8;
    wolf.kbSpeed = 16 * side;
    wolf.kbAngle = 5;
    sim->Step();
    EXPECT_DOUBLE_EQ(wolf.kbSpeed, 0) << side;
    EXPECT_DOUBLE_EQ(wolf.kbAngle, 0);
    const double wallX = wolf.x;
    StepUntil([&] { return !wolf.knockBack; });
    // Both kbSpeed and kbAngle were cleared at the wall, so the rest of the flight is purely
    // vertical.
    EXPECT_DOUBLE_EQ(wolf.x, wallX);
    EXPECT_TRUE(sim->sounds().size() > 0);
  }
}

TEST_F(SpriteWolfTest, ALandingWolfSwaysTenFramesThenActsAgain) {
  ToughPig();
  EnemyWolf& wolf = Charger(Pig().x - 400);
  sim->Step();
  wolf.knockBack = true;
  wolf.vSpeed = 6;
  wolf.kbSpeed = -2;
  ASSERT_GT(StepUntil([&] { return !wolf.knockBack; }), 0);
  EXPECT_DOUBLE_EQ(wolf.y, wolf.gY);
  // The wait begins on landing: the wolf holds its place for ten frames and is moving again within
  // two more.
  EXPECT_EQ(wolf.waiting, 10);
  EXPECT_TRUE(wolf.running);
  const double landedX = wolf.x;
  sim->Step(10);
  EXPECT_DOUBLE_EQ(wolf.x, landedX);
  EXPECT_EQ(static_cast<int>(wolf.frame), 9);
  sim->Step(2);
  EXPECT_GT(wolf.x, landedX);  // running at the pig again
}

TEST_F(SpriteWolfTest, AWolfKilledInFlightNeverLandsAndFallsOutOfTheRoom) {
  EnemyWolf& wolf = Basic(300);
  sim->Step();
  wolf.knockBack = true;
  wolf.vSpeed = 8;
  wolf.kbSpeed = 2;
  sim->Step(3);
  // One hp left, so the jab kills it while it is still in the air.
  wolf.hp = 1;
  Blow blow;
  blow.x = wolf.x;
  blow.y = wolf.y;
  blow.code = pose::kJab;
  EnemyTakesHit(wolf, blow);
  ASSERT_TRUE(wolf.dead);
  EXPECT_TRUE(wolf.knockBack);
  const eng::Ref<EnemyWolf> ref(wolf);
  bool landed = false, leaves = false;
  for (int n = 0; n < 200 && ref.get(); ++n) {
    sim->Step();
    // The step can remove the wolf, and its fields must not be read after that.
    if (!ref.get()) break;
    // Remembered over all frames, as a landing in the middle of the fall would otherwise go
    // unseen.
    landed = landed || !wolf.knockBack;
    leaves = wolf.leaves;
  }
  EXPECT_FALSE(ref.get());
  EXPECT_FALSE(landed);
  EXPECT_TRUE(leaves);
}

TEST_F(SpriteWolfTest, WithNoPigAWolfStandsButStillFliesLandsFallsAndIsRemoved) {
  Pig().Destroy();
  // Lets the pig's removal take effect before the wolves are made.
  sim->Step();
  EnemyWolf& standing = Walker(200);
  EnemyWolf& flung = Basic(600);
  EnemyWolf& dead = Basic(900);
  EnemyWolfPogo& pogo = Pogo(400);
  flung.knockBack = true;
  flung.vSpeed = 6;
  dead.dead = true;
  dead.vSpeed = 4;
  const eng::Ref<EnemyWolf> deadRef(dead);
  sim->Step(60);
  EXPECT_DOUBLE_EQ(standing.x, 200);
  EXPECT_FALSE(standing.throwing);
  // With no pig to measure from, the pogo wolf stays at the x asked for instead of entering 632 px
  // away.
  EXPECT_DOUBLE_EQ(pogo.x, 400);
  EXPECT_FALSE(flung.knockBack);
  EXPECT_DOUBLE_EQ(flung.y, flung.gY);
  // A pogo wolf's box counts as an EnemyStrike too, so the boxes are taken off to leave the real
  // bites.
  EXPECT_EQ(sim->Count<EnemyStrike>() - sim->Count<PogoBox>(), 0);
  sim->Step(100);
  EXPECT_FALSE(deadRef.get());
}

// The dance stops the wolf's own actions but not its reaction to a hit, so both are tried on the
// same wolf.
TEST_F(SpriteWolfTest, ADancingWolfNeitherMovesNorBitesButABlowStillFlingsIt) {
  ToughPig();
  EnemyWolf& wolf = Charger(Pig().x - 200);
  sim->Step();
  wolf.dance = true;
  const double x = wolf.x;
  const int newest = NewestId();
  sim->Step(60);
  EXPECT_DOUBLE_EQ(wolf.x, x);
  int bites = 0;
  sim->world().ForEach<EnemyStrike>([&](EnemyStrike& b) { bites += b.Id() > newest; });
  EXPECT_EQ(bites, 0);
  Blow blow;
  blow.x = wolf.x - 10;
  blow.y = wolf.y;
  blow.code = pose::kCombo3;
  EnemyTakesHit(wolf, blow);
  sim->Step();
  EXPECT_TRUE(wolf.knockBack);
  // y grows downward, so a smaller y than gY means it has left the ground.
  EXPECT_LT(wolf.y, wolf.gY);
}

TEST_F(SpriteWolfTest, AtTheFightsEndPlainWolvesShedTheirHatsAndDanceOthersOnlyShed) {
  EnemyWolf& walker = Walker(100);
  walker.hat = 4;
  EnemyWolf& dead = Basic(900);
  dead.dead = true;
  EnemyWolfPogo& riding = Pogo(0);
  EnemyWolfPogo& onFoot = Pogo(0);
  // Off its stick, a pogo wolf counts as a plain one and dances; the one still riding does not.
  onFoot.onStick = false;
  EnemyWolfRat& hugger = Hugger(-100);
  sim->Step();
  const double walkerX = walker.x;
  // No step follows before the checks, so all of this happens within the call itself.
  PlayerDies(Pig());
  EXPECT_EQ(walker.hat, -1);
  // The shed hat flies off as a ProjectileAxe, and only the walker wore one.
  EXPECT_EQ(sim->Count<ProjectileAxe>(), 1);
  EXPECT_EQ(walker.depth, -11);
  EXPECT_TRUE(walker.dance);
  // The walker stands left of the pig, so a step back makes its x smaller.
  EXPECT_GE(walkerX - walker.x, 6);  // a step back from the pig
  EXPECT_LE(walkerX - walker.x, 18);
  EXPECT_TRUE(onFoot.dance);
  EXPECT_FALSE(riding.dance);
  EXPECT_FALSE(hugger.dance);
  EXPECT_FALSE(dead.dance);
  // The revival ends it.
  PlayerRevive(Pig());
  EXPECT_FALSE(walker.dance);
  EXPECT_EQ(walker.sprite, SpriteIfAny("sprite_w_basic"));
}

}  // namespace
}  // namespace wolftest
