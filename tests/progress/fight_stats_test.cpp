/*
 * Drives the fight's statistics frame by frame: the combo meter with its quiet timer and its text,
 * the fight time, and the run counters read by key. Hits are written straight into FightStats, and
 * stepping the game then lets the combo run out or be drawn. The frame counts are exact at 60
 * frames a second, so an extra step in a test can change its result.
 */
#include "progress/fight_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/pause.h"
#include "progress/fight_fixture.h"

namespace {

// A hit as the combo counts it (the pig's part): the meter grows and the quiet timer restarts.
void Hit(FightStats& stats) {
  ++stats.comboMeter;
  // Setting the timer afresh at each hit makes the end count from the last hit, not the first.
  stats.timer[FightStats::kTimerComboEnd] = stats.comboResetTime;
}

std::vector<eng::DrawCall> TextsOf(sim::GameSim& game, const std::string& text) {
  std::vector<eng::DrawCall> found;
  for (const eng::DrawCall& call : game.draws())
    if (call.type == eng::DrawCall::Type::Text && call.utf8 == text) found.push_back(call);
  return found;
}

struct ComboCase {
  const char* name;
  std::vector<int> combos;  // lengths, each left to go quiet
  double topCombo;
};

class ComboEnd : public ::testing::TestWithParam<ComboCase> {};

// A combo ends 90 quiet frames after its last hit and its length becomes the fight's best when longer.
TEST_P(ComboEnd, TheLongestEndedComboIsTheTop) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  FightStats& stats = *game.First<FightStats>();
  for (int length : GetParam().combos) {
    for (int i = 0; i < length; ++i) {
      // The gap comes before each hit but the first, so no frame has passed since the last hit
      // when the 89 quiet ones begin.
      if (i > 0) game.Step(10);
      Hit(stats);
    }
    game.Step(89);
    EXPECT_EQ(stats.comboMeter, length) << "a combo lasts 90 frames after its last hit";
    game.Step(1);
    EXPECT_EQ(stats.comboMeter, 0);
  }
  EXPECT_EQ(RunStatValue("stat_top_combo"), GetParam().topCombo);
}

// Both orders are needed: after 8 a combo of 5 must not overwrite the top, and after 5 a combo of
// 8 must raise it.
INSTANTIATE_TEST_SUITE_P(Combos, ComboEnd,
                         ::testing::Values(ComboCase{"OneHit", {1}, 1}, ComboCase{"EightThenFive", {8, 5}, 8},
                                           ComboCase{"FiveThenEight", {5, 8}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComboCounter, ShowsFromTheSecondHitAndTurnsRedAtTwenty) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  FightStats& stats = *game.First<FightStats>();
  Hit(stats);
  game.Step();
  EXPECT_TRUE(TextsOf(game, "1 HIT COMBO").empty()) << "a single hit shows nothing";
  for (int hits = 2; hits <= 20; ++hits) {
    Hit(stats);
    game.Step();
    const std::vector<eng::DrawCall> texts = TextsOf(game, std::to_string(hits) + " HIT COMBO");
    ASSERT_EQ(texts.size(), 2u) << "shadow and text";
    // Only the shadow, drawn first, changes colour: olive up to 19 hits, red at 20.
    const eng::Color shadow = hits < 20 ? eng::Color{128, 128, 0} : eng::Color{255, 0, 0};
    EXPECT_EQ(texts[0].text.color, shadow) << hits;
    EXPECT_EQ(texts[1].text.color, eng::kWhite);
    EXPECT_EQ(texts[0].text.halign, eng::HAlign::Right);
  }
}

TEST(FightTime, CountsWholeSecondsOfUnpausedPlay) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  const double before = RunStatValue("stat_fight_time");
  game.Step(150);
  // PauseGame toggles, so the second call resumes play. The two stretches of 150 frames are 2.5 s
  // each and make 5 only if the half second survives the pause; dropping it would give 4, and
  // counting the 300 paused frames would give 10.
  PauseGame();
  game.Step(300);
  PauseGame();
  game.Step(150);
  EXPECT_EQ(RunStatValue("stat_fight_time") - before, 5);
}

TEST(RunStats, OutsideAFightNothingIsCountedAndAnUnknownKeyReadsZero) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  RunStatIncrease("stat_total_strikes", 3);
  RunStatIncrease("stat_total_strikes");
  EXPECT_EQ(RunStatValue("stat_total_strikes"), 4);
  EXPECT_EQ(RunStatValue("stat_not_counted"), 0);
  EXPECT_TRUE(game.Logged("UNDEFINED: stat_not_counted"));
  eng::GotoScene(kRoomStart);
  game.Step();
  ASSERT_FALSE(eng::Exists<FightStats>());
  // With no FightStats in the scene both calls must do nothing, and the earlier 4 is gone too.
  RunStatIncrease("stat_total_strikes", 3);
  RunStatSet("stat_total_strikes", 9);
  EXPECT_EQ(RunStatValue("stat_total_strikes"), 0);
}

}  // namespace
