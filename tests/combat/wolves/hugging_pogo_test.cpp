// The hugging wolf's clinging, shakes and throws, and the pogo wolf's entry, box and fall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/items/item.h"
#include "combat/pig/poses.h"
#include "engine/math.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"
#include "wolf_fight.h"

namespace wolftest {
namespace {

using eng::key::Left;
using eng::key::Right;

// The tests call TouchPig() themselves instead of waiting for a collision. A cling shows in two
// places: hookedToPlayer and onBack on the wolf, and hookedEnemy on the pig, which is set only for
// a wolf in front.
class HuggerTest : public WolfFight {
 public:
  // A hugging wolf leaping at the pig from its left, about to touch it.
  EnemyWolfRat& Leaper() {
    EnemyWolfRat& hugger = Hugger(-100);
    hugger.pig = Pig();
    hugger.x = Pig().x - 20;
    hugger.y = Pig().y;
    // Marks the leap; without it a touch does not lead to a cling.
    hugger.attack = true;
    return hugger;
  }
  bool Humped() {
    const AchievementRecord* record = AchievementById("a_get_humped");
    return record && record->unlocked;
  }
  // The pig turns to face the other way, as a turned strike would.
  void TurnPig() {
    // The step is needed because the clinging wolf answers the turn while the game runs, not when
    // dir is written.
    Pig().dir = -Pig().dir;
    sim->Step();
  }
};

// The wolf comes from the left, so a pig with dir -1 faces it and is hugged in front, while one
// with dir 1 is caught from behind.
TEST_F(HuggerTest, ClingsOnlyWhenLeapingAtAPigNotDuckingNorPassed) {
  struct Case {
    std::string what;
    int pigDir;
    bool duck, passed, leaping;
    bool clings, onBack;
  };
  const std::vector<Case> cases{
      {"facing the pig", -1, false, false, true, true, false},
      {"from behind", 1, false, false, true, true, true},
      {"a ducking pig", -1, true, false, true, false, false},
      {"a pig already passed", -1, false, true, true, false, false},
      {"hopping, not leaping", -1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // A new fight for each case: the second unlocks the achievement and leaves a wolf on the pig,
    // and the cases after it expect neither.
    Start(kModeClassic);
    Pig().dir = c.pigDir;
    Pig().duck = c.duck;
    EnemyWolfRat& hugger = Leaper();
    hugger.attack = c.leaping;
    // Leaper() puts the wolf 20 px left of the pig; this moves it 5 px beyond.
    if (c.passed) hugger.x = Pig().x + 5;
    const double hugs = RunStatValue("stat_hugs");
    hugger.TouchPig(Pig());
    EXPECT_EQ(hugger.hookedToPlayer, c.clings) << c.what;
    EXPECT_EQ(hugger.onBack, c.onBack) << c.what;
    EXPECT_EQ(Pig().hookedEnemy.get() == &hugger, c.clings && !c.onBack) << c.what;
    EXPECT_EQ(Humped(), c.onBack) << c.what;
    EXPECT_DOUBLE_EQ(RunStatValue("stat_hugs"), hugs + (c.clings ? 1 : 0)) << c.what;
  }
}

// The pig turns three times, its dir going 1, -1, 1, -1. The first two turns each make a bite
// strike and leave the wolf on the back; the third makes none and brings it to the front, from
// where a strike throws it.
TEST_F(HuggerTest, TurnsShakeTheBackThenMoveItFrontAndAStrikeThrowsIt) {
  Pig().dir = 1;
  EnemyWolfRat& hugger = Leaper();
  hugger.TouchPig(Pig());
  ASSERT_TRUE(hugger.onBack);
  sim->Step();
  for (int turn = 1; turn <= 2; ++turn) {
    // After the first turn dir is -1, so the strike is expected at -24 + 128 = 104 px right of the
    // pig; after the second, at 24 - 128, or 104 px left.
    const std::vector<PlayerStrike*> made = StrikesMadeBy([&] { TurnPig(); });
    ASSERT_EQ(made.size(), 1u) << turn;
    EXPECT_EQ(made[0]->idx, strike::kBite) << turn;
    EXPECT_EQ(made[0]->player.get(), &Pig());
    // 128 px behind the pig's new facing, from where the wolf clung.
    EXPECT_NEAR(made[0]->x, Pig().x + 24 * Pig().dir - 128 * Pig().dir, 1e-9) << turn;
    EXPECT_TRUE(hugger.wiggle);
    EXPECT_TRUE(hugger.onBack);
  }
  EXPECT_TRUE(StrikesMadeBy([&] { TurnPig(); }).empty());
  EXPECT_FALSE(hugger.onBack);
  EXPECT_EQ(Pig().hookedEnemy.get(), &hugger);
  EXPECT_DOUBLE_EQ(hugger.x, Pig().x + 24 * Pig().dir);  // now in front, facing the pig
  sim->Step(20);
  const int toward = Pig().dir;
  // The throw takes the place of the strike, so the tap makes none. The pig faces left by now: the
  // key is Left and the wolf leaves at -8.
  EXPECT_TRUE(TapStrikes(toward == 1 ? Right : Left).empty());
  EXPECT_TRUE(hugger.thrown);
  EXPECT_FALSE(hugger.hookedToPlayer);
  EXPECT_FALSE(Pig().hookedEnemy.get());
  EXPECT_DOUBLE_EQ(hugger.kbSpeed, 8 * toward);
}

TEST_F(HuggerTest, ASecondWolfFindsTheFrontTakenAndTheFirstStaysTheOneThrown) {
  Pig().dir = -1;
  EnemyWolfRat& first = Leaper();
  first.TouchPig(Pig());
  // Placed and leaping just like the first, so only the occupied front can keep it off.
  EnemyWolfRat& second = Leaper();
  second.TouchPig(Pig());
  EXPECT_FALSE(second.hookedToPlayer);
  EXPECT_EQ(Pig().hookedEnemy.get(), &first);
}

// A wolf on the back is moved about as the pig turns. If onBack outlived the cling, a later hug
// from the front would be treated that way too.
TEST_F(HuggerTest, LettingGoFromTheBackClearsOnBackSoALaterFrontClingActsAsOne) {
  Pig().dir = 1;
  EnemyWolfRat& hugger = Leaper();
  hugger.TouchPig(Pig());
  ASSERT_TRUE(hugger.onBack);
  Blow blow;
  blow.x = hugger.x;
  blow.y = hugger.y;
  blow.code = pose::kJab;
  // The wolf has to outlive the blow, since it clings again below.
  hugger.hp = 5;
  EnemyTakesHit(hugger, blow);
  EXPECT_FALSE(hugger.hookedToPlayer);
  EXPECT_FALSE(hugger.onBack);
  // Ends the flight by hand instead of waiting for the landing.
  hugger.knockBack = false;
  Pig().dir = -1;
  hugger.x = Pig().x - 20;
  hugger.y = Pig().y;
  hugger.dir = 1;
  hugger.attack = true;
  hugger.TouchPig(Pig());
  sim->Step();
  EXPECT_EQ(Pig().hookedEnemy.get(), &hugger);
  EXPECT_DOUBLE_EQ(hugger.x, Pig().x - 24);  // in front, not moved about by the pig's facing
}

TEST_F(HuggerTest, AClingingWolfTakesABiteThatAlsoTouchesThePig) {
  Pig().dir = -1;
  EnemyWolfRat& hugger = Leaper();
  hugger.TouchPig(Pig());
  sim->Step();
  const double pigHp = Pig().hp;
  // Set where the wolf clings, 24 px to the pig's left, so the bite reaches both. The wolf takes
  // it and the pig's hp stays as it was.
  EnemyStrike& bite = eng::Create<EnemyStrike>(Pig().x - 24, Pig().y - 24);
  (void)bite;
  sim->Step();
  EXPECT_DOUBLE_EQ(Pig().hp, pigHp);
  EXPECT_DOUBLE_EQ(hugger.hp, 1);
  EXPECT_FALSE(hugger.hookedToPlayer);
  EXPECT_TRUE(hugger.knockBack);
}

TEST_F(HuggerTest, AThrownWolfThatMeetsTwoWolvesHitsOnlyTheFirst) {
  EnemyWolf& a = Basic(300);
  EnemyWolf& b = Basic(300);
  a.waiting = b.waiting = 200;  // both stand
  EnemyWolfRat& hugger = Hugger(1000);
  // At 8 px a frame the wolf goes from 290 to 298 in the one step and meets both wolves, which
  // stand at 300.
  hugger.x = 290;
  hugger.y = a.y;
  hugger.dir = 1;
  hugger.thrown = true;
  hugger.knockBack = true;
  hugger.vSpeed = 0;
  hugger.kbSpeed = 8;
  sim->Step();
  // Which of the two is hit is left open. They have 5 hp each, so a total of 9 means one hit of 1.
  EXPECT_EQ((a.hp < 5) + (b.hp < 5), 1);
  EXPECT_DOUBLE_EQ(a.hp + b.hp, 9);
  EXPECT_FALSE(hugger.thrown);
  EXPECT_DOUBLE_EQ(hugger.kbSpeed, 4);
}

using PogoTest = WolfFight;

// Only the sign of the asked position counts: -1 enters on the left, while 0 already belongs to
// the right.
TEST_F(PogoTest, EntersSixHundredThirtyTwoPixelsFromThePigOnTheSideAskedFor) {
  struct Case {
    double askedX;
    double fromPig;
    int dir;
  };
  for (const Case& c : std::vector<Case>{{-100, -632, 1}, {-1, -632, 1}, {0, 632, -1}, {900, 632, -1}}) {
    EnemyWolfPogo& pogo = Pogo(c.askedX);
    EXPECT_DOUBLE_EQ(pogo.x - Pig().x, c.fromPig) << c.askedX;
    EXPECT_EQ(pogo.dir, c.dir) << c.askedX;
    EXPECT_DOUBLE_EQ(pogo.y, pogo.gY);
    pogo.Destroy();
  }
}

TEST_F(PogoTest, BoxRides48PxBelowAlongTheTiltAndComesBackAtTheEdge) {
  EnemyWolfPogo& pogo = Pogo(0);
  for (int n = 0; n < 30; ++n) {
    sim->Step();
    const PogoBox* box = pogo.dmgBox.get();
    ASSERT_NE(box, nullptr);
    // Upright, the angle is -90 and the box sits straight below. With a tilt of 10 it is -80,
    // which puts the box about 8.3 px to the side and 47.3 px down.
    EXPECT_NEAR(box->x, pogo.x + 48 * eng::Dcos(pogo.angle - 90), 1e-9);
    EXPECT_NEAR(box->y, pogo.y - 48 * eng::Dsin(pogo.angle - 90), 1e-9);
  }
  // A lost box is not replaced while the wolf rides on; only a new entry from the edge makes
  // another.
  pogo.dmgBox.get()->Destroy();
  sim->Step(40);
  EXPECT_FALSE(pogo.dmgBox.get());
  // Off the left edge it comes back left of the pig with a new box.
  pogo.dir = -1;
  pogo.x = -70;
  sim->Step();
  EXPECT_DOUBLE_EQ(pogo.x, Pig().x - 632);
  EXPECT_NE(pogo.dmgBox.get(), nullptr);
}

TEST_F(PogoTest, KnockedOffItFightsOnFootLikeAPlainWolf) {
  ToughPig();
  EnemyWolfPogo& pogo = Pogo(0);
  pogo.x = Pig().x + 150;
  Blow blow;
  blow.x = Pig().x + 140;
  blow.y = Pig().y;
  blow.code = pose::kJab;
  EnemyTakesHit(pogo, blow);
  // StepUntil gives the number of frames, or a negative number when the condition never came true.
  ASSERT_GE(StepUntil([&] { return !pogo.knockBack; }), 0);
  // Riding has its own ground height in gY, which must return to baseGroundPos or the wolf would
  // fight at the wrong height.
  EXPECT_DOUBLE_EQ(pogo.gY, pogo.baseGroundPos);
  EXPECT_DOUBLE_EQ(pogo.y, pogo.baseGroundPos);
  ASSERT_GE(StepUntil([&] { return pogo.attack; }), 0);
  EXPECT_LE(pogo.distToPlayer, 96);
  EXPECT_DOUBLE_EQ(pogo.attackDistance, 96);
}

}  // namespace
}  // namespace wolftest
