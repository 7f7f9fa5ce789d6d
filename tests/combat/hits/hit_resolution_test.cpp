// Blows on sprite wolves: admission, damage and flings by strike code, kills and what they shed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../wolves/wolf_fight.h"
#include "combat/hits/admission.h"
#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/hits/weapon_knockback.h"
#include "combat/items/item_kinds.h"
#include "combat/pig/poses.h"
#include "core/effects/wolf_parts.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "progress/fight_stats.h"

namespace wolftest {
namespace {

using eng::key::Left;
using eng::key::Right;

// Most tests hand a Blow straight to EnemyTakesHit, so the result depends on the blow's fields and
// not on hitboxes meeting. The helpers place a passive wolf and a blow on a chosen side of the
// pig.
class HitTest : public WolfFight {
 public:
  // A standing wolf `offset` px right of the pig (left for negative), which stays put.
  EnemyWolf& StandingWolf(double offset) {
    EnemyWolf& wolf = Basic(Pig().x + offset);
    // With throwing and walking off, what changes on the wolf comes from the blow under test.
    wolf.canThrow = false;
    wolf.walking = false;
    return wolf;
  }
  // A blow at the wolf's height; on the pig's right side for s = +1, else its left.
  Blow BlowOnSide(int code, int s, double dmg = 1) {
    Blow blow;
    // Ten pixels off the pig's centre is enough to settle the side, because the sign of the fling
    // follows the blow's x and not the wolf's.
    blow.x = Pig().x + 10 * s;
    blow.y = Pig().y;
    blow.code = code;
    blow.dmg = dmg;
    return blow;
  }
  // Beheadings are shown unless familySafe is set, and record overrides familySafe. Call it after
  // Start, as the tests here do, so that a restart comes before the settings.
  void ShowBeheadings(bool familySafe, bool record) {
    ConfigInstance()->familySafe = familySafe;
    ConfigInstance()->record = record;
  }
  template <class T>
  std::vector<T*> All() {
    // The pointers are plain ones and hold only while the instances live, so use them before
    // stepping the world.
    std::vector<T*> all;
    sim->world().ForEach<T>([&](T& i) { all.push_back(&i); });
    return all;
  }
};

TEST_F(HitTest, AdmissionRefusesInItsOrder) {
  struct Case {
    std::string what;
    void (*set)(EnemyWolf&, PlayerStrike&);
    bool admitted;
  };
  // Each case spoils one thing on an otherwise admissible pair, so a refusal can only come from
  // that field. The last one shows that a remembered id blocks only its own strike: an id 100
  // lower lets the blow in.
  const std::vector<Case> cases{
      {"fresh", [](EnemyWolf&, PlayerStrike&) {}, true},
      {"dead", [](EnemyWolf& w, PlayerStrike&) { w.dead = true; }, false},
      {"no hit points", [](EnemyWolf& w, PlayerStrike&) { w.hp = 0; }, false},
      {"guarding", [](EnemyWolf& w, PlayerStrike&) { w.ignoreHits = 3; }, false},
      {"bounced", [](EnemyWolf&, PlayerStrike& s) { s.bounced = true; }, false},
      {"same strike id", [](EnemyWolf& w, PlayerStrike& s) { w.lastHitId = s.strikeid; }, false},
      {"an older strike id", [](EnemyWolf& w, PlayerStrike& s) { w.lastHitId = s.strikeid - 100; }, true},
  };
  for (const Case& c : cases) {
    // A new wolf and strike for each case keep one case's flags out of the next.
    EnemyWolf& wolf = StandingWolf(300);
    PlayerStrike& strike = eng::Create<PlayerStrike>(0, 0);
    c.set(wolf, strike);
    EXPECT_EQ(EnemyCanBeHitBy(wolf, strike), c.admitted) << c.what;
  }
}

TEST_F(HitTest, EachStrikeCodeDamagesAndFlingsByItsRowOnBothSides) {
  struct Row {
    int code;
    double damage;
    bool flings;
    double vMin, vMax;    // vertical speed, up
    double kbMin, kbMax;  // across, for a blow to the right
    double kbAngle;       // for a blow to the right
    int frame;            // -1: not set by the row
  };
  // Where the minimum equals the maximum the row has no random part. The rows that do not fling
  // leave their speeds at zero as fillers, and the loop does not read them.
  const std::vector<Row> rows{
      {strike::kFlyingItem, 2, true, 8, 8, 4, 4, -10, -1},
      {pose::kUppercut, 1, true, 16, 16, 0.7, 0.7, -10, -1},
      {pose::kCombo3, 1, true, 8, 10, 4, 6, -10, -1},
      {pose::kUpStrike, 1, true, 14, 14, 4, 6, -10, -1},
      {pose::kDoubleDuckStrike, 1, true, 6, 8, 6, 8, -8, -1},
      {pose::kTurnedFirst, 1, true, 5, 7, 8, 12, 0, 11},
      {pose::kTurnedFourth, 1, true, 5, 7, 8, 12, 0, 11},
      {pose::kTurnedThird, 1, true, 4, 4, 8, 8, 0, 11},
      {pose::kSlamLanding, 1, true, 4, 4, 8, 8, 0, 11},
      {pose::kAirKick, 1, true, 4, 6, 16, 18, 0, 11},
      {pose::kDoubleAirKick, 1, true, 4, 6, 16, 18, 0, 11},
      {pose::kFlip, 1, true, 4, 6, 16, 18, 0, 11},
      {pose::kJab, 1, false, 0, 0, 0, 0, 0, 16},
      {strike::kBite, 1, false, 0, 0, 0, 0, 0, 16},
      {strike::kPogoBox, 1, false, 0, 0, 0, 0, 0, 16},
      {strike::kThrownHugger, 1, false, 0, 0, 0, 0, 0, 16},
  };
  for (const Row& row : rows) {
    for (const int s : {1, -1}) {
      EnemyWolf& wolf = StandingWolf(40 * s);
      // Five hit points outlast a blow of 2, so the kill path, which sets its own speeds, stays
      // out of this test.
      wolf.hp = 5;
      // The blow brings dmg 2, but only the flying item uses it and leaves 3 hit points. The other
      // codes take 1 whatever the blow says and leave 4.
      EnemyTakesHit(wolf, BlowOnSide(row.code, s, 2));
      const std::string at = "code " + std::to_string(row.code) + " side " + std::to_string(s);
      EXPECT_DOUBLE_EQ(wolf.hp, 5 - row.damage) << at;
      EXPECT_EQ(wolf.knockBack, row.flings) << at;
      EXPECT_TRUE(wolf.hit && wolf.stun) << at;
      EXPECT_FALSE(wolf.canStrike) << at;
      EXPECT_EQ(wolf.timer[EnemyWolf::kTimerBiteReady], 10) << at;
      // The sign is opposite to the blow's side: -8 for a blow on the right, 8 on the left.
      EXPECT_DOUBLE_EQ(wolf.deadRotAngle, s == -1 ? 8 : -8) << at;
      if (row.frame != -1) {
        EXPECT_EQ(static_cast<int>(wolf.frame), row.frame) << at;
      }
      if (!row.flings) {
        // A blow that does not fling ends by timers instead: the stun after 5 and the hit state
        // after 20.
        EXPECT_EQ(wolf.timer[EnemyWolf::kTimerHitEnd], 20) << at;
        EXPECT_EQ(wolf.timer[EnemyWolf::kTimerStunEnd], 5) << at;
        continue;
      }
      EXPECT_GE(wolf.vSpeed, row.vMin) << at;
      EXPECT_LE(wolf.vSpeed, row.vMax) << at;
      // The random part always adds to the right: a blow to the left is up to that much weaker.
      const double spread = row.kbMax - row.kbMin;
      // For kCombo3, 4 to 6 across, a blow to the right gives 4 to 6, while one to the left gives
      // -4 to -2.
      EXPECT_GE(wolf.kbSpeed, row.kbMin * s) << at;
      EXPECT_LE(wolf.kbSpeed, row.kbMin * s + spread) << at;
      EXPECT_DOUBLE_EQ(wolf.kbAngle, row.kbAngle * s) << at;
    }
  }
}

TEST_F(HitTest, ThePigsStrikeHitsAWolfOncePerCodeInTenFramesAndAShakeCodeHitsToo) {
  EnemyWolf& wolf = StandingWolf(-80);
  wolf.hp = 50;
  // A real key press, so this goes through the pig's own strike and its hitbox instead of a
  // ready-made Blow.
  TapThenWait(Left, 1);
  EXPECT_DOUBLE_EQ(wolf.hp, 49);
  EXPECT_EQ(wolf.lastHitIndex, pose::kJab);
  // The same code five frames later is refused; a different code is not.
  PlayerStrike& again = eng::Create<PlayerStrike>(wolf.x, wolf.y);
  // A separate strike instance with the same code: it is refused because the wolf still remembers
  // that code in lastHitIndex.
  again.idx = pose::kJab;
  sim->Step(2);
  EXPECT_DOUBLE_EQ(wolf.hp, 49);
  sim->Step(10);
  // The remembered code has been wiped by now, so a jab would count again.
  EXPECT_EQ(wolf.lastHitIndex, Enemy::kNoStrikeCode);
  PlayerStrike& shake = eng::Create<PlayerStrike>(wolf.x, wolf.y);
  shake.idx = strike::kBite;  // a hugging wolf's back shake
  shake.player = Pig();
  sim->Step();
  // Only the shake has taken a point since the jab: 49 to 48.
  EXPECT_DOUBLE_EQ(wolf.hp, 48);
  EXPECT_EQ(wolf.lastHitIndex, strike::kBite);
}

TEST_F(HitTest, AKillCountsAndBeheadsOnlyWhenBeheadingsAreShown) {
  struct Case {
    bool familySafe, record;
    int code;
    int strikeDir;  // of the striking pig; 0: the pig is gone
    bool beheaded;
    double headDirection;
  };
  // Head directions are in degrees: 0 is right, 90 up and 180 left. In the cases without a
  // beheading the value is a filler.
  const std::vector<Case> cases{
      {false, false, pose::kAirKick, -1, true, 180},  // by the pig's strike, not the blow's side
      {false, false, pose::kAirKick, 1, true, 0},
      {false, false, pose::kAirKick, 0, true, 0},  // no pig: the blow's side (right)
      {false, false, pose::kUppercut, 1, true, 90},
      {true, false, pose::kAirKick, 1, false, 0},
      {true, true, pose::kUppercut, 1, true, 90},  // the recording mode shows them
      {false, false, pose::kJab, 1, false, 0},
  };
  for (const Case& c : cases) {
    // A fresh fight for each case clears the flying heads of the last one, which would spoil the
    // count of heads below.
    Start(kModeClassic);
    ShowBeheadings(c.familySafe, c.record);
    EnemyWolf& wolf = StandingWolf(40);
    wolf.hp = 1;
    Blow blow = BlowOnSide(c.code, 1);
    // With 0 the blow just names no striker; the pig itself stays in the room.
    if (c.strikeDir != 0) {
      Pig().strikeDir = c.strikeDir;
      blow.striker = Pig();
    }
    // Read after the restart and right before the blow, so the checks measure what this one kill
    // adds.
    const double kills = RunStatValue("stat_total_kills");
    const double heads = RunStatValue("stat_heads_knocked");
    const int fightKills = static_cast<int>(global.kills);
    const int combo = eng::First<FightStats>()->comboMeter;
    EnemyTakesHit(wolf, blow);
    const std::string at = "code " + std::to_string(c.code) + " safe " + std::to_string(c.familySafe);
    EXPECT_TRUE(wolf.dead) << at;
    EXPECT_DOUBLE_EQ(RunStatValue("stat_total_kills"), kills + 1) << at;
    EXPECT_EQ(static_cast<int>(global.kills), fightKills + 1) << at;
    EXPECT_EQ(eng::First<FightStats>()->comboMeter, combo + 1) << at;
    EXPECT_EQ(wolf.beheaded, c.beheaded) << at;
    const std::vector<EnemyHead*> flying = All<EnemyHead>();
    ASSERT_EQ(flying.size(), c.beheaded ? 1u : 0u) << at;
    EXPECT_DOUBLE_EQ(RunStatValue("stat_heads_knocked"), heads + (c.beheaded ? 1 : 0)) << at;
    if (c.beheaded) {
      EXPECT_DOUBLE_EQ(flying[0]->direction, c.headDirection) << at;
      // A beheaded wolf is not flung: it tilts by 20 and hops at 6 while the head flies off.
      EXPECT_DOUBLE_EQ(wolf.angle, 20) << at;
      EXPECT_DOUBLE_EQ(wolf.vSpeed, 6) << at;
      EXPECT_FALSE(wolf.knockBack) << at;
    } else {
      // A killing blow replaces the row's speeds. The air kick's row would give 4 to 6 up and 16
      // to 18 across, yet a kill gives 12 and 4.
      EXPECT_DOUBLE_EQ(wolf.vSpeed, 12) << at;
      EXPECT_DOUBLE_EQ(wolf.kbSpeed, 4) << at;
    }
  }
}

TEST_F(HitTest, KillsCountUnderTheirWeapon) {
  struct Case {
    std::string stat;
    int code;
    std::string sheet;
    bool head;
  };
  // The two flying-item refinements are told apart by the blow's picture and by its severedHead
  // flag, not by the strike code.
  const std::vector<Case> cases{
      {"stat_weapon_kills", strike::kMeleeWeapon, "", false},
      {"stat_projectile_kills", strike::kFlyingItem, "", false},
      {"stat_hat_kills", strike::kFlyingItem, "sprite_hat_drops", false},
      {"stat_head_kills", strike::kFlyingItem, "", true},
  };
  for (const Case& c : cases) {
    EnemyWolf& wolf = StandingWolf(40);
    // Damage of 10 is meant to kill in one blow, since these counters move on kills.
    Blow blow = BlowOnSide(c.code, 1, 10);
    if (!c.sheet.empty()) blow.sheet = SpriteIfAny(c.sheet);
    blow.severedHead = c.head;
    const double before = RunStatValue(c.stat);
    const double jabs = RunStatValue("stat_weapon_kills") + RunStatValue("stat_projectile_kills");
    EnemyTakesHit(wolf, blow);
    EXPECT_DOUBLE_EQ(RunStatValue(c.stat), before + 1) << c.stat;
    // Weapon and projectile kills together rise by exactly one in each case, so a hat or head kill
    // is counted here as well as under its own stat.
    EXPECT_DOUBLE_EQ(RunStatValue("stat_weapon_kills") + RunStatValue("stat_projectile_kills"), jabs + 1) << c.stat;
  }
}

TEST_F(HitTest, ShedItemsStartBesideThePigWhenTheWolfIsNearElseAboveTheWolf) {
  struct Case {
    double offset;  // the wolf from the pig
    double expectedFromPig;
  };
  // At 100 px the hat starts 78 px from the pig on the wolf's side; at 200 px it starts at the
  // wolf's own x.
  const std::vector<Case> cases{{100, 78}, {-100, -78}, {200, 200}, {-200, -200}};
  for (const Case& c : cases) {
    EnemyWolf& wolf = StandingWolf(c.offset);
    wolf.hat = 4;
    // The uppercut's row knocks the hat off.
    EnemyTakesHit(wolf, BlowOnSide(pose::kUppercut, c.offset > 0 ? 1 : -1));
    // -1 means no hat, so another blow has none to knock off.
    EXPECT_EQ(wolf.hat, -1);
    ProjectileAxe* hat = nullptr;
    sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& a) { hat = &a; });
    ASSERT_NE(hat, nullptr);
    EXPECT_DOUBLE_EQ(hat->x - Pig().x, c.expectedFromPig) << c.offset;
    EXPECT_DOUBLE_EQ(hat->direction, 90);
    EXPECT_DOUBLE_EQ(hat->speed, 11);
    EXPECT_EQ(hat->sprite, SpriteIfAny("sprite_rig_basket"));
    // Removed so that the next case's search, which keeps the last item it visits, cannot pick up
    // this hat.
    hat->Destroy();
  }
}

