// The leaderboard panel with its tabs and filter: which board it asks for, which answer fills
// it, and what the clicks do while a download is out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/menu_dispatch.h"
#include "progress/board_fixture.h"
#include "progress/leaderboards.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"

namespace {

using board::BoardTest;

constexpr char kForest[] = "lead_forest_201901";

MenuItem* Item(const std::string& mid) { return MenuItemFind(mid); }

// Clicks go through the same dispatch as the menus use, so a test sees what the menu allows or
// refuses as well as the change itself.
void Click(MenuItem& item, int change = 1) { MenuToggletItem(item.menu.get(), item, change); }

// The first result of a launch finds no row near the player; before the fallback's answer
// comes a tab is clicked: only the tab's board fills the panel.
TEST_F(BoardTest, AFallbackOvertakenByAClickIsDropped) {
  // Board(count, top) gives rank n the score top minus n: Board(3, 9000) holds 8999, 8998 and
  // 8997. The two boards differ in size and scores, so the rows on the panel tell whose answer
  // filled it.
  steam.SetLeaderboard(kForest, board::Board(25));
  steam.SetLeaderboard("lead_total_kills", board::Board(3, 9000));
  BootSteam().leadFilter = "me";
  ShowLeaderboard(kForest);
  game.Step();  // the empty "me" answer; the fallback goes out
  // Holding starts only after the empty answer has been handled, so the one request still out is
  // the fallback's.
  steam.HoldResults(true);
  game.Step();
  StatsManager& stats = Stats();
  EXPECT_TRUE(stats.hadToFallBack);
  EXPECT_FALSE(stats.loading) << "the fallback does not hold the tabs";
  ASSERT_EQ(stats.requests.size(), 1u);
  MenuItem* total = Item("totalkills");
  ASSERT_NE(total, nullptr) << "the tab row comes with the first rows, even none";
  EXPECT_EQ(Item("showstats")->actopt, 2) << "the selector shows top 10 without a click";
  // The click is taken because loading is false, although the fallback is still in the request
  // table. It makes the tab's download the newest request.
  Click(*total);
  EXPECT_TRUE(stats.loading);
  // Both answers are let go together. The fallback's belongs to the older request, so its 25
  // forest rows must not reach the panel.
  steam.HoldResults(false);
  game.Step(2);
  const ScoreDisplay* panel = LeaderboardGetDisplay("lead_total_kills");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"1 PLAYER 1 8999", "2 PLAYER 2 8998", "3 PLAYER 3 8997"}));
  EXPECT_TRUE(stats.requests.empty());
  EXPECT_FALSE(stats.loading);
  // The log line shows that the fallback's answer did arrive and was turned away for its age;
  // without it the test would also pass if the answer had never come.
  EXPECT_TRUE(game.Logged("came after a newer request; dropped"));
}

TEST_F(BoardTest, ClicksWhileLoadingChangeNothing) {
  steam.SetLeaderboard(kForest, board::Board(5));
  Config& config = BootSteam();
  config.leadFilter = "top 10";
  ShowLeaderboard(kForest);
  // The first board has to be in before the filter is clicked, or that click would itself fall
  // into a running download and be ignored.
  game.Step(2);
  steam.HoldResults(true);
  MenuItem* filter = Item("showstats");
  ASSERT_NE(filter, nullptr);
  Click(*filter);  // to "me": a download goes out and is held
  ASSERT_TRUE(Stats().loading);
  // Counted after the first click's download went out, so one more Steam call from either of the
  // next two clicks would change the number.
  const std::size_t calls = steam.calls().size();
  Click(*Item("combo"));
  Click(*filter);
  EXPECT_EQ(config.leadTable, kForest);
  EXPECT_EQ(config.leadFilter, "me");
  // The filter stood at option 2, the top 10, and one step forward wrapped round to option 0,
  // "me". Had the second click counted, it would stand at 1.
  EXPECT_EQ(filter->actopt, 0);
  EXPECT_FALSE(Item("combo")->active);
  EXPECT_EQ(steam.calls().size(), calls);
  EXPECT_NE(LeaderboardGetDisplay(kForest)->spinner.get(), nullptr) << "the held download spins";
}

