// Dressing rig wolves by kind: the numbers, looks, weapons and the speed bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/helpers/sprite_lookup.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// The expected numbers are written out here rather than read from the game's own table, so a kind
// changed there has to be changed here too. A failure names the kind through the scoped trace.
TEST_F(RigFight, EachKindIsDressedByItsRow) {
  struct Row {
    std::string kind;
    double hp, walk, run, kbMod;
    bool bonus;  // a weapon taken brings the speed bonus
    const char* weapon;  // front hand, "" none
    int shirt, pants, hat, hair, hands, legs, headDepth;
    bool dropsHat, hatWiggle;
  };
  const std::vector<Row> rows{
      {"footballWolf", 1, 3, 5, 1, true, "sprite_rig_ball", -1, 0, -1, -1, 0, 0, 1, true, true},
      {"pokeWolf", 1, 2, 5, 1, true, "sprite_rig_pokeball", 9, 7, 11, -1, 1, 0, 1, true, true},
      {"grannyWolf", 4, 4, 5, 1, false, "sprite_rig_basket", 2, 1, 3, -1, 3, 2, 1, true, true},
      {"policeWolf", 6, 5, 5, 0.9, true, "sprite_weapon_baton", 5, 3, 7, -1, 4, 4, 1, true, true},
      {"tophatWolf", 6, 4, 5, 0.9, true, "sprite_weapon_stick", 6, 4, 8, -1, 5, 3, 1, true, true},
      {"ladyWolf", 3, 5, 5, 1, true, "sprite_weapon_purse", 7, 5, 9, 1, 6, 5, 1, true, true},
      {"woodCutter", 6, 5, 5, 0.9, true, "sprite_rig_axe", 4, 0, -1, 0, 0, 1, 1, true, true},
      {"enemyFisherman", 3, 6, 5, 1, true, "sprite_weapon_fish", 10, 7, 14, -1, 0, 0, -1, false, false},
      {"pirateCaptain", 3, 5, 5, 0.9, true, "sprite_weapon_telescope", -1, 8, 13, 2, 0, 6, -1, true, true},
      {"skaterWolf", 3, 5.5, 8, 1, false, "", -1, 0, 10, -1, 0, 1, 1, false, true},
      {"chainsawWolf", 3, 3, 7, 1, false, "sprite_chainsaw", 0, 0, 0, -1, 1, 1, 1, true, true},
      {"wreckingWolf", 3, 5, 5, 1, false, "", 8, 6, 12, -1, 0, 0, 1, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    BodyCore& body = Rig(row.kind, Pig().x - 600);
    EXPECT_TRUE(body.setup);
    EXPECT_DOUBLE_EQ(body.hp, row.hp);
    EXPECT_DOUBLE_EQ(body.runSpeed, row.run);
    EXPECT_DOUBLE_EQ(body.kbMod, row.kbMod);
    // What is left after taking off the row's plain walking speed is the random bonus: a
    // policeWolf walking at 5.3 against its 5 leaves 0.3.
    const double bonus = body.walkSpeed - row.walk;
    if (row.bonus) {
      // The four values are compared with a tolerance because the subtraction is not exact in
      // floating point; 5.3 - 5 is not quite 0.3.
      EXPECT_TRUE(std::abs(bonus - 0.1) < 1e-9 || std::abs(bonus + 0.1) < 1e-9 || std::abs(bonus - 0.2) < 1e-9 ||
                  std::abs(bonus - 0.3) < 1e-9)
          << bonus;
    } else {
      EXPECT_NEAR(bonus, 0, 1e-9);
    }
    const RigWeapon* front = Front(body);
    // A hand without a weapon counts as kNoSprite, so an unarmed kind is compared like the others
    // and the null pointer is not read.
    EXPECT_EQ(front ? front->sprite : eng::kNoSprite, *row.weapon ? SpriteIfAny(row.weapon) : eng::kNoSprite);
    // The flag goes with the speed bonus, not with holding something: grannyWolf has her basket
    // and chainsawWolf its chainsaw, yet both are expected to have it false.
    EXPECT_EQ(body.hasWeapon, row.bonus);
    EXPECT_EQ(body.shirt, row.shirt);
    EXPECT_EQ(body.pants, row.pants);
    EXPECT_EQ(Head(body).hat, row.hat);
    EXPECT_EQ(Head(body).hair, row.hair);
    EXPECT_DOUBLE_EQ(Hands(body).frame, row.hands);
    EXPECT_DOUBLE_EQ(Legs(body).frame, row.legs);
    EXPECT_EQ(body.headDepth, row.headDepth);
    EXPECT_EQ(body.dropsHat, row.dropsHat);
    EXPECT_EQ(Head(body).hatWiggle, row.hatWiggle);
    // weapon1 is the back hand. It stays empty for the kinds listed here; the default pair of
    // axes, tested below, fills both hands.
    EXPECT_EQ(Hands(body).weapon1.get(), nullptr);
  }
}

TEST_F(RigFight, TheSpeedBonusTakesEachOfItsFourValues) {
  std::set<long> seen;
  // The bonus is drawn at random, so many wolves are dressed. If the four values are equally
  // likely, sixty draws miss one of them about once in several million runs.
  for (int i = 0; i < 60; ++i) {
    BodyCore& body = Rig("policeWolf", Pig().x - 600);
    // Tenths are rounded to whole numbers so that a set can hold them exactly: 5.2 becomes 2 and
    // 4.9 becomes -1.
    seen.insert(std::lround((body.walkSpeed - 5) * 10));
    EXPECT_DOUBLE_EQ(body.moveSpeed - 5, body.walkSpeed - 5);
    body.Destroy();
  }
  EXPECT_EQ(seen, (std::set<long>{-1, 1, 2, 3}));
}

// The swing angle shows when a weapon sets itself up: 270 straight after the wolf is made, and 210
// once a frame has run. Code that needs the real swing must therefore step first.
TEST_F(RigFight, AnUnknownKindHoldsTwoDefaultAxesThatSetThemselvesUp) {
  BodyCore& body = Rig("someNewWolf", Pig().x - 600);
  RigWeapon* back = Hands(body).weapon1.get();
  RigWeapon* front = Front(body);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->sprite, SpriteIfAny("sprite_axe_rig"));
  EXPECT_FALSE(front->owner);
  EXPECT_DOUBLE_EQ(front->swing.attack[1].angle, 270);  // not set up yet
  sim->Step();
  EXPECT_DOUBLE_EQ(front->swing.attack[1].angle, 210);
  EXPECT_DOUBLE_EQ(back->swing.attack[1].angle, 210);
}

