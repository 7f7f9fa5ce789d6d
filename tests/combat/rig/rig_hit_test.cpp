// Blows on rig wolves: the knock-back rows, armour, the stun length, the kill with its
// dropped weapon and bruised face, and the pig's strikes on the head and the body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/hits/strike_contacts.h"
#include "combat/hits/take_hit.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player_strike.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// Blows are tried on a wolf past its first landing with its routine off, so that its own walking
// and attacking cannot change the speeds and acts a blow leaves behind.
class RigHitTest : public RigFight {
 public:
  BodyCore& Standing(const std::string& kind, double dx = -300) {
    BodyCore& body = Rig(kind, Pig().x + dx);
    body.routine = RigRoutine::None;
    body.hSpeed = 0;
    Landed(body);
    return body;
  }
};

TEST_F(RigHitTest, EachCodeFlingsByItsRowOnBothSides) {
  // Low and high differ where the row has a random part, and are equal where it is fixed. Speeds
  // across and angles are given for a blow to the right and are mirrored by the side in the checks
  // below.
  struct Row {
    int code;
    double vLow, vHigh;    // vertical speed after the blow, upward negative
    double kbLow, kbHigh;  // speed across for a blow to the right
    double kbAngle;        // for a blow to the right
    int stun;
    bool flung;  // knockBack set, animation stopped
    int frame;   // -1: the frame it had
  };
  const std::vector<Row> rows{
      {strike::kFlyingItem, -8, -8, 4, 4, -10, 20, true, -1},
      {pose::kUppercut, -16, -16, 0.7, 0.7, -10, 30, true, -1},
      {pose::kCombo3, -9, -7, 2, 2, -10, 20, true, -1},
      {pose::kUpStrike, -14, -14, 2, 2, -10, 20, true, -1},
      {pose::kDoubleDuckStrike, -6, -6, 6, 8, -8, 20, true, -1},
      {pose::kTurnedFirst, -5, -5, 8, 8, 0, 20, true, 11},
      {pose::kTurnedThird, -4, -4, 8, 8, 0, 10, true, 11},
      {pose::kAirKick, -5, -5, 16, 16, 0, 40, true, 11},
      {strike::kMeleeWeapon, -5, -4, 2, 3, 0, 40, false, -1},
      {pose::kJab, -2, -2, 2, 2, 0, 10, false, -1},
  };
  for (int side : {1, -1}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "code " << row.code << " side " << side);
      BodyCore& body = Standing("ladyWolf");
      // Frame 2 is a marker: rows with -1 must leave it alone, and the others must replace it with
      // 11.
      body.frame = 2;
      EnemyTakesCoreHit(body, BlowOn(body, row.code, side));
      EXPECT_FALSE(body.dead);
      EXPECT_TRUE(body.kb);
      EXPECT_EQ(body.kbDir, side);
      EXPECT_GE(body.vSpeed, row.vLow - 1e-9);
      EXPECT_LE(body.vSpeed, row.vHigh + 1e-9);
      // The random part of the push across (code 29's) points right whatever the side.
      const double across = row.code == pose::kDoubleDuckStrike ? body.hSpeed - 6 * side + 6 : body.hSpeed * side;
      // For the double duck strike the fixed 6 px is taken off with its side and added back
      // unsigned. Thrown left with a random part of 1, the speed is -6 + 1 = -5, and -5 + 6 + 6 =
      // 7 lies between 6 and 8.
      EXPECT_GE(across, row.kbLow - 1e-9);
      EXPECT_LE(across, row.kbHigh + 1e-9);
      EXPECT_DOUBLE_EQ(body.kbAngle, row.kbAngle * side);
      EXPECT_EQ(body.stunTime, row.stun);
      EXPECT_EQ(body.knockBack, row.flung);
      EXPECT_DOUBLE_EQ(body.frame, row.frame == -1 ? 2 : row.frame);
      // The wolf is removed before the next row, so each blow lands on a fresh one with full hit
      // points and no stun left over.
      body.Destroy();
      sim->Step();
    }
  }
}

