// The panels as a player meets them: the Steam edition's start scene after a fight, with its
// board, fallback, tabs, filter, a slow download and bad answers; the touch edition offline with
// its run panel at pause and game over, the grid of a fresh achievement and the mode select's bar.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frontend/menu_dispatch.h"
#include "frontend/menus.h"
#include "frontend/pause.h"
#include "progress/achievement_widgets.h"
#include "progress/achievements.h"
#include "progress/board_fixture.h"
#include "progress/fight_fixture.h"
#include "progress/leaderboards.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"

namespace {

std::vector<std::string> Shown(const ScoreDisplay* panel) {
  std::vector<std::string> rows;
  if (!panel) return rows;
  for (const auto& ref : panel->items)
    if (const ScoreItem* row = ref.get()) rows.push_back(std::to_string(row->rank) + (row->me ? " me" : ""));
  return rows;
}

std::vector<std::string> Ranks(int first, int last) {
  std::vector<std::string> ranks;
  for (int r = first; r <= last; ++r) ranks.push_back(std::to_string(r));
  return ranks;
}

void Click(const std::string& mid) {
  MenuItem* item = MenuItemFind(mid);
  ASSERT_NE(item, nullptr) << mid;
  MenuToggletItem(item->menu.get(), *item, 1);
}

TEST(PanelsRoad, TheSteamStartSceneAfterAFight) {
  fight::SaveFolder save("panels_road");
  {
    std::ofstream ini(save.file("kelbSteam.ini"));
    ini << "[stats]\ntotalKills=12\nrunCount=3\n";
  }
  sim::GameSim game(1, save.path());
  eng::FakeSteam& steam = game.UseFakeSteam();
  steam.SetReady(true, true);
  steam.SetUser(board::kMe, "Hamhock");
  board::ScriptZeroStats(steam);
  std::vector<eng::LeaderboardEntry> forest = board::Board(25, 900);
  steam.SetLeaderboard("lead_forest_201901", forest);
  steam.SetLeaderboard("lead_combo", board::Board(12, 60));
  steam.SetLeaderboard("lead_total_kills", board::Board(4, 5000));
  Config& config = fight::Enter(game, "classic", "levelForest", sim::Edition("steam"));
  EXPECT_EQ(config.leadFilter, "me") << "a save with kills asks for the rows around the player";
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 0) << "no board before the statistics are in and a fight";
  fight::Kill(3);
  fight::Die();
  game.Step(10);
  eng::GotoScene(kRoomStart);
  game.Step(6);
  // The player has no row yet: the first answer is empty, and the top ten come instead.
  const ScoreDisplay* panel = LeaderboardGetDisplay("lead_forest_201901");
  ASSERT_NE(panel, nullptr) << "the start scene shows the level's board once the statistics are in";
  EXPECT_EQ(Shown(panel), Ranks(1, 10));
  EXPECT_EQ(config.leadFilter, "top 10");
  EXPECT_EQ(MenuItemFind("showstats")->fullText, "SHOW: TOP 10");
  Click("combo");
  game.Step(3);
  EXPECT_EQ(LeaderboardGetDisplay("lead_forest_201901"), nullptr) << "the panel moved to the combo board";
  EXPECT_EQ(Shown(LeaderboardGetDisplay("lead_combo")), Ranks(1, 10));
  Click("showstats");  // top 10 -> me: no row of the player on the combo board, and no second fallback
  game.Step(3);
  EXPECT_EQ(config.leadFilter, "me");
  EXPECT_TRUE(Shown(LeaderboardGetDisplay("lead_combo")).empty());
  // A slow answer: the panel spins and the rows wait for it, whatever is clicked meanwhile.
  steam.HoldResults(true);
  Click("totalkills");
  game.Step(3);
  Click("combo");
  Click("showstats");
  EXPECT_EQ(config.leadTable, "lead_total_kills");
  EXPECT_EQ(config.leadFilter, "me");
  ASSERT_NE(LeaderboardGetDisplay("lead_total_kills"), nullptr);
  EXPECT_NE(LeaderboardGetDisplay("lead_total_kills")->spinner.get(), nullptr);
  // Bad answers on the way in change nothing.
  steam.QueueEvent(eng::SteamEvent("leaderboard_download").Set("id", 4242.0).Set("entries", "{\"entries\":[{\"rank\":1}]}"));
  steam.QueueEvent(eng::SteamEvent("leaderboard_download").Set("id", "x").Set("entries", "]["));
  steam.HoldResults(false);
  game.Step(3);
  EXPECT_TRUE(Shown(LeaderboardGetDisplay("lead_total_kills")).empty()) << "the player has no total-kills row";
  EXPECT_FALSE(eng::First<StatsManager>()->loading);
  // Later the player is 14th: the best-fights tab opens the board around them.
  forest[13] = {14, "Hamhock", 886, board::kMe};
  steam.SetLeaderboard("lead_forest_201901", forest);
  Click("bestfights");
  game.Step(3);
  std::vector<std::string> around = Ranks(10, 19);
  around[4] = "14 me";
  EXPECT_EQ(Shown(LeaderboardGetDisplay("lead_forest_201901")), around);
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 1);
}

TEST(PanelsRoad, TheTouchEditionOffline) {
  sim::GameSim game;
  game.Step();
  game.Boot(sim::Edition("plom"));
  game.Step(32);
  eng::GotoScene(kRoomStart);
  game.Step(10);
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 0) << "no leaderboard offline";
  eng::GotoScene(kRoomGame);
  game.Step(40);
  fight::Kill(2);
  PauseGame();
  game.Step(4);
  const StatsDisplay* paused = eng::First<StatsDisplay>();
  ASSERT_NE(paused, nullptr);
  EXPECT_EQ(paused->items.size(), 8u);
  EXPECT_EQ(paused->topMenu.get(), nullptr) << "no tab row on touch";
  EXPECT_EQ(paused->items[1]->value, "2");
  PauseGame();
  game.Step(4);
  EXPECT_EQ(game.world().Count<StatsDisplay>(), 0);
  Achieve("a_dorvish");
  fight::Die();
  game.Step(120);
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 1) << "the game-over screen's run panel, alone";
  const WidgetAchievements* grid = eng::First<WidgetAchievements>();
  ASSERT_NE(grid, nullptr) << "game over on a touch edition shows the grid";
  int starred = 0;
  for (const AchievementItem* icon : grid->Icons()) starred += icon->starred ? 1 : 0;
  EXPECT_EQ(starred, 1);
  EXPECT_FALSE(AchievementById("a_dorvish")->fresh);
  eng::GotoScene(kRoomStart);
  game.Step(10);
  Menu* main = eng::First<Menu>();
  ASSERT_NE(main, nullptr);
  MenuSwitchTo(*main, MenuKind::GameSelect);
  game.Step(60);
  const WidgetAchievementBar* bar = eng::First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr) << "the mode select slides the bar in";
  EXPECT_NEAR(bar->yOff, 30, 1);
  MenuGoBack();
  HideAchievementBars();
  game.Step(60);
  EXPECT_EQ(game.world().Count<WidgetAchievementBar>(), 0);
}

}  // namespace