TEST_F(HitTest, ASideBlowKnocksOutTheCarriedAxeBesideThePigOnlyOnce) {
  EnemyWolf& wolf = StandingWolf(-200);  // far: the axe still starts beside the pig
  // Enough for both blows, which take 1 each and leave 3, so neither one is a kill.
  wolf.hp = 5;
  EnemyTakesHit(wolf, BlowOnSide(pose::kAirKick, -1));
  std::vector<ProjectileAxe*> axes = All<ProjectileAxe>();
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_DOUBLE_EQ(axes[0]->x, Pig().x - 78);
  // The flag is what makes the drop happen once: the second blow finds it cleared and the count
  // stays at one.
  EXPECT_FALSE(wolf.canDrop);
  EnemyTakesHit(wolf, BlowOnSide(pose::kDoubleAirKick, -1));
  EXPECT_EQ(All<ProjectileAxe>().size(), 1u);
}

TEST_F(HitTest, APogoWolfsFirstBlowPopsItsStickAtTheDropSpot) {
  EnemyWolfPogo& pogo = Pogo(100);
  // Set outright, because the expected drop spot of 78 px depends on the wolf being near the pig.
  pogo.x = Pig().x + 100;
  EnemyTakesHit(pogo, BlowOnSide(pose::kJab, 1));
  EXPECT_FALSE(pogo.onStick);
  // A jab does not fling a wolf on foot, but the blow that takes the stick away does.
  EXPECT_TRUE(pogo.knockBack);
  // The wolf's damage box goes with the stick.
  EXPECT_FALSE(pogo.dmgBox.get());
  EXPECT_EQ(pogo.sprite, SpriteIfAny("sprite_w_basic"));
  const std::vector<PogoStick*> sticks = All<PogoStick>();
  ASSERT_EQ(sticks.size(), 1u);
  EXPECT_DOUBLE_EQ(sticks[0]->x, Pig().x + 78);
  EXPECT_DOUBLE_EQ(sticks[0]->speed, 12);
  EnemyTakesHit(pogo, BlowOnSide(pose::kCombo2, 1));
  EXPECT_EQ(All<PogoStick>().size(), 1u);
}

