// The rig pig: dressed by its kind a frame late, walking with 0.5 a frame of acceleration,
// skid dust, its jump from the ground, its own swings harmless to it, and the room's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/pig/player_rig.h"
#include "combat/rig/acts.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/enemy_strike.h"
#include "core/globals.h"
#include "pig_fight.h"

namespace {

class RigPig : public pigtest::PigFight {
 public:
  // A rig pig standing on its ground line, the sprite pig left out of the keys.
  PlayerRig& Standing(double dx = 200) {
    Pig().controllable = false;
    PlayerRig& rig = eng::Create<PlayerRig>(Pig().x + dx, global.groundPos + 24);
    sim->Step(3);
    return rig;
  }
  // Steps holding the key; the horizontal speed after each frame.
  std::vector<double> Hold(PlayerRig& rig, int key, int frames) {
    std::vector<double> speeds;
    sim->Press(key);
    for (int i = 0; i < frames; ++i) {
      sim->Step();
      speeds.push_back(rig.hSpeed);
    }
    sim->Release(key);
    return speeds;
  }
};

TEST_F(RigPig, ItIsDressedAsALadyWolfAFrameAfterItIsMade) {
  Pig().controllable = false;
  PlayerRig& rig = eng::Create<PlayerRig>(Pig().x + 200, global.groundPos + 24);
  EXPECT_FALSE(rig.setup);
  EXPECT_EQ(rig.hp, 100);
  sim->Step(2);
  EXPECT_TRUE(rig.setup);
  EXPECT_EQ(rig.shirt, 7);
  EXPECT_EQ(rig.pants, 5);
  EXPECT_EQ(rig.rig.head->hat, 9);
  EXPECT_NE(rig.rig.hands->weapon2.get(), nullptr) << "the purse";
  EXPECT_GT(rig.moveSpeed, 7.8);
}

TEST_F(RigPig, HeldItGainsHalfAPixelAFrameUpToItsTopSpeed) {
  struct Case {
    double moveSpeed, top;
  };
  for (const Case& c : {Case{8, 7.5}, Case{8.1, 8}, Case{7.9, 7.5}}) {
    SCOPED_TRACE(c.moveSpeed);
    PlayerRig& rig = Standing();
    rig.moveSpeed = c.moveSpeed;
    const std::vector<double> right = Hold(rig, pigtest::Right, 30);
    EXPECT_DOUBLE_EQ(right[0], 0.5);
    EXPECT_DOUBLE_EQ(right[1], 1.0);
    EXPECT_DOUBLE_EQ(right.back(), c.top);
    EXPECT_EQ(rig.dir, 1);
    // Let go, it slows by 0.5 a frame and stands idle.
    sim->Step(30);
    EXPECT_EQ(rig.hSpeed, 0);
    EXPECT_EQ(rig.act, act::kIdle);
    rig.Destroy();
    sim->Step();
  }
}

TEST_F(RigPig, TurningOutOfARunSkidsAndLandingRaisesDust) {
  PlayerRig& rig = Standing();
  Hold(rig, pigtest::Right, 10);
  sim->Press(pigtest::Left);
  sim->Step();
  EXPECT_EQ(rig.dir, -1);
  EXPECT_GE(rig.dust, 28);
  sim->Release(pigtest::Left);
  sim->Step(40);
  EXPECT_EQ(rig.dust, 0);
  Tap(pigtest::Up);
  ASSERT_FALSE(rig.onGround);
  for (int i = 0; i < 60 && !rig.onGround; ++i) sim->Step();
  ASSERT_TRUE(rig.onGround);
  EXPECT_GE(rig.dust, 9) << "landing makes ten frames of it";
}

TEST_F(RigPig, ItJumpsAtMinusEightOnlyFromTheGround) {
  PlayerRig& rig = Standing();
  const double ground = rig.y;
  Tap(pigtest::Up);
  EXPECT_NEAR(rig.vSpeed, -8 + 0.4, 1e-9) << "-8, then a frame of gravity";
  sim->Step(5);
  const double vSpeed = rig.vSpeed;
  Tap(pigtest::Up);
  EXPECT_NEAR(rig.vSpeed, vSpeed + 0.4, 1e-9) << "no second jump in the air";
  double top = ground;
  for (int i = 0; i < 60 && !rig.onGround; ++i) {
    sim->Step();
    top = std::min(top, rig.y);
  }
  EXPECT_TRUE(rig.onGround);
  EXPECT_EQ(rig.y, ground);
  EXPECT_NEAR(ground - top, 4 + 8 * 8 / (2 * 0.4), 8) << "about 84 px high";
}

TEST_F(RigPig, ItsOwnSwingNeverHurtsItButAWolfsBiteDoes) {
  PlayerRig& rig = Standing();
  const eng::Ref<WeaponHitbox> own(rig.MakeWeaponHitbox(rig.x, rig.y));
  sim->Step();
  EXPECT_EQ(rig.hp, 100);
  ASSERT_NE(own.get(), nullptr) << "left for others to meet";
  own->Destroy();
  eng::Create<EnemyStrike>(rig.x, rig.y);
  sim->Step();
  EXPECT_EQ(rig.hp, 99);
}

TEST_F(RigPig, PastARoomEdgeItTurnsBack) {
  PlayerRig& rig = Standing();
  rig.x = eng::TheWorld().SceneWidth() + 4;
  rig.dir = 1;
  sim->Step();
  EXPECT_EQ(rig.dir, -1);
  rig.x = -4;
  sim->Step();
  EXPECT_EQ(rig.dir, 1);
}

// One played from another machine stands still however this keyboard's keys are held.
TEST_F(RigPig, OneNobodyHereSteersIgnoresTheKeys) {
  PlayerRig& rig = Standing();
  rig.controllable = false;
  const double x = rig.x;
  for (int key : {pigtest::Right, pigtest::Left}) {
    SCOPED_TRACE(key);
    Hold(rig, key, 10);
    EXPECT_EQ(rig.act, act::kIdle);
    EXPECT_EQ(rig.x, x);
  }
}

}  // namespace