// The row's stun is multiplied by kbMod: 30 * 0.9 = 27, 10 * 0.9 = 9 and 40 * 1.3 = 52. Only 10 *
// 0.85 = 8.5 has a fraction, and it becomes 9.
TEST_F(RigHitTest, TheStunIsTheRowsTimesTheKindsWeightRoundedUp) {
  struct Case {
    double kbMod;
    int code, stun;
  };
  for (const Case& c : std::vector<Case>{{0.9, pose::kUppercut, 27}, {0.9, pose::kJab, 9}, {0.85, pose::kJab, 9},
                                         {1.3, pose::kAirKick, 52}}) {
    BodyCore& body = Standing("ladyWolf");
    body.kbMod = c.kbMod;
    EnemyTakesCoreHit(body, BlowOn(body, c.code, 1));
    EXPECT_EQ(body.stunTime, c.stun) << c.kbMod << " " << c.code;
    body.Destroy();
  }
}

TEST_F(RigHitTest, AFlownBodyLandsIntoItsStunAndThinksAfterIt) {
  BodyCore& body = Standing("ladyWolf");
  EnemyTakesCoreHit(body, BlowOn(body, pose::kCombo3, 1));
  ASSERT_GE(StepUntil([&] { return !body.kb; }, 200), 0);
  EXPECT_EQ(body.act, act::kStun);
  // The full 20 frames of the row are counted from the landing, so the time spent in the air takes
  // nothing off the stun.
  EXPECT_EQ(StepUntil([&] { return body.act != act::kStun; }, 100), 20);
}

TEST_F(RigHitTest, ArmourTakesTheBlowUntilItIsUsedUp) {
  BodyCore& body = Standing("policeWolf");
  body.shield = 3;
  const int splats = Splats();
  // The last argument marks a head hit, which takes two from the shield, 3 to 1. The hit points
  // stay at 6 and the hat stays on.
  EnemyTakesCoreHit(body, BlowOn(body, pose::kJab, 1), true);
  EXPECT_EQ(body.shield, 1);  // a head hit wears one more
  EXPECT_DOUBLE_EQ(body.hp, 6);
  EXPECT_FALSE(body.kbWithDamage);
  EXPECT_EQ(Head(body).hat, 7);
  EXPECT_EQ(Splats(), splats);
  // One point of shield is left, so this blow uses it up and still gets through at half: 4 / 2 =
  // 2, taking the hit points from 6 to 4. The hat goes with the shield.
  EnemyTakesCoreHit(body, BlowOn(body, strike::kMeleeWeapon, 1, 4));
  EXPECT_EQ(body.shield, 0);
  EXPECT_DOUBLE_EQ(body.hp, 4);  // the damage halved
  EXPECT_DOUBLE_EQ(body.kbMod, 1);
  EXPECT_EQ(Head(body).hat, -1);
  EXPECT_TRUE(body.kbWithDamage);
}

TEST_F(RigHitTest, AKillCountsDropsTheFrontWeaponAndShowsTheDeadFace) {
  ConfigInstance()->familySafe = false;
  BodyCore& body = Standing("policeWolf", -100);
  body.hp = 1;
  // The sprite is kept now because the kill empties the hand, and the dropped item is recognised
  // by it afterwards.
  const eng::SpriteId baton = Front(body)->sprite;
  const double kills = global.kills;
  EnemyTakesCoreHit(body, BlowOn(body, pose::kJab, 1));
  EXPECT_TRUE(body.dead);
  EXPECT_DOUBLE_EQ(global.kills, kills + 1);
  EXPECT_LT(body.vSpeed, 0);
  EXPECT_EQ(Front(body), nullptr);
  PogoStick* dropped = sim->First<PogoStick>();
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->sprite, baton);
  // The wolf stood 100 px left of the pig, yet the item lies 80 px to the pig's right, so its
  // place is reckoned from the pig and not from the wolf.
  EXPECT_NEAR(dropped->x, Pig().x + 80, 1e-9);  // beside the pig on the blow's side
  EXPECT_DOUBLE_EQ(Head(body).frame, 4);
  // It falls out of the view and goes with its parts.
  const eng::Ref<BodyHead> head = body.rig.head;
  ASSERT_GE(StepUntil([&] { return sim->world().Count<BodyCore>() == 0; }, 300), 0);
  // This asks the reference copied beforehand, as the body that held the head is gone by now.
  EXPECT_FALSE(head);
}

