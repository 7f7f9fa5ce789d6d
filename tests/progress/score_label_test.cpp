// The start-game screen's best-score label and lock panel under its level picker.
#include "progress/score_label.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "frontend/game_select.h"
#include "frontend/menu_item.h"
#include "frontend/menu_options.h"
#include "frontend/menu_screens.h"
#include "progress/best_scores.h"
#include "support/booted_game.h"

namespace {

// Opens the start-game screen over a booted start scene, with bests for the forest in two modes
// only; other pairs of level and mode therefore read 0. The tests drive it through Choose and look
// at what the label and the lock panel do after a step.
class StartGameLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    booted::Boot(sim, kRoomStart);
    sim.Step(6);
    MenuHideAll();
    sim.Step();
    // Both scores are in place before the screen is created, so the label has them from its first
    // step.
    BestScoreSet(BestScoreKey(kLevelForest, kModeClassic), 57);
    BestScoreSet(BestScoreKey(kLevelForest, kModeHundredWolves), 83042);
    MenuCreate(MenuKind::StartGameMenu);
    sim.Step();
    picker = MenuItemFind("levelSelect");
  }
  // Shows the picker's option of the level as the picker's row does, in the mode.
  void Choose(const char* level, const char* mode = kModeClassic) {
    for (std::size_t i = 0; i < picker->optionList->size(); ++i) {
      if ((*picker->optionList)[i].id == level) MenuItemSelectOptionByIndex(*picker, static_cast<int>(i));
    }
    // The picker and the configuration are set together, as a real choice would leave them, and
    // the step lets the widgets react to both.
    ConfigInstance()->level = level;
    ConfigInstance()->mode = mode;
    sim.Step();
  }

  sim::GameSim sim;
  // Points into the simulated world and is not checked in SetUp, so a test must assert it before
  // calling Choose.
  MenuItem* picker = nullptr;
};

TEST_F(StartGameLabels, TheBestFollowsTheChoiceAndHidesWhileTheLevelIsLocked) {
  ASSERT_NE(picker, nullptr);
  const ScoreLabel* label = sim.First<ScoreLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parent.get(), picker);
  ASSERT_TRUE(global.levels.size() > 1 && global.levels[1].locked) << "a new player's city is locked";
  const struct {
    const char* level;
    const char* mode;
    double shown;
    const char* text;
  } rows[] = {
      {kLevelForest, kModeClassic, 57, "57"},
      {kLevelCity, kModeClassic, 0, nullptr},
      {kLevelForest, kModeClassic, 57, "57"},
      {kLevelForest, kModeHundredWolves, 83042, "01:23.042"},
      {kLevelForest, kModeOneHp, 0, nullptr},
  };
  for (const auto& row : rows) {
    Choose(row.level, row.mode);
    EXPECT_EQ(label->scoreValue, row.shown) << row.level << " " << row.mode;
    if (row.text) {
      EXPECT_EQ(label->bestScore, row.text) << row.level << " " << row.mode;
    }
  }
}

TEST_F(StartGameLabels, TheLockPanelShowsOnlyForALockedLevel) {
  ASSERT_NE(picker, nullptr);
  const LockInfo* panel = sim.First<LockInfo>();
  ASSERT_NE(panel, nullptr);
  // The locked level comes first, so the second check proves that a panel already showing is
  // switched off again.
  Choose(kLevelCity);
  EXPECT_TRUE(panel->drawLabel);
  Choose(kLevelForest);
  EXPECT_FALSE(panel->drawLabel);
}

TEST_F(StartGameLabels, BothGoWithTheirScreen) {
  // Only the screen is destroyed; the label and the panel have to notice and leave by themselves
  // within the three steps.
  eng::ForEach<StartGameMenu>([](StartGameMenu& screen) { screen.Destroy(); });
  sim.Step(3);
  EXPECT_EQ(sim.Count<ScoreLabel>(), 0);
  EXPECT_EQ(sim.Count<LockInfo>(), 0);
}

}  // namespace
