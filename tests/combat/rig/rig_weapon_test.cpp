// Weapons in the hands: the attack chain's frames, the hitbox it makes, and what clears it.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/rig/limbs.h"
#include "combat/rig/poses.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// Holds a wolf still in a fixed pose, so that the frame counts in the tests come from the weapon's
// attack chain and not from walking or from where the arms happened to be.
class WeaponTest : public RigFight {
 public:
  // A wolf of the kind that stands far from the pig with its hands held at 90 degrees.
  BodyCore& Standing(const std::string& kind) {
    BodyCore& body = Rig(kind, Pig().x - 700);
    body.routine = RigRoutine::None;
    body.hSpeed = 0;
    Landed(body);
    // The time a move takes can depend on how far the limbs have to turn, so each one starts from
    // the same angle, at rest.
    for (Limb& l : Hands(body).limb) {
      l.angle = 90;
      l.spd = 0;
      l.dist = 0;
    }
    Hands(body).cycle = false;
    Hands(body).wiggle = false;
    return body;
  }
  // Frames stepped until `done`, or -1.
  template <class F>
  int Frames(F&& done, int limit = 200) {
    // Steps first and asks afterwards, so a condition that already holds gives 1, not 0. A result
    // of 8 means it held after the eighth step.
    for (int n = 1; n <= limit; ++n) {
      sim->Step();
      if (done()) return n;
    }
    return -1;
  }
};

// Counted from the call to RigWindup, the hitbox comes out on frame 8 + 15 = 23 and the swing ends
// on frame 8 + 24 = 32, when the hitbox goes and the wolf thinks again.
TEST_F(WeaponTest, ABatonWindsUpIn8FramesAndSwingsIn24WithAHitboxFromThe15th) {
  BodyCore& body = Standing("policeWolf");
  RigWeapon& baton = *Front(body);
  RigWindup(body);
  body.act = act::kAttack;
  EXPECT_EQ(Frames([&] { return body.lastMove == handmove::kWindup; }), 8);
  EXPECT_FALSE(baton.hitbox);
  const int hitboxAt = Frames([&] { return static_cast<bool>(baton.hitbox); });
  EXPECT_EQ(hitboxAt, 15);
  // The hitbox sits 96 px out along the weapon's tilt.
  const WeaponHitbox& box = *baton.hitbox.get();
  EXPECT_NEAR(eng::PointDistance(baton.x, baton.y, box.x, box.y), 96, 1e-6);
  // The tilt may be negative, so it is brought into the range from 0 to 360 before the comparison:
  // -30 becomes 330.
  EXPECT_NEAR(eng::PointDirection(baton.x, baton.y, box.x, box.y), std::fmod(baton.angle + 360, 360), 1e-6);
  EXPECT_EQ(box.owner.get(), &body);
  EXPECT_EQ(Frames([&] { return body.lastMove == handmove::kAttack; }), 24 - 15);
  EXPECT_FALSE(baton.hitbox);
  EXPECT_EQ(body.act, act::kThink);
}

TEST_F(WeaponTest, AHitMidSwingRemovesTheHitboxAndThePendingTimer) {
  // The hitbox appears on frame 15 of the swing. At 3 its timer is still pending, and at 17 the
  // hitbox is already out, so both halves of the clean-up are tested.
  for (int framesIntoSwing : {3, 17}) {
    SCOPED_TRACE(framesIntoSwing);
    Start(kModeClassic);
    BodyCore& body = Standing("policeWolf");
    RigWeapon& baton = *Front(body);
    RigWindup(body);
    Frames([&] { return body.lastMove == handmove::kWindup; });
    sim->Step(framesIntoSwing);
    EXPECT_EQ(static_cast<bool>(baton.hitbox), framesIntoSwing >= 15);
    Blow blow;
    blow.x = body.x + 30;
    blow.y = body.y;
    blow.code = pose::kJab;
    blow.dir = -1;
    EnemyTakesCoreHit(body, blow);
    EXPECT_FALSE(baton.hitbox);
    // A timer at -1 is stopped.
    EXPECT_EQ(baton.timer[RigWeapon::kTimerHitbox], -1);
    EXPECT_FALSE(Hands(body).target);
    EXPECT_EQ(Hands(body).mid, handmove::kNone);
    // From frame 3 this runs on to frame 23, past the 15th, so a timer left running would have
    // made its hitbox by now.
    sim->Step(20);
    EXPECT_FALSE(baton.hitbox);
  }
}

TEST_F(WeaponTest, TheFootballAndTheDefaultAxesNeverMakeAHitboxBySwinging) {
  for (const char* kind : {"footballWolf", "basicRig"}) {
    SCOPED_TRACE(kind);
    Start(kModeClassic);
    BodyCore& body = Standing(kind);
    sim->Step();  // a made weapon sets itself up on its own timer
    RigWindup(body);
    body.act = act::kAttack;
    ASSERT_GT(Frames([&] { return body.lastMove == handmove::kAttack; }), 0);
    EXPECT_EQ(sim->world().Count<WeaponHitbox>(), 0);
  }
}

// The attack is started directly, without a windup, from limbs already turned to 280.
TEST_F(WeaponTest, TheFootballsSwingEndsAfterFourFrames) {
  BodyCore& body = Standing("footballWolf");
  for (Limb& l : Hands(body).limb) l.angle = 280;
  RigAttack(body);
  EXPECT_EQ(Frames([&] { return body.lastMove == handmove::kAttack; }), 4);
}

TEST_F(WeaponTest, TheChainsawsChargeMakesAHitboxWithoutASwing) {
  ToughPig();
  BodyCore& body = Rig("chainsawWolf", Pig().x - 700);
  ASSERT_GE(StepUntil([&] { return body.act == act::kReady; }, 400), 0);
  // It stops on the frame after it came within 450, having walked one more step.
  EXPECT_LT(Pig().x - body.x, 450);
  // With a walking speed of 3 and no bonus, the gap must lie from 444 up to, but not including,
  // 450.
  EXPECT_GE(Pig().x - body.x, 450 - 2 * body.walkSpeed);
  EXPECT_EQ(Frames([&] { return body.act == act::kCharge; }), 30);
  EXPECT_FALSE(Front(body)->hitbox);
  // The hitbox comes one frame after the charge begins, not together with it.
  sim->Step();
  ASSERT_TRUE(Front(body)->hitbox);
  EXPECT_EQ(body.attackCount, 1);
}

TEST_F(WeaponTest, AHitboxWhoseOwnerFliesPassesThroughThePig) {
  BodyCore& body = Standing("policeWolf");
  // The hitbox is put right on the pig although its owner stands 700 away, so only the owner's
  // state decides whether it hurts.
  const eng::Ref<WeaponHitbox> box = body.MakeWeaponHitbox(Pig().x, Pig().y);
  RigKnockback(body, 0, -8);
  const double hp = Pig().hp;
  sim->Step(5);
  EXPECT_TRUE(body.kb);
  EXPECT_DOUBLE_EQ(Pig().hp, hp);
  EXPECT_TRUE(box);
  ASSERT_GE(StepUntil([&] { return !body.kb; }, 100), 0);
  // Once the wolf is down, the same hitbox hurts the pig on the next frame and is used up by it.
  sim->Step();
  EXPECT_LT(Pig().hp, hp);
  EXPECT_FALSE(box);
}

}  // namespace