TEST_F(RigFight, TheDefaultIdOnABodyOnlyMovesItNearer) {
  // The body is made without its set-up, so its depth can be read before the first step changes
  // it.
  BodyCore& plain = Undressed("axeThrower", Pig().x - 600);
  const double depth = plain.depth;
  sim->Step();
  EXPECT_TRUE(plain.setup);
  EXPECT_DOUBLE_EQ(plain.depth, depth - 30);
  EXPECT_EQ(Front(plain), nullptr);
  EXPECT_EQ(plain.shirt, -1);
}

TEST_F(RigFight, ABodyMadeWithoutSetUpDressesItselfOnItsFirstTimer) {
  BodyCore& body = Undressed("grannyWolf", Pig().x - 600);
  EXPECT_FALSE(body.setup);
  sim->Step();
  EXPECT_TRUE(body.setup);
  EXPECT_DOUBLE_EQ(body.hp, 4);
  ASSERT_NE(Front(body), nullptr);
  EXPECT_EQ(Front(body)->sprite, SpriteIfAny("sprite_rig_basket"));
}

TEST_F(RigFight, ThePirateSwordsmanTakesASwordOrAnAxe) {
  std::set<eng::SpriteId> seen;
  // Thirty wolves are enough for both weapons to turn up if the choice is even.
  for (int i = 0; i < 30; ++i) {
    BodyCore& body = Rig("pirateSword", Pig().x - 600);
    seen.insert(Front(body)->sprite);
    body.Destroy();
  }
  EXPECT_EQ(seen, (std::set<eng::SpriteId>{SpriteIfAny("sprite_weapon_pirate_sword"), SpriteIfAny("sprite_rig_axe")}));
}

TEST_F(RigFight, ASecondSetUpRemovesTheOldFrontWeapon) {
  BodyCore& body = Rig("policeWolf", Pig().x - 600);
  // The reference becomes empty when the weapon is destroyed, so it can be checked after the step
  // where a plain pointer could not.
  const eng::Ref<RigWeapon> first = Hands(body).weapon2;
  body.ID = "ladyWolf";
  EnemySetup(body);
  sim->Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(sim->world().Count<RigWeapon>(), 1);
}

TEST_F(RigFight, BothHandsWeaponsGoWithTheBody) {
  // An unlisted kind is used because it arms both hands, so the count falls from two to none.
  BodyCore& body = Rig("someNewWolf", Pig().x - 600);
  RigWindup(body);
  sim->Step();
  EXPECT_EQ(sim->world().Count<RigWeapon>(), 2);
  body.Destroy();
  sim->Step();
  EXPECT_EQ(sim->world().Count<RigWeapon>(), 0);
  EXPECT_EQ(sim->world().Count<BodyPart>(), 0);
}

}  // namespace
