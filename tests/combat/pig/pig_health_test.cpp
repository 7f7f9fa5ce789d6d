/*
 * Checks how the pig loses hit points, dies and comes back. Some tests place a bite or an axe on
 * the pig and let one Step find the contact; others call PlayerTakesHit, PlayerDies or
 * PlayerRevive directly and read the result, often without a Step in between. Hitboxes are watched
 * through eng::Ref, which turns null once the instance is gone, so a used-up bite can be told from
 * one that passed. Tables that step the world boot a new fight for each case and fetch the pig
 * after that.
 */
#include "combat/pig/pig_health.h"

#include <gtest/gtest.h>

#include "combat/items/item.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy.h"
#include "combat/wolves/enemy_strike.h"
#include "core/audio/sound.h"
#include "core/effects/pow.h"
#include "core/screen/camera.h"
#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "flow/game_state.h"
#include "flow/spawn_control.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/messages.h"
#include "pig_fight.h"
#include "progress/fight_stats.h"

namespace {

using pigtest::PigFight;

// Spawned on the pig's own position, so the next Step already has them touching. Left at its
// defaults, it hurts a standing pig.
EnemyStrike& BiteAt(const Player& pig) { return eng::Create<EnemyStrike>(pig.x, pig.y); }

// One round is 25 frames long, counted from the hit: 10 quiet ones, 1 with the early bite, 13 more
// to reach 24, and the last, which ends the safe frames. The next bite therefore lands as soon as
// the pig can be hurt.
TEST_F(PigFight, TenHitsTwentyFiveFramesApartKillAndHitsInTheSafeFramesCostNothing) {
  Player& pig = Pig();
  for (int hit = 1; hit <= 10; ++hit) {
    const eng::Ref<EnemyStrike> bite(BiteAt(pig));
    sim->Step();
    EXPECT_FALSE(bite.get()) << "a bite is used up on the pig";
    EXPECT_EQ(pig.hp, 10 - hit);
    // The tenth hit takes the last point, so there are no safe frames left to measure.
    if (hit == 10) break;
    EXPECT_FALSE(pig.canBeDamaged);
    sim->Step(10);
    const eng::Ref<EnemyStrike> early(BiteAt(pig));
    sim->Step();
    EXPECT_FALSE(early.get()) << "gone even in the safe frames";
    EXPECT_EQ(pig.hp, 10 - hit) << "no cost inside the safe frames";
    sim->Step(13);
    EXPECT_FALSE(pig.canBeDamaged) << "24 frames after hit " << hit;
    sim->Step();
    EXPECT_TRUE(pig.canBeDamaged) << "safe for 25 frames after hit " << hit;
  }
  EXPECT_TRUE(pig.dead);
  EXPECT_EQ(pig.hp, 0);
  EXPECT_TRUE(GameStateIs(kStateOver));
  EXPECT_EQ(sim->Count<GameOverMenu>(), 1);
}

TEST_F(PigFight, InOneHitModeThePigHasOnePointWarnsAndDiesAtOnce) {
  // Replaces the classic fight that SetUp booted. Pig() has to come after it, since the first
  // world is destroyed.
  Start(kModeOneHp);
  Player& pig = Pig();
  EXPECT_EQ(pig.hp, 1);
  EXPECT_EQ(pig.maxHp, 1);
  bool warned = false;
  // Collects over all messages with |=, because the warning need not be the only one on screen.
  sim->world().ForEach<PopMessage>([&](PopMessage& m) { warned |= m.text == "YOU WILL DIE IN ONE HIT!"; });
  EXPECT_TRUE(warned);
  BiteAt(pig);
  sim->Step();
  EXPECT_TRUE(pig.dead);
}

TEST_F(PigFight, WhatABiteDoesByItsFlagsAndThePigsState) {
  // duck and safe put the pig in its state, the fields from ignoreDuck to code shape the bite and
  // its owner, and the last three are expected: a lost point, the bite gone, the pig in the air.
  struct Case {
    const char* name;
    bool duck, safe;
    bool ignoreDuck, active, ownerKnockedBack, knocks;
    int code;
    bool hurts, used, jumps;
  };
  // The results are independent of each other. In the last row the safe frames save the hit point,
  // yet the bite is still used up and still launches the pig.
  const Case cases[] = {
      {"a plain bite", false, false, false, true, false, false, strike::kBite, true, true, false},
      {"a duck passes under an ignoreDuck bite", true, false, true, true, false, false, strike::kBite, false, false, false},
      {"a duck passes a pogo box", true, false, false, true, false, false, strike::kPogoBox, false, false, false},
      {"a ducking pig is still bitten low", true, false, false, true, false, false, strike::kBite, true, true, false},
      {"an inactive hitbox", false, false, false, false, false, false, strike::kBite, false, false, false},
      {"the owner is knocked back", false, false, false, true, true, false, strike::kBite, false, false, false},
      {"a knocking bite", false, false, false, true, false, true, strike::kBite, true, true, true},
      {"a knocking bite in the safe frames", false, true, false, true, false, true, strike::kBite, false, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    if (c.duck) TapThenWait(eng::key::Down, 16);
    // Safe frames are a cleared flag plus the timer that sets it again. With 25 on the timer, the
    // flag stays cleared through the single Step below.
    if (c.safe) pig.canBeDamaged = false, pig.timer[Player::kTimerSafeEnd] = 25;
    // The owner exists so that its kb can be read through the bite; 300 px away, it is out of
    // contact itself.
    Enemy& wolf = eng::Create<Enemy>(pig.x + 300, pig.y);
    wolf.kb = c.ownerKnockedBack;
    EnemyStrike& bite = BiteAt(pig);
    bite.owner = wolf;
    bite.ignoreDuck = c.ignoreDuck;
    bite.active = c.active;
    bite.idx = c.code;
    bite.kbPlayer = c.knocks;
    bite.kbForce = 10;
    const eng::Ref<EnemyStrike> ref(bite);
    sim->Step();
    EXPECT_EQ(pig.hp, c.hurts ? 9 : 10) << c.name;
    EXPECT_EQ(!ref.get(), c.used) << c.name;
    EXPECT_EQ(pig.midAir, c.jumps) << c.name;
    // The whole kbForce of 10 is still there as vSpeed. If the pig moved after the launch, this
    // frame's move would already have changed the value.
    if (c.jumps) {
      EXPECT_EQ(pig.vSpeed, 10) << c.name << ": launched after this frame's move";
    }
  }
}

TEST_F(PigFight, AFlyingItemIsUsedUpOnlyByHurtingThePig) {
  struct Case {
    const char* name;
    bool duck, ignorable, safe, catchable, inHand, ownThrow;
    bool hurts;
  };
  // The first row is the one that hurts. Every other row switches on exactly one flag, so each
  // flag alone must be enough to spare the pig.
  const Case cases[] = {
      {"a dangerous axe", false, false, false, false, false, false, true},
      {"a ducking pig", true, false, false, false, false, false, false},
      {"an ignorable item", false, true, false, false, false, false, false},
      {"a safe item", false, false, true, false, false, false, false},
      {"a catchable item", false, false, false, true, false, false, false},
      {"an item in a hand", false, false, false, false, true, false, false},
      {"the pig's own throw", false, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    if (c.duck) TapThenWait(eng::key::Down, 16);
    ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x, pig.y - 30);
    axe.forceIgnore = c.ignorable;  // a sideways flight works the plain flag out anew each frame
    axe.safe = c.safe;
    axe.catchable = c.catchable;
    axe.inHand = c.inHand;
    if (c.ownThrow) axe.thrower = pig;
    const eng::Ref<ProjectileAxe> ref(axe);
    sim->Step();
    EXPECT_EQ(pig.hp, c.hurts ? 9 : 10) << c.name;
    // The same flag answers both checks: an axe that costs no point must also survive the frame.
    EXPECT_EQ(!ref.get(), c.hurts) << c.name;
  }
}

TEST_F(PigFight, ADeadPigOnlyBleeds) {
  Player& pig = Pig();
  PlayerDies(pig);
  // Lets the effects of the death itself settle before the counts are taken. No Step follows the
  // hit below, so any difference comes from that one call.
  sim->Step(40);
  const std::size_t sounds = sim->sounds().size();
  const int ripples = sim->Count<PowRipple>();
  const int markers = sim->Count<Pow>();
  PlayerTakesHit(pig, pig);
  EXPECT_EQ(sim->Count<Pow>(), markers + 1);
  EXPECT_EQ(sim->Count<PowRipple>(), ripples) << "no ripple";
  EXPECT_EQ(sim->sounds().size(), sounds) << "no sound";
  EXPECT_EQ(pig.hp, 0);
  EXPECT_TRUE(pig.canBeDamaged) << "no safe frames, no flash";
  EXPECT_FALSE(pig.flash);
}

TEST_F(PigFight, DeathFallsBelowTheLineAndLetsTheHeldItemFlyUp) {
  Player& pig = Pig();
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x, pig.y);
  // Holding is recorded on both sides, the axe's inHand and owner and the pig's hasProjectile and
  // projectile, so the test has to fill in all four.
  axe.inHand = true;
  axe.speed = 0;  // as a catch leaves it
  axe.owner = eng::Ref<eng::Instance>(&pig);
  pig.hasProjectile = true;
  pig.projectile = eng::Ref<Item>(&axe);
  sim->Step();
  EXPECT_EQ(axe.x, pig.x - 48 * pig.dir) << "held behind the back in the holding pose";
  PlayerDies(pig);
  // Facing left, dir is -1, so the tilt is +90.
  EXPECT_EQ(pig.angle, -90 * pig.dir);
  EXPECT_GE(pig.vSpeed, 8);
  // The held item is checked only after the pig's next frame, not straight after PlayerDies.
  sim->Step();
  EXPECT_FALSE(axe.inHand);
  EXPECT_FALSE(axe.owner.get());
  EXPECT_EQ(axe.direction, 90);
  EXPECT_EQ(axe.speed, 3 - 0.5) << "let go at 3, then slowed by its own rise in the same frame";
  EXPECT_FALSE(pig.projectile.get());
  sim->Step(80);
  // y grows downwards, so adding 32 puts the body under the ground line.
  EXPECT_EQ(pig.y, global.groundPos + 32) << "lies 32 px below the line";
  EXPECT_EQ(pig.angle, 0) << "the tilt eased back";
}

TEST_F(PigFight, RevivalGivesFivePointsSafeFramesTheRunningStateAndTheLevelsTick) {
  struct Case {
    const char* level;
    int tick;
  };
  // The custom level has no tick of its own here and shares the forest's.
  for (const Case& c : {Case{kLevelForest, SpawnControl::kTimerForestTick}, Case{kLevelCity, SpawnControl::kTimerCityTick},
                        Case{kLevelPirateShip, SpawnControl::kTimerShipTick}, Case{kLevelCustom, SpawnControl::kTimerForestTick}}) {
    SetUp();
    // The fight was booted on the configured level. Changing the name before the death is enough
    // for the revival to pick another timer.
    ConfigInstance()->level = c.level;
    Player& pig = Pig();
    // Both counters start at 12 to show them parting: the session's goes to 0 while the total
    // stays.
    global.kills = global.killsSession = 12;
    // One button that must survive the revival and one that must not.
    eng::Create<MobileButton>(0, 0).mid = kButtonPause;
    eng::Create<MobileButton>(0, 0).mid = "left";
    PlayerDies(pig);
    sim->Step(30);
    ASSERT_TRUE(GameStateIs(kStateOver));
    PlayerRevive(pig);
    EXPECT_FALSE(pig.dead) << c.level;
    EXPECT_EQ(pig.hp, 5);
    EXPECT_TRUE(GameStateIs(kStateRunning)) << "Escape pauses again and later kills are banked";
    EXPECT_EQ(sim->Count<GameOverMenu>(), 0);
    bool onlyPauseAndExit = true;
    sim->world().ForEach<MobileButton>([&](MobileButton& b) { onlyPauseAndExit &= b.mid == kButtonPause || b.mid == kButtonExit; });
    EXPECT_TRUE(onlyPauseAndExit) << "the game-over buttons go";
    // The check above would also pass with no buttons at all, so the count is needed too.
    EXPECT_EQ(sim->Count<MobileButton>(), 2) << "the test's pause button and the HUD's own";
    EXPECT_TRUE(global.wasRevived);
    EXPECT_EQ(global.killsSession, 0);
    EXPECT_EQ(global.kills, 12);
    const SpawnControl& director = *sim->First<SpawnControl>();
    for (int t : {SpawnControl::kTimerForestTick, SpawnControl::kTimerCityTick, SpawnControl::kTimerShipTick}) {
      // Only the level's own tick is armed, with 180; the other two must stay at -1.
      EXPECT_EQ(director.timer[t], t == c.tick ? 180 : -1) << c.level << " timer " << t;
    }
    sim->Step(119);
    EXPECT_FALSE(pig.canBeDamaged);
    sim->Step();
    EXPECT_TRUE(pig.canBeDamaged) << "120 safe frames";
  }
}

TEST_F(PigFight, RevivingALivingPigLeavesItsKillsAndHitPoints) {
  Player& pig = Pig();
  global.killsSession = 7;
  // No death came first, so the hit points are not set to 5. The revival is still marked as used,
  // which rules out a later offer.
  PlayerRevive(pig);
  EXPECT_EQ(global.killsSession, 7) << "no game over banked them";
  EXPECT_EQ(pig.hp, 10);
  EXPECT_TRUE(pig.canBeDamaged);
  EXPECT_TRUE(global.wasRevived);
}

TEST_F(PigFight, TheRevivalOffer) {
  struct Case {
    const char* name;
    const char* release;
    const char* mode;
    double kills;
    bool revived;
    bool offered;
  };
  // The first row meets every condition and each later one breaks a single one. Ten kills fail and
  // eleven pass, so the limit is strictly more than ten.
  const Case cases[] = {
      {"eleven kills on the portal", kReleaseZuvo, kModeClassic, 11, false, true},
      {"ten kills are not enough", kReleaseZuvo, kModeClassic, 10, false, false},
      {"one-hit mode", kReleaseZuvo, kModeOneHp, 30, false, false},
      {"one revival per fight", kReleaseZuvo, kModeClassic, 30, true, false},
      {"no rewarded video elsewhere", kReleaseDefault, kModeClassic, 30, false, false},
  };
  // No new fight per case: the answer comes from the config and the globals, so each pass rewrites
  // all the values that the table varies.
  for (const Case& c : cases) {
    Config& config = *ConfigInstance();
    config.release = c.release;
    config.reviveEnabled = true;
    config.mode = c.mode;
    global.kills = c.kills;
    global.wasRevived = c.revived;
    EXPECT_EQ(PlayerCanBeRevived(), c.offered) << c.name;
  }
  ConfigInstance()->reviveEnabled = false;
  EXPECT_FALSE(PlayerCanBeRevived()) << "an edition without revivals";
}

TEST_F(PigFight, ChangeHpAnswersWhetherPointsAreLeft) {
  Player& pig = Pig();
  // From 1 the loss leaves 0 and the answer is false; from 2 it leaves 1 and the answer is true.
  SetHp(pig, 1);
  EXPECT_FALSE(ChangeHp(pig, -1));
  SetHp(pig, 2);
  EXPECT_TRUE(ChangeHp(pig, -1));
  EXPECT_EQ(pig.hp, 1);
}

}  // namespace

