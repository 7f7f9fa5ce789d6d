/*
 * Checks the game-over score as it drops in and counts up, and the tip picked from the kills. The
 * count tests create the score by hand inside a running fight and set its kills and best before
 * the first step, so no death is involved; stepping the game then moves the head, the ring, the
 * star and the sounds together. The tip tests call the chooser directly, and the last test ties
 * both parts to a real death.
 */
#include "progress/game_over_score.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/audio/sound.h"
#include "core/helpers/helpers_text.h"
#include "core/startup/game_control.h"
#include "core/text/translation.h"
#include "progress/fight_fixture.h"
#include "progress/tips.h"

namespace {

struct ScoreCase {
  const char* name;
  const char* mode;
  double kills, best;
  // In the rows below a position lights per 5 kills in classic and per 2 in 1hp: 60 kills light 12
  // and 26 light 13. The ring ends at 35, so 200 kills do not light 40.
  int litPositions;
  // One for every 5 lit positions, rounded down: 13 lit give 2, all 35 give 7.
  int bigBits;  // big bits that pop
  bool star;
};

int Plays(sim::GameSim& game, eng::SoundId sound) {
  int plays = 0;
  for (const eng::SoundEvent& event : game.sounds())
    plays += event.type == eng::SoundEvent::Type::Play && event.sound == sound;
  return plays;
}

// Steps until the count has settled; the shown count when the star came up, or -1.
double RunUntilSettled(sim::GameSim& game, GameOverScore& score) {
  // No shown count is negative, so -1 can stand for a star that never came up.
  double starShownAt = -1;
  // With 0 kills the count is settled from the start while the head still has to drop, so at least
  // 201 frames are run. The limit of 900 ends the loop if the count never arrives.
  for (int frame = 0; frame < 900 && !(score.displayScore >= score.kills && frame > 200); ++frame) {
    game.Step();
    if (score.star && starShownAt < 0) starShownAt = score.displayScore;
  }
  return starShownAt;
}

class ScoreCount : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreCount, CountsUpLightsRingAndStarsBest) {
  const ScoreCase& c = GetParam();
  sim::GameSim game;
  fight::Enter(game, c.mode, "levelForest");
  GameOverScore& score = eng::Create<GameOverScore>(640, eng::SceneView().y - 512);
  score.kills = c.kills;
  score.best = c.best;
  const int popsBefore = Plays(game, sfx::kPop);
  const double starShownAt = RunUntilSettled(game, score);
  EXPECT_EQ(score.displayScore, c.kills);
  // With 12 positions lit the head ends at 60 - 96 = -36 degrees; with none it stays at 60.
  EXPECT_DOUBLE_EQ(score.headAngle, 60 - 8.0 * c.litPositions) << "the head turns 8 degrees per lit position";
  EXPECT_EQ(score.star, c.star);
  if (c.star) {
    // The count has to land on the best exactly: for 200 against 150 the star is due at 150, well
    // before the end.
    EXPECT_EQ(starShownAt, c.best) << "the star shows when the count reaches the best";
  }
  EXPECT_EQ(Plays(game, sfx::kPop) - popsBefore, c.bigBits) << "one pop per big bit";
  for (std::size_t k = 1; k <= 7; ++k) {
    const bool popped = static_cast<int>(k) <= c.bigBits;
    EXPECT_EQ(score.mainBitScales[k] > 0, popped) << "big bit " << k;
  }
  EXPECT_EQ(score.inPosition, true);
  EXPECT_NEAR(score.basey - eng::SceneView().y, 280, 1) << "the head settles 280 px below the view's top";
}

// Kills equal to the best are enough for the star, as in the 60 against 60 row, while the timed
// mode gives none even for 100 against 0.
INSTANTIATE_TEST_SUITE_P(
    Fights, ScoreCount,
    ::testing::Values(ScoreCase{"NoKills", "classic", 0, 10, 0, 0, false},
                      ScoreCase{"SevenKills", "classic", 7, 40, 1, 0, false},
                      ScoreCase{"TwoHundredAgainst150", "classic", 200, 150, 35, 7, true},
                      ScoreCase{"TwentySixInOneHp", "1hp", 26, 30, 13, 2, false},
                      ScoreCase{"ANewBest", "classic", 60, 60, 12, 2, true},
                      ScoreCase{"HundredWolvesHasNoRingOrStar", "pigvs100beta", 100, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreCount, TwoHundredStartsInStepsOfTwoAndTicksEachStep) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  GameOverScore& score = eng::Create<GameOverScore>(640, eng::SceneView().y - 512);
  score.kills = 200;
  score.best = 150;
  while (score.displayScore == 0) game.Step();
  EXPECT_EQ(score.displayScore, 2);
  int ticks = 0;
  for (const eng::SoundEvent& sound : game.sounds()) ticks += sound.sound == sfx::kMenuClick;
  EXPECT_EQ(ticks, 1);
}

// --- Tips ------------------------------------------------------------------------------------

struct TipCase {
  double kills;
  std::set<std::string> keys;
};

class Tips : public ::testing::TestWithParam<TipCase> {};

TEST_P(Tips, EachRangeDrawsFromItsOwnRow) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  std::set<std::string> allowed, seen;
  // The chooser returns translated text, so the keys are translated before comparing.
  for (const std::string& key : GetParam().keys) allowed.insert(_s(key));
  // If the tips of a row of four are equally likely, the chance that a given one is missing after
  // 60 draws is about 3 in 100 million.
  for (int draw = 0; draw < 60; ++draw) {
    const std::string tip = ChooseTipFromKills(GetParam().kills);
    EXPECT_TRUE(allowed.count(tip)) << GetParam().kills << ": " << tip;
    seen.insert(tip);
  }
  EXPECT_EQ(seen, allowed) << "every tip of the row comes up";
}

const std::set<std::string> kEasy = {"tip_easy_1", "tip_easy_2", "tip_easy_3", "tip_easy_4"};
const std::set<std::string> kMedium = {"tip_medium_1", "tip_medium_2", "tip_medium_3"};
// The rows sit on the edges of the ranges: 10 is the last easy count and 11 the first medium one,
// and "tip_score_50" is due at 51, not at 50.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Tips,
    ::testing::Values(TipCase{0, kEasy}, TipCase{10, kEasy}, TipCase{11, kMedium}, TipCase{50, kMedium},
                      TipCase{51, {"tip_score_50", "tip_one_more_time", "tip_more_kills"}},
                      TipCase{199, {"tip_one_more_time", "tip_more_kills", "tip_score_100"}},
                      TipCase{200, {"tip_score_200", "tip_one_more_time", "tip_more_kills"}}));

TEST(Tips, GameOverStoresTheTipUpperCase) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  fight::Kill(3);
  fight::Die();
  const std::string tip = eng::First<GameControl>()->tip;
  bool easy = false;
  // The stored tip is upper case, unlike the chooser's result, so each candidate is raised the
  // same way. Three kills fall in the easy range.
  for (const std::string& key : kEasy) easy = easy || tip == UpperCaseAscii(_s(key));
  EXPECT_TRUE(easy) << tip;
  ASSERT_NE(eng::First<GameOverScore>(), nullptr) << "the game-over screen shows the score";
  EXPECT_EQ(eng::First<GameOverScore>()->kills, 3);
}

}  // namespace
