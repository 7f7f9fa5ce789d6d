/*
 * Plays out hits, hurts, deaths and kills by calling the combo, health and kill functions
 * directly, then reads the results from the first FightStats object, the globals and the HUD. A
 * hit changes the meter, the shake and the text scale at once, while the end of a combo needs
 * frames to pass, so the timing test counts simulation steps. Statistics of the run are read by
 * name or compared as a whole map. The last test stands outside the fixture and makes the same
 * kind of calls with no fight running.
 */
#include <gtest/gtest.h>

#include "combat/pig/combo.h"
#include "combat/pig/kills.h"
#include "combat/pig/pig_health.h"
#include "combat/wolves/enemy.h"
#include "core/globals.h"
#include "frontend/game_ui.h"
#include "pig_fight.h"
#include "progress/fight_stats.h"

namespace {

using pigtest::PigFight;

// The result is dereferenced without a null test, so a fight must be running. The unused parameter
// ties the helper to tests of the fixture.
FightStats& Stats(PigFight&) { return *eng::First<FightStats>(); }

TEST_F(PigFight, TheSecondHitStartsTheComboEffects) {
  FightStats& stats = Stats(*this);
  ComboAddHit();
  EXPECT_EQ(stats.comboMeter, 1);
  EXPECT_EQ(stats.shake, 0);
  EXPECT_DOUBLE_EQ(stats.comboTextScale, 1);
  EXPECT_DOUBLE_EQ(stats.comboTextScaleBase, 1);
  ComboAddHit();
  EXPECT_EQ(stats.shake, 12);
  EXPECT_DOUBLE_EQ(stats.comboTextScale, 1.2);
  EXPECT_DOUBLE_EQ(stats.comboTextScaleBase, 1.05);
  EXPECT_EQ(RunStatValue("stat_total_hits"), 2);
}

// The base scale gains 0.05 on hits 2, 4 and so on up to 28, which are 14 steps and give 1.7.
// Running on to 35 shows that neither it nor the shake, held at 40, grows further.
TEST_F(PigFight, LongCombosAreCapped) {
  FightStats& stats = Stats(*this);
  for (int hit = 1; hit <= 35; ++hit) {
    ComboAddHit();
    EXPECT_LE(stats.comboTextScale, 3) << hit;
    stats.comboTextScale += 0.01;  // the counter's drawing eases it between hits
  }
  EXPECT_EQ(stats.shake, 40);
  EXPECT_NEAR(stats.comboTextScaleBase, 1 + 14 * 0.05, 1e-9) << "grows on the even hits below 30";
}

// The end comes in the 90th frame after a hit. Stopping at 89 and hitting again proves the
// countdown restarts, as the old one would have run out in the next frame.
TEST_F(PigFight, AComboEndsNinetyFramesAfterItsLastHitAndKeepsItsBest) {
  FightStats& stats = Stats(*this);
  for (int i = 0; i < 3; ++i) ComboAddHit();
  sim->Step(89);
  EXPECT_EQ(stats.comboMeter, 3);
  ComboAddHit();
  sim->Step(89);
  EXPECT_EQ(stats.comboMeter, 4) << "each hit re-arms the end";
  sim->Step();
  EXPECT_EQ(stats.comboMeter, 0);
  EXPECT_EQ(RunStatValue("stat_top_combo"), 4);
  EXPECT_EQ(stats.comboBest, 4);
  ComboAddHit();
  sim->Step(90);
  EXPECT_EQ(RunStatValue("stat_top_combo"), 4) << "a shorter combo keeps the best";
}

// No step runs after the hurt, so the combo ends inside PlayerTakesHit. The best of 12 has to be
// stored before the meter is cleared.
TEST_F(PigFight, AHitOnThePigEndsTheComboAtOnce) {
  FightStats& stats = Stats(*this);
  for (int i = 0; i < 12; ++i) ComboAddHit();
  PlayerTakesHit(Pig(), Pig());
  EXPECT_EQ(stats.comboMeter, 0);
  EXPECT_EQ(stats.shake, 0);
  EXPECT_DOUBLE_EQ(stats.comboTextScale, 1);
  EXPECT_EQ(RunStatValue("stat_top_combo"), 12);
}

TEST_F(PigFight, KillsCountWhileThePigLives) {
  GameUI& hud = *eng::First<GameUI>();
  AddKill();
  EXPECT_EQ(global.kills, 1);
  EXPECT_EQ(global.killsSession, 1);
  EXPECT_DOUBLE_EQ(hud.wolfScale, 1.3);
  PlayerDies(Pig());
  // Read after the death, so that the comparison covers the late kill alone.
  const double session = global.killsSession;
  AddKill();
  EXPECT_EQ(global.kills, 1) << "a kill after the death counts nowhere here";
  EXPECT_EQ(global.killsSession, session);
}

// The whole map is compared, so a kill that also raised some other statistic would fail. The
// wreckingWolf row has no statistic and must leave the map equal to its copy.
TEST_F(PigFight, KillsByKindCountForTheKindsThatHaveAStatistic) {
  struct Case {
    const char* kind;
    const char* stat;
  };
  for (const Case& c : {Case{kKindChainsawWolf, "stat_killed_chainsaw_wolves"},
                        Case{kKindGrannyWolf, "stat_killed_granny_wolves"},
                        Case{kKindRocketRider, "stat_killed_rocket_wolves"},
                        Case{kKindPogoWolf, "stat_killed_pogo_wolves"}, Case{"wreckingWolf", nullptr}}) {
    Enemy& wolf = eng::Create<Enemy>(0, 0);
    wolf.ID = c.kind;
    const StatMap before = Stats(*this).run;
    EnemyWasKilled(wolf);
    StatMap expected = before;
    if (c.stat) expected[c.stat] += 1;
    EXPECT_EQ(Stats(*this).run, expected) << c.kind;
  }
}

// A plain TEST with a bare Sim has no FightStats, so the functions must cope with finding none.
// The increase is dropped and the read gives 0.
TEST(ComboWithoutAFight, ChangesNothing) {
  sim::Sim bare;
  ComboAddHit();
  ResetCombo();
  RunStatIncrease("stat_total_hits");
  EXPECT_EQ(RunStatValue("stat_total_hits"), 0);
}

}  // namespace