namespace {

TEST_F(PigFight, AHitStepByStep) {
  Player& pig = Pig();
  // Gives the combo something to lose, so that the 0 below means it was reset.
  eng::ForEach<FightStats>([](FightStats& stats) { stats.comboMeter = 5; });
  const std::size_t sounds = sim->sounds().size();
  const int markers = sim->Count<Pow>();
  // Offset on both axes, so the ripple shows where it takes its place from: x from the hitter, y
  // from the pig.
  ProjectileAxe& hitter = eng::Create<ProjectileAxe>(pig.x + 50, pig.y - 20);
  hitter.safe = true;  // only the call hits here
  PlayerTakesHit(pig, hitter);
  EXPECT_EQ(eng::First<Camera>()->shake, 20);
  EXPECT_EQ(eng::First<FightStats>()->comboMeter, 0) << "the combo ends";
  EXPECT_EQ(pig.hp, 9);
  std::vector<eng::SoundId> played;
  for (std::size_t i = sounds; i < sim->sounds().size(); ++i) played.push_back(sim->sounds()[i].sound);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], sfx::kPigSqueal);
  EXPECT_EQ(sim->Count<Pow>(), markers + 1);
  const PowRipple* ripple = eng::First<PowRipple>();
  ASSERT_NE(ripple, nullptr);
  EXPECT_EQ(ripple->x, hitter.x);
  EXPECT_EQ(ripple->y, pig.y);
  EXPECT_EQ(ripple->frame, 1);
  EXPECT_DOUBLE_EQ(ripple->scaleMax, 0.5);
  EXPECT_EQ(eng::First<GameUI>()->timer[GameUI::kTimerFlash], 1) << "the HUD flashes";
  EXPECT_EQ(pig.timer[Player::kTimerSafeEnd], 25);
  EXPECT_TRUE(pig.flash);
}