TEST_F(HitTest, AnExplosiveKillHidesTheWolfAndThrowsItsPiecesExceptInFamilySafeMode) {
  for (const bool familySafe : {false, true}) {
    // Restarting also clears the pieces of the first pass, so the second can expect none.
    Start(kModeClassic);
    ShowBeheadings(familySafe, false);
    EnemyWolf& wolf = StandingWolf(60);
    wolf.hp = 1;
    Blow blow = BlowOnSide(pose::kJab, 1);
    blow.explosive = true;
    EnemyTakesHit(wolf, blow);
    // Hiding the wolf and throwing it up at 20 happen in both modes; only the six parts and the
    // head depend on the setting.
    EXPECT_FALSE(wolf.visible);
    EXPECT_DOUBLE_EQ(wolf.vSpeed, 20);
    EXPECT_EQ(sim->Count<WolfParts>(), familySafe ? 0 : 6);
    EXPECT_EQ(sim->Count<EnemyHead>(), familySafe ? 0 : 1);
  }
}

TEST_F(HitTest, AWeaponsKnockBackOnAKilledSpriteWolfSinksItThroughTheGround) {
  EnemyWolf& wolf = StandingWolf(60);
  wolf.hp = 1;
  // The blow does the killing, and the weapon's knockback is applied afterwards as a separate step
  // on the dead wolf.
  EnemyTakesHit(wolf, BlowOnSide(strike::kMeleeWeapon, 1));
  ASSERT_TRUE(wolf.dead);
  PlayerStrike& swing = eng::Create<PlayerStrike>(wolf.x, wolf.y);
  swing.dir = 1;
  swing.vdir = 0;
  EXPECT_TRUE(EnemyKnockback(wolf, swing));
  EXPECT_TRUE(wolf.ignorable);
  EXPECT_TRUE(wolf.kb);
  // Vertical speed counts upward, so -3 drives the wolf down.
  EXPECT_DOUBLE_EQ(wolf.vSpeed, -3);
  EXPECT_GE(wolf.kbSpeed, 6);  // base 2 + 4 forward, plus up to 2
  EXPECT_LT(wolf.kbSpeed, 8);
  // The knockback is taken once; a second call for the same wolf reports false.
  EXPECT_FALSE(EnemyKnockback(wolf, swing));
  // Gone before the world steps, so the swing cannot touch the wolf again.
  swing.Destroy();
  // The Ref turns empty when the wolf is destroyed, so its end can be checked without using a dead
  // reference.
  const eng::Ref<EnemyWolf> ref(wolf);
  const double ground = wolf.gY;
  sim->Step(3);
  ASSERT_TRUE(ref.get());
  EXPECT_GT(wolf.y, ground);  // sinking, not flying
  sim->Step(120);
  EXPECT_FALSE(ref.get());
}

TEST_F(HitTest, WithNoPigTheRoomsCentreStandsInForTheSideOfTheBlow) {
  Pig().Destroy();
  // The step lets the destruction take effect before the blow looks for a pig.
  sim->Step();
  const double centre = sim->world().SceneWidth() / 2;
  EnemyWolf& wolf = Basic(centre + 50);
  Blow blow;
  // The blow is 5 px left of the centre while the wolf is 50 px right of it, so a negative speed
  // shows that the blow's place decides. With kCombo3 it lies between -4 and -2, so the random
  // part cannot turn the sign.
  blow.x = centre - 5;
  blow.y = wolf.y;
  blow.code = pose::kCombo3;
  EnemyTakesHit(wolf, blow);
  EXPECT_LT(wolf.kbSpeed, 0);
}

}  // namespace
}  // namespace wolftest