// Each jab takes one point, so the wolf has 5, 4, 3, 2, 1 and 0 left in turn. The face stays
// unmarked down to 4, then moves on by one frame a hit until the dead face, 4.
TEST_F(RigHitTest, TheFaceBruisesWithTheHitPointsLeft) {
  ConfigInstance()->familySafe = false;
  BodyCore& body = Standing("woodCutter");  // 6 points
  std::vector<int> faces;
  for (int hit = 0; hit < 6; ++hit) {
    // No frame passes between the blows, so the guard count is cleared by hand before each one.
    body.ignoreHits = 0;
    EnemyTakesCoreHit(body, BlowOn(body, pose::kJab, 1));
    faces.push_back(static_cast<int>(Head(body).frame));
  }
  EXPECT_EQ(faces, (std::vector<int>{0, 0, 1, 2, 3, 4}));
}

TEST_F(RigHitTest, TheSpriteWolfRuleHandsARigWolfOn) {
  BodyCore& body = Standing("ladyWolf");
  EnemyTakesHit(body, BlowOn(body, pose::kUppercut, -1));
  EXPECT_DOUBLE_EQ(body.vSpeed, -16);  // the rig row, not the sprite row's 16 up
  EXPECT_EQ(body.kbDir, -1);
}

// From a shield of 5 the same jab leaves 3 through the head and 4 through the body. Both ways must
// also record the strike's code and id on the wolf.
TEST_F(RigHitTest, APigsStrikeOnTheHeadWearsArmourOneMoreThanOnTheBody) {
  for (bool onHead : {true, false}) {
    SCOPED_TRACE(onHead);
    BodyCore& body = Standing("policeWolf", -400);
    body.shield = 5;
    PlayerStrike& strike = eng::Create<PlayerStrike>(body.x, body.y);
    strike.player = Pig();
    strike.idx = pose::kJab;
    // The id is copied before the hit, because the strike is used up by it and lastHitId has to be
    // compared afterwards.
    const long long id = strike.strikeid;
    const eng::Ref<PlayerStrike> made = strike;
    if (onHead) {
      PlayerStrikeHitsRigHead(strike, Head(body));
    } else {
      PlayerStrikeHitsRigBody(strike, body);
    }
    EXPECT_EQ(body.shield, onHead ? 3 : 4);
    EXPECT_EQ(body.lastHitIndex, pose::kJab);
    EXPECT_EQ(body.lastHitId, id);
    sim->Step();
    EXPECT_FALSE(made);  // used up by its one hit
    body.Destroy();
  }
}

TEST_F(RigHitTest, APigsStrikeTouchingARigWolfHitsItOnceThroughAdmission) {
  BodyCore& body = Standing("ladyWolf", -400);
  // Here the contact is found by stepping the fight instead of calling the hit directly, so the
  // guard gets its chance to refuse it and the hit points stay at 3.
  body.ignoreHits = 5;  // refused while guarding
  PlayerStrike& first = eng::Create<PlayerStrike>(body.x, body.y);
  first.idx = pose::kJab;
  sim->Step();
  EXPECT_DOUBLE_EQ(body.hp, 3);
  // The refused strike is taken away before the guard is lifted. Left in place, it could land in
  // the next step, and the drop from 3 to 2 would no longer show that the second strike hit once.
  first.Destroy();
  body.ignoreHits = 0;
  PlayerStrike& second = eng::Create<PlayerStrike>(body.x, body.y);
  second.idx = pose::kJab;
  const eng::Ref<PlayerStrike> made = second;
  sim->Step();
  EXPECT_DOUBLE_EQ(body.hp, 2);
  EXPECT_TRUE(body.kb);
  EXPECT_FALSE(made);
}

}  // namespace
