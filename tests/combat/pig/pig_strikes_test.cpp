/*
 * Taps keys in a booted fight and checks the hitboxes they make: code, place, sprite, id and
 * lifetime. A strike's code is a pose number too, so idx is compared with the pose constants.
 * Timing decides most results: after n quiet frames a tap lands n + 1 frames after the previous
 * one, and 15 frames without a strike reset the stance. Waits of 5 therefore stay inside a combo,
 * while 16 starts a new one.
 */
#include "combat/pig/pig_strikes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/pig/poses.h"
#include "core/audio/sound.h"
#include "core/startup/config.h"
#include "pig_fight.h"
#include "progress/fight_stats.h"

namespace {

using namespace pigtest;  // NOLINT: the keys and the fixture


TEST_F(PigFight, TheChainGoesThreeTwoFourTwentySevenThirtyThreeSixteenAndAgain) {
  // The pig faces left after landing, so left presses are same-side strikes.
  EXPECT_EQ(Codes({{Left, 0}, {Left, 5}, {Left, 5}, {Left, 5}, {Left, 5}, {Left, 5}, {Left, 16}}),
            (std::vector<int>{3, 2, 4, 27, 33, 16, 3}));
}

// The pig starts facing left, so alternating from Right makes every press a turn. After the fourth
// code the cycle returns to 27 without a reset.
TEST_F(PigFight, TurnsInARowGoTwentySevenThreeFiveThirtyThree) {
  EXPECT_EQ(Codes({{Right, 0}, {Left, 5}, {Right, 5}, {Left, 5}, {Right, 5}}),
            (std::vector<int>{27, 3, 5, 33, 27}));
  // A same-side strike restarts the count.
  EXPECT_EQ(Codes({{Right, 16}, {Right, 5}, {Left, 5}}), (std::vector<int>{3, 2, 27}));
}

// The jab is on frame 0, the refused turn on frame 2 and the accepted strike on frame 4. The
// refusal leaves lastStrike and lastStrikeStep at the jab, so the gap is still measured from the
// last strike that was made, not from the last press.
TEST_F(PigFight, AStrikeInsideTheGapIsRefusedButStillTurnsAdvancesAndArmsTheReset) {
  Player& pig = Pig();
  EXPECT_EQ(TapCode(Left), pose::kJab);
  const int lastStep = pig.lastStrikeStep;
  sim->Step();
  EXPECT_EQ(TapCode(Right), -1) << "2 frames after the jab";
  EXPECT_EQ(pig.Pose(), pose::kTurnedFirst);
  EXPECT_EQ(pig.dir, 1);
  EXPECT_EQ(pig.timer[Player::kTimerStanceReset], 15);
  EXPECT_EQ(pig.lastStrikeStep, lastStep);
  EXPECT_EQ(pig.lastStrike, pose::kJab);
  sim->Step();
  EXPECT_EQ(TapCode(Right), pose::kTurnedFourth) << "the refused 27 carried the combo on";

  SetUp();
  // Both calls fall in the same frame; && runs the second only if the first one struck.
  EXPECT_FALSE(PlayerDoStrike(Pig(), -1, 0) && PlayerDoStrike(Pig(), -1, 0)) << "the chooser answers the refusal";
}

TEST_F(PigFight, HitboxPlacesOverCodeSideAndState) {
  // Each wait in setup comes before its own tap. forward is measured towards the facing side and
  // up is positive above the pig's origin, so the same kind of number serves both directions.
  struct Case {
    const char* name;
    std::vector<Move> setup;
    int settle;  // frames between the setup and the measured tap
    int key;
    int code;
    double forward, up;
    int facing;
  };
  // The jab facing left lies at px - 74, py - 10. The first turn to the right lies at px + 88, and
  // its up of -8 puts it below the origin at py + 8.
  const Case cases[] = {
      {"jab to the left", {}, 0, Left, 3, 74, 10, -1},
      {"first turn to the right", {}, 0, Right, 27, 88, -8, 1},
      {"second of the combo", {{Left, 0}}, 5, Left, 2, 68, 16, -1},
      {"third of the combo", {{Left, 0}, {Left, 5}}, 5, Left, 4, 62, 24, -1},
      {"third turn", {{Right, 0}, {Left, 5}}, 5, Right, 5, 82, 24, 1},
      {"combo finisher", {{Left, 0}, {Left, 5}, {Left, 5}, {Left, 5}, {Left, 5}}, 5, Left, 16, 78, 16, -1},
      {"jump strike", {}, 0, Up, 16, 68, 32, -1},
      {"air kick rising", {{Up, 0}}, 5, Left, 13, 108, 8, -1},
      {"air kick falling", {{Up, 0}}, 30, Left, 13, 108, -20, -1},
      {"double air kick that lifts", {{Up, 0}}, 5, Right, 28, 90, -10, 1},
      {"double air kick after the flip", {{Up, 0}, {Up, 2}}, 16, Right, 28, 90, -32, 1},
      {"duck strike", {}, 0, Down, 14, 88, -40, -1},
      {"second duck strike", {{Down, 0}}, 16, Down, 15, 88, -40, -1},
      {"uppercut from a duck", {{Down, 0}}, 5, Left, 10, 78, 16, -1},
      {"slam strike", {{Up, 0}, {Down, 10}}, 5, Left, 19, 88, -40, -1},
      {"turned duck strike", {{Down, 0}}, 5, Right, 15, 88, -40, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    for (const Move& m : c.setup) {
      sim->Step(m.wait);
      Tap(m.key);
    }
    sim->Step(c.settle);
    // Read before the tap, because the hitbox is placed from where the pig was before that frame
    // moved it.
    const double px = pig.x, py = pig.y;
    const std::vector<PlayerStrike*> made = TapStrikes({c.key});
    ASSERT_FALSE(made.empty()) << c.name;
    const PlayerStrike& box = *made.front();
    EXPECT_EQ(box.idx, c.code) << c.name;
    EXPECT_DOUBLE_EQ(box.x, px + c.facing * c.forward) << c.name;
    EXPECT_DOUBLE_EQ(box.y, py - c.up) << c.name;
    EXPECT_EQ(box.xscale, c.facing) << c.name;
    EXPECT_EQ(box.dir, c.facing) << c.name;
    const bool vertical = c.code == 10 || c.code == 16;
    EXPECT_EQ(box.sprite, sim->world().sprites().Find(vertical ? "sprite_strike_vertical" : "strike_swoosh")) << c.name;
    EXPECT_EQ(made.size(), c.code == 28 ? 2u : 1u) << c.name;
    // The double air kick has a second box, 90 px behind the pig and facing the other way. Both
    // carry one strikeid, so they can be recognised as the same strike.
    if (c.code == 28) {
      const PlayerStrike& twin = *made[1];
      EXPECT_DOUBLE_EQ(twin.x, px - c.facing * 90) << c.name;
      EXPECT_DOUBLE_EQ(twin.y, box.y) << c.name;
      EXPECT_EQ(twin.dir, -c.facing) << c.name;
      EXPECT_EQ(twin.strikeid, box.strikeid) << "one strike, one id";
    }
  }
}

TEST_F(PigFight, TheFlipStrikesCircleThePigUncountedAndNeverRefused) {
  Player& pig = Pig();
  Tap(Up);
  sim->Step(2);
  const double strikesBefore = RunStatValue("stat_total_strikes");
  struct Made {
    int code;
    bool canCatch;
  };
  std::vector<Made> made;  // hitboxes die before the flip ends: keep what they were
  for (PlayerStrike* s : TapStrikes({Up})) made.push_back({s->idx, s->canCatch});
  // The second Up and these 14 frames together must yield the 13 hitboxes counted below, so not
  // every frame makes one.
  for (int i = 0; i < 14; ++i) {
    const double px = pig.x, py = pig.y, tilt = pig.angle;
    for (PlayerStrike* s : StepStrikes()) {
      // With a tilt of 0 the angle is -150 degrees: the box lies 78 px to the left and 45 px
      // below. Sine is subtracted because y grows downwards.
      const double a = (tilt - 150) * M_PI / 180;  // facing left, at the tilt before this frame's turn
      EXPECT_NEAR(s->x, px + 90 * std::cos(a), 1e-6);
      EXPECT_NEAR(s->y, py - 90 * std::sin(a), 1e-6);
      made.push_back({s->idx, s->canCatch});
    }
  }
  ASSERT_EQ(made.size(), 13u);
  for (const Made& m : made) {
    EXPECT_EQ(m.code, pose::kFlip);
    EXPECT_FALSE(m.canCatch);
  }
  EXPECT_EQ(RunStatValue("stat_total_strikes"), strikesBefore);
}

TEST_F(PigFight, TheDoubleDuckStrikeComesWithinNineteenFramesOfTheSlamLanding) {
  // The tap adds a frame, so 18 strikes 19 frames after the landing and still gives the double
  // strike, while 19 strikes on the 20th and gives the plain duck strike.
  for (int wait : {18, 19}) {  // the landing frame plus `wait` frames
    SetUp();
    Player& pig = Pig();
    Tap(Up);
    sim->Step(10);
    Tap(Down);
    while (pig.slam) sim->Step();
    // The landing counts as a strike of its own, and the window is measured from it.
    ASSERT_EQ(pig.lastStrike, pose::kSlamLanding);
    sim->Step(wait);
    const std::vector<PlayerStrike*> made = TapStrikes({Right});
    ASSERT_FALSE(made.empty()) << wait;
    if (wait == 18) {
      ASSERT_EQ(made.size(), 2u);
      EXPECT_EQ(made[0]->idx, pose::kDoubleDuckStrike);
      EXPECT_DOUBLE_EQ(made[1]->x - pig.x, 88);
      EXPECT_DOUBLE_EQ(pig.y - made[1]->y, -30);
    } else {
      EXPECT_EQ(made[0]->idx, pose::kDuckStrike2) << "20 frames after the slam strike";
    }
  }
}

// The first kick decides what follows. Kicked to the facing side, the pig may kick again to either
// side; kicked by turning, it makes the double kick, and the next turn changes dir without a
// hitbox.
TEST_F(PigFight, AirKicksRepeatAndADoubleKickOnlyTurnsAfterwards) {
  Player& pig = Pig();
  Tap(Up);
  sim->Step(2);
  EXPECT_EQ(TapCode(Left), pose::kAirKick);
  sim->Step(4);
  EXPECT_EQ(TapCode(Right), pose::kAirKick) << "either side, until the reset";
  SetUp();
  Player& again = Pig();
  Tap(Up);
  sim->Step(2);
  EXPECT_EQ(TapCode(Right), pose::kDoubleAirKick);
  sim->Step(4);
  EXPECT_EQ(TapCode(Left), -1);
  EXPECT_EQ(again.dir, -1) << "it turned without striking";
  sim->Step(4);
  EXPECT_EQ(TapCode(Left), pose::kDoubleAirKick) << "a same-side strike in the double-kick pose";
  EXPECT_EQ(TapCode(Up), -1) << "the double kick used the second jump";
  EXPECT_FALSE(again.flip);
  (void)pig;
}

TEST_F(PigFight, TheStrikeSoundKeepsItsOwnGap) {
  const auto strikeSounds = [&] {
    int n = 0;
    // Counts only the starts of this one sound, since other sounds share the log.
    for (const eng::SoundEvent& e : sim->sounds()) n += e.type == eng::SoundEvent::Type::Play && e.sound == sfx::kStrikeB;
    return n;
  };
  const int before = strikeSounds();
  Tap(Left);
  EXPECT_EQ(strikeSounds(), before + 1);
  sim->Step(4);
  // The strike is accepted although its sound is held back: the two gaps are separate, and the
  // sound's is the longer.
  EXPECT_EQ(TapCode(Left), pose::kCombo2);
  EXPECT_EQ(strikeSounds(), before + 1) << "5 frames after the last sound";
  sim->Step(6);
  Tap(Left);
  EXPECT_EQ(strikeSounds(), before + 2) << "7 frames after it";
}

TEST_F(PigFight, StrikeIdsAreTheFrameCounterTimesAHundred) {
  const std::vector<PlayerStrike*> first = TapStrikes({Left});
  ASSERT_EQ(first.size(), 1u);
  const long long firstId = first[0]->strikeid;
  EXPECT_EQ(firstId, ConfigInstance()->step * 100);
  sim->Step(4);
  const std::vector<PlayerStrike*> second = TapStrikes({Left});
  ASSERT_EQ(second.size(), 1u);
  // Four quiet frames and the tap make 5 frames, times 100.
  EXPECT_EQ(second[0]->strikeid - firstId, 500);
}

TEST_F(PigFight, AHitboxLivesSixFrames) {
  const std::vector<PlayerStrike*> made = TapStrikes({Left});
  ASSERT_EQ(made.size(), 1u);
  // The instance is destroyed during the steps below, so the raw pointer must not be used after
  // them.
  const eng::Ref<PlayerStrike> box(made[0]);
  // The tap's own frame is the first of the six, so five more reach the last one.
  sim->Step(5);
  EXPECT_TRUE(box.get()) << "alive in its 6th frame";
  sim->Step();
  EXPECT_FALSE(box.get());
}

// Needs no fight: the answer depends on the code alone, so every pose number of the main sheet is
// tried.
TEST(StrikeCodes, AirKicks) {
  for (int code = 0; code < pose::kSheetFrames; ++code) {
    EXPECT_EQ(StrikeIsAirKick(code), code == 13 || code == 28 || code == 34) << code;
  }
}

}  // namespace
