// The achievement grid and bar: stars for what was unlocked since last shown, one after another,
// the tooltips, and the bar's slide.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"
#include "progress/achievement_widgets.h"
#include "progress/achievements.h"
#include "support/game_sim.h"

namespace {

// Each test starts in the start scene, after the game has booted and its first frames have run.
// What the widgets show comes from the global achievement table, so a test changes records first
// and then calls ShowAchievements.
class Widgets : public ::testing::Test {
 protected:
  sim::GameSim game;

  void SetUp() override {
    game.Step();
    game.Boot();
    game.Step(32);
    eng::GotoScene(kRoomStart);
    // Past the first menu, whose outfit carousel sends bars away.
    game.Step(10);
  }

  // Past the start scene's first five frames, whose menu must not come with the fight.
  void EnterFight() {
    eng::GotoScene(kRoomGame);
    game.Step(10);
  }

  // The position counts along achievementList, whose ids are the keys of the table. Both lookups
  // use at(), so a wrong position throws instead of quietly adding an empty record.
  static AchievementRecord& At(int position) {
    return global.achievements.at(global.achievementList.at(static_cast<std::size_t>(position)));
  }

  // Per icon, the frames from the end of its delay to its star (-1: no star within 120).
  std::map<int, int> StarFrames(const AchievementWidget& widget) {
    // A start is noted in the first frame an icon's delay is seen at 0, and the star is measured
    // from there. An icon without a star within the 120 frames is left out of the result, so an
    // empty map means no star at all.
    std::map<int, int> started, starred;
    for (int frame = 0; frame < 120; ++frame) {
      game.Step();
      for (const AchievementItem* icon : widget.Icons()) {
        if (icon->delay == 0 && !started.count(icon->index)) started[icon->index] = frame;
        if (icon->starred && !starred.count(icon->index)) starred[icon->index] = frame - started[icon->index];
      }
    }
    return starred;
  }
};

TEST_F(Widgets, FreshStarsComeTenFramesApartAndOnlyOnce) {
  for (int position : {2, 5, 9}) At(position).fresh = true;
  ShowAchievements();
  const WidgetAchievementBar* bar = eng::First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr);
  // The wait depends on the order among the fresh ones, not on the position in the list: 15 frames
  // for the first, then 25 and 35.
  EXPECT_EQ(StarFrames(*bar), (std::map<int, int>{{2, 15}, {5, 25}, {9, 35}}));
  for (int position : {2, 5, 9}) EXPECT_FALSE(At(position).fresh) << position;
  // In the fight the same call makes the grid instead of the bar. The records are global and
  // outlive the scene change, so a fresh flag left set would give a second star here.
  EnterFight();
  ShowAchievements();
  const WidgetAchievements* grid = eng::First<WidgetAchievements>();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(StarFrames(*grid).empty()) << "a star is shown by the first widget alone";
}

TEST_F(Widgets, TheGridTogglesInTheFight) {
  EnterFight();
  ShowAchievements();
  game.Step();
  EXPECT_EQ(game.world().Count<WidgetAchievements>(), 1);
  EXPECT_EQ(game.world().Count<AchievementItem>(), 20);
  ShowAchievements();
  game.Step();
  EXPECT_EQ(game.world().Count<WidgetAchievements>(), 0);
  EXPECT_EQ(game.world().Count<AchievementItem>(), 0);
}

TEST_F(Widgets, TheBarSlidesInAndOutAndEndsItself) {
  ShowAchievements();
  // A second call while the bar is up must not add another one.
  ShowAchievements();
  EXPECT_EQ(game.world().Count<WidgetAchievementBar>(), 1);
  game.Step(90);
  const WidgetAchievementBar* bar = eng::First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->yOff, 30, 0.1);
  // Hiding only starts the slide out; the bar removes itself and its icons within the next 60
  // frames.
  HideAchievementBars();
  game.Step(60);
  EXPECT_EQ(game.world().Count<WidgetAchievementBar>(), 0);
  EXPECT_EQ(game.world().Count<AchievementItem>(), 0);
}

struct TipCase {
  const char* name;
  const char* id;
  bool unlocked;
  double count;
  std::string tip;
};

// Widgets already derives from ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Tooltips : public Widgets, public ::testing::WithParamInterface<TipCase> {};

TEST_P(Tooltips, ShowProgressOnlyWhileLockedWithAThreshold) {
  const TipCase& c = GetParam();
  AchievementRecord& record = *AchievementById(c.id);
  record.unlocked = c.unlocked;
  record.count = c.count;
  ShowAchievements();
  const WidgetAchievementBar* bar = eng::First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr);
  // Stays empty when no icon has the id, so a missing icon fails the comparison too.
  std::string tip;
  for (const AchievementItem* icon : bar->Icons())
    if (icon->id == c.id) tip = icon->Tooltip();
  EXPECT_EQ(tip, c.tip);
}

INSTANTIATE_TEST_SUITE_P(Records, Tooltips,
                         ::testing::Values(TipCase{"LockedKills", "a_fight_100", false, 60, "100 KILL FIGHT\n60/100"},
                                           TipCase{"LockedCustom", "a_dorvish", false, 0, "DORVISH"},
                                           TipCase{"Unlocked", "a_fight_50", true, 70, "50 KILL FIGHT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BarTooltip, StaysTenPixelsInsideTheView) {
  const eng::View view{100, 0, 1280, 720};
  // The view spans x 100 to 1380 and the box is 180 + 20 = 200 wide. Centred on 1370 it would
  // reach 1470, so it is moved left to end at 1370.
  const TooltipBox right = BarTooltipBox(1370, 30, 180, 20, view);
  EXPECT_DOUBLE_EQ(right.right, 100 + 1280 - 10);
  EXPECT_DOUBLE_EQ(right.right - right.left, 200);
  EXPECT_DOUBLE_EQ(right.top, 60);
  EXPECT_DOUBLE_EQ(right.bottom - right.top, 26);
  const TooltipBox left = BarTooltipBox(110, 30, 180, 20, view);
  EXPECT_DOUBLE_EQ(left.left, 110);
  const TooltipBox middle = BarTooltipBox(700, 30, 180, 20, view);
  EXPECT_DOUBLE_EQ((middle.left + middle.right) / 2, 700);
}

// A language change builds the table anew; the icons keep what they show.
TEST_F(Widgets, IconsOutliveTheTableTheyWereBuiltFrom) {
  ShowAchievements();
  game.Step();
  ASSERT_TRUE(TranslationLoad("fr"));
  // This destroys the records, so an icon still pointing into the table would read freed memory in
  // the frames below.
  global.achievements.clear();
  game.Step(40);
  const WidgetAchievementBar* bar = eng::First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->Icons().empty());
  EXPECT_EQ(bar->Icons()[1]->title, "100 KILL FIGHT");
  EXPECT_EQ(bar->Icons()[1]->Tooltip(), "100 KILL FIGHT\n0/100");
}

}  // namespace