// No frame is stepped here: ShowLeaderboard itself has to clean up after the refusal, because no
// answer will ever come to end the loading. The panel still opens, only without a spinner.
TEST_F(BoardTest, ARefusedDownloadLeavesNoSpinnerAndNoWait) {
  BootSteam();
  steam.RefuseDownloads(true);
  ShowLeaderboard(kForest);
  const StatsManager& stats = Stats();
  EXPECT_FALSE(stats.loading);
  EXPECT_TRUE(stats.requests.empty());
  ASSERT_NE(LeaderboardGetDisplay(kForest), nullptr);
  EXPECT_EQ(LeaderboardGetDisplay(kForest)->spinner.get(), nullptr);
}

TEST_F(BoardTest, OnlyNumbersFromSteamAreTaken) {
  steam.SetLeaderboard(kForest, board::Board(2));
  BootSteam();
  steam.ScriptStat("stat_launch_times", std::nan(""));
  steam.ScriptStat("stat_kills_forest_201609", std::nan(""));
  // With runcounted down this launch is still to be counted, so the count meets the NaN that Steam
  // holds.
  ConfigInstance()->runcounted = false;
  ShowLeaderboard(kForest);
  game.Step(2);
  EXPECT_FALSE(steam.Called("SetStat stat_launch_times nan"));
  // NaN is unequal to itself, so EXPECT_EQ could not show that the value was left as it was.
  EXPECT_TRUE(std::isnan(steam.stats().at("stat_launch_times")));
  // Both outcomes are fine, no cached best at all or a real number. Looking it up with find keeps
  // the check from adding the entry, as operator[] would.
  const auto cached = Stats().bestScores.find("best_levelForest_classic");
  EXPECT_TRUE(cached == Stats().bestScores.end() || !std::isnan(cached->second));
}

TEST_F(BoardTest, EachLaunchIsCountedOnce) {
  steam.SetLeaderboard(kForest, board::Board(2));
  BootSteam();
  ShowLeaderboard(kForest);
  game.Step(2);
  // The second showing belongs to the same launch. Counting every showing would end at 6 instead
  // of 5, in Steam's stat and in the config's copy alike.
  ShowLeaderboard(kForest);
  game.Step(2);
  EXPECT_EQ(steam.stats().at("stat_launch_times"), 5);
  EXPECT_EQ(ConfigInstance()->launchTimes, 5);
}

// One mode and table with the tab row they should give. The name becomes the end of the test's
// name, so it holds only letters and digits.
struct TabCase {
  const char* name;
  std::string mode, table;
  std::vector<std::string> tabs;  // "TEXT" with "*" for the active tab
};

class BoardTabs : public BoardTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(BoardTabs, FollowTheModeAndTheTable) {
  const TabCase& c = GetParam();
  Config& config = BootSteam();
  // The table gets a row of its own so that an answer with rows comes back; the tab row is built
  // when the first answer arrives.
  steam.SetLeaderboard(c.table, board::Board(1));
  config.mode = c.mode;
  ShowLeaderboard(c.table);
  game.Step(3);
  const ScoreDisplay* panel = LeaderboardGetDisplay(c.table);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->topMenu.get(), nullptr);
  std::vector<std::string> tabs;
  // The texts are compared as one list, so a missing tab, a wrong order or a second active tab
  // fails the case too.
  for (MenuItem* tab : panel->topMenu->LiveItems()) tabs.push_back(tab->fullText + (tab->active ? "*" : ""));
  EXPECT_EQ(tabs, c.tabs);
}

