/*
 * Checks how the ball settings travel between the match, the settings file and the menu options.
 * BallConfigChange turns a row id and an option index into a value on the mode and writes the
 * whole section, and BallSettingsRead brings it back from the file. Opening a match also replaces
 * stored values that the menu does not offer and saves the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "ball_game.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_settings.h"
#include "core/settings/settings_file.h"
#include "core/startup/services.h"

namespace {

using balltest::BallGame;

// Reads the raw file, so the exact text is checked without help from BallSettingsRead. A missing
// file gives an empty text, and then Section is empty too.
std::string SettingsText() { return GameSaveFolder().ReadText(kSettingsFileName).value_or(""); }

// The section's lines as they stand in the file, in file order.
std::string Section(const std::string& text) {
  const std::size_t start = text.find("[ballmode]");
  if (start == std::string::npos) return "";
  // The section ends at the line break before the next header, or at the end of the text if it is
  // the last one. That final break is not part of the result.
  const std::size_t end = text.find("\n[", start + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(BallSettings, AFileWithoutTheSectionGivesTheDefaults) {
  sim::GameSim sim;
  sim.Boot();
  sim.Step();
  const BallSettings s = BallSettingsRead();
  EXPECT_EQ(s.ballGrav, 0.3);
  EXPECT_EQ(s.ballSize, 0.9);
  EXPECT_EQ(s.maxHits, -1);
  EXPECT_EQ(s.maxSpeed, 25);
  EXPECT_EQ(s.maxScore, 3);
  EXPECT_EQ(s.balls, 1);
  EXPECT_EQ(s.playerHp, 1);
  EXPECT_EQ(s.buttons, 0);
}

// A row id and option, with a pointer to the field they should change. One pointer type serves all
// rows because the fields are all doubles.
struct ChangeCase {
  std::string mid;
  int option;
  double BallSettings::*field;
  double expected;
};

// An option outside the list must leave the default: maxscore has options 0 to 3, so 3 gives 9 and
// 4 keeps 3. The rows "hits" and "speed" work here although the menu does not show them.
TEST_F(BallGame, EachRowSetsItsSettingByOptionAndOutOfRangeChangesNothing) {
  const ChangeCase cases[] = {
      {"maxscore", 3, &BallSettings::maxScore, 9}, {"maxscore", 4, &BallSettings::maxScore, 3},
      {"balls", 1, &BallSettings::balls, 2},       {"balls", -1, &BallSettings::balls, 1},
      {"buttons", 1, &BallSettings::buttons, 1},   {"hp", 2, &BallSettings::playerHp, 3},
      {"size", 0, &BallSettings::ballSize, 0.7},   {"size", 3, &BallSettings::ballSize, 0.9},
      {"gravity", 2, &BallSettings::ballGrav, 0.5}, {"hits", 1, &BallSettings::maxHits, 5},
      {"hits", 2, &BallSettings::maxHits, 7},      {"speed", 0, &BallSettings::maxSpeed, 25},
  };
  for (const ChangeCase& c : cases) {
    const BallSettings before = mode();
    BallConfigChange(c.mid, c.option);
    EXPECT_EQ(mode().*c.field, c.expected) << c.mid << " " << c.option;
    EXPECT_EQ(BallSettingsRead().*c.field, c.expected) << c.mid << " " << c.option << " is saved";
    // Puts back only the settings part of the mode, so each case starts from the defaults. The
    // file keeps this case's values until the next change writes all the keys again.
    static_cast<BallSettings&>(mode()) = before;
  }
}

TEST_F(BallGame, EveryChangeWritesAllEightKeysInOrder) {
  // An unknown row changes no value but still writes, which shows the defaults in the file.
  BallConfigChange("unknown", 0);
  EXPECT_EQ(Section(SettingsText()),
            "[ballmode]\nballGrav=0.3\nballSize=0.9\nmaxHits=-1\nmaxSpeed=25\nmaxScore=3\nballs=1\nplayerHp=1\n"
            "buttons=0\n");
}

TEST_F(BallGame, TheHitPointsRowSetsBothPigsAtOnce) {
  BallConfigChange("hp", 2);
  EXPECT_EQ(pig(0).hp, 3);
  EXPECT_EQ(pig(1).hp, 3);
}

TEST(BallSettings, OpeningTheMatchShowsAndSavesTheNearestOfferedSettings) {
  sim::GameSim sim;
  // The file must be in place before the match is opened, because opening it reads the section.
  // Keys left out, such as playerHp, are allowed.
  ASSERT_TRUE(sim.world().services().files().WriteText(
      kSettingsFileName, "[ballmode]\nmaxScore=4\nballSize=0.8\nballGrav=0.2\nballs=2\nmaxHits=5\n"));
  BallMode* mode = balltest::EnterBallGame(sim);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->maxScore, 3);
  // Values not on offer are not simply rounded: 0.8 becomes 1.1 although 0.7 and 0.9 are closer.
  // Check each row's own fallback before changing its options.
  EXPECT_EQ(mode->ballSize, 1.1) << "large";
  EXPECT_EQ(mode->ballGrav, 0.3) << "normal";
  EXPECT_EQ(mode->balls, 2);
  EXPECT_EQ(mode->maxHits, 5) << "no row shows it, so it stays";
  // Reading again shows that the replaced values reached the file and not just the running mode.
  const BallSettings saved = BallSettingsRead();
  EXPECT_EQ(saved.maxScore, 3);
  EXPECT_EQ(saved.ballSize, 1.1);
  EXPECT_EQ(saved.ballGrav, 0.3);
}

}  // namespace