// Death still marks the pig dead in this game, but the state stays running and no menu appears.
TEST_F(PigFight, InTheBallGameADeathIsNoGameOver) {
  ConfigInstance()->game = kGameWolfball;
  PlayerDies(Pig());
  EXPECT_TRUE(Pig().dead);
  EXPECT_TRUE(GameStateIs(kStateRunning));
  EXPECT_EQ(sim->Count<GameOverMenu>(), 0);
}

}  // namespace

namespace {

TEST_F(PigFight, ACountingUpClockGainsTwoSecondsAHitAndThreeHundredAtTheDeath) {
  Player& pig = Pig();
  Timer& clock = eng::Create<Timer>(0, 0);
  TimerStart(clock, 0, 0);
  struct Step {
    double hp;  // before the hit
    std::int64_t added;
  };
  // The fatal hit adds 300,000 ms on its own, not on top of the usual 2,000.
  for (const Step& s : {Step{10, 2000}, Step{1, 300'000}}) {
    SetHp(pig, s.hp);
    // No frames pass in this test, so the safe frames of the first hit would never run out by
    // themselves.
    pig.canBeDamaged = true;
    // Brings the clock up to date first, so that the difference measured below is what the hit
    // added.
    TimerUpdate(clock);
    const std::int64_t before = TimerGetTime();
    PlayerTakesHit(pig, pig);
    EXPECT_EQ(TimerGetTime() - before, s.added) << "from " << s.hp << " hit points";
  }
  EXPECT_TRUE(pig.dead);
}

}  // namespace