// The mode picks the first tab's text and the table picks the active tab, independently: "1hp"
// with lead_total_kills gives "1HP FIGHTS" unmarked and "TOTAL*". The hundred wolves' mode has a
// single tab.
INSTANTIATE_TEST_SUITE_P(
    Tabs, BoardTabs,
    ::testing::Values(TabCase{"Classic", "classic", kForest, {"BEST FIGHTS*", "TOTAL", "COMBO"}},
                      TabCase{"OneHp", "1hp", "lead_1hp_forest_201901", {"1HP FIGHTS*", "TOTAL", "COMBO"}},
                      TabCase{"HundredWolves", "pigvs100beta", "lead_pigvs100_201902", {"VS100 TIMES*"}},
                      TabCase{"ComboTable", "classic", "lead_combo", {"BEST FIGHTS", "TOTAL", "COMBO*"}},
                      TabCase{"TotalTable", "1hp", "lead_total_kills", {"1HP FIGHTS", "TOTAL*", "COMBO"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TheHistoryViewAsksForTheOlderBoard) {
  steam.SetLeaderboard("lead_top_fights", board::Board(2, 40));
  BootSteam().leadFilter = "top 10";
  // With history on, asking for the forest board downloads lead_top_fights instead, and the panel
  // is then found under that name. A board without an older page, as at the end of the test, is
  // asked for under its own name.
  Stats().history = true;
  ShowLeaderboard(kForest);
  game.Step(2);
  EXPECT_TRUE(steam.Called("DownloadLeaderboard lead_top_fights top10"));
  ASSERT_NE(LeaderboardGetDisplay("lead_top_fights"), nullptr);
  EXPECT_EQ(Rows(*LeaderboardGetDisplay("lead_top_fights")).size(), 2u);
  EXPECT_EQ(Stats().title, "2016.09.01");
  ShowLeaderboard("lead_pirate_201911");
  EXPECT_TRUE(steam.Called("DownloadLeaderboard lead_pirate_201911 top10")) << "a board no page covers";
}

// One panel at a time, and a panel takes down only its own rows, menus and spinner.
TEST_F(BoardTest, PanelsReplaceEachOtherAndDestroyOnlyTheirOwnParts) {
  steam.SetLeaderboard(kForest, board::Board(4));
  BootSteam().leadFilter = "top 10";
  ShowLeaderboard(kForest);
  game.Step(2);
  // This display is made directly, beside the open panel, and has no board's parts of its own. If
  // destroying it swept up every row and menu in the world, the four rows below would be gone.
  ScoreDisplay& stray = eng::Create<StatsDisplay>(0, 0);
  game.Step();
  stray.Destroy();
  game.Step();
  const ScoreDisplay* panel = LeaderboardGetDisplay(kForest);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rows(*panel).size(), 4u);
  EXPECT_NE(panel->topMenu.get(), nullptr);
  EXPECT_NE(panel->bottomMenu.get(), nullptr);
  // Opening the totals has to take the board down with it: a row left behind would lift the count
  // of items above 11.
  ShowStatistics();
  game.Step();
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 1);
  EXPECT_EQ(game.world().Count<ScoreTopMenu>(), 0);
  EXPECT_EQ(game.world().Count<ScoreBottomMenu>(), 0);
  EXPECT_EQ(game.world().Count<ScoreItem>(), 11) << "the totals' rows alone";
}

TEST_F(BoardTest, NoBoardOrTheBallGameOpensNoPanel) {
  Config& config = BootSteam();
  ShowStatistics();
  EXPECT_FALSE(ShowLeaderboard(""));
  EXPECT_EQ(game.world().Count<StatsDisplay>(), 1) << "no board leaves the open panel";
  config.mode = "wolfball";
  // The ball game returns true although nothing opens, and it closes the totals too. An empty name
  // returns false and touches nothing.
  EXPECT_TRUE(ShowLeaderboard(kForest));
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 0);
}

}  // namespace
