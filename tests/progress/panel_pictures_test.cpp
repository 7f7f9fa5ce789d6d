// The side panels and achievement widgets through the real renderer, saved as PNGs to look at:
// a leaderboard around the player, the totals with CLEAR hovered, the fight's grid and the
// menus' bar with their tooltips.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "engine/bridges/fake_steam.h"
#include "engine/headless/headless_input.h"
#include "progress/achievement_widgets.h"
#include "progress/achievements.h"
#include "progress/board_fixture.h"
#include "progress/leaderboards.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// Tests add their pictures through Shoot; the files are checked together in TearDown, once the
// test body and its game are gone.
class PanelPictures : public ::testing::Test {
 protected:
  // SaveNextFrame only asks for the picture and the step after it draws the frame, so the scene
  // has to be ready before the call. A failed ASSERT here leaves Shoot alone; the test goes on.
  void Shoot(test::PictureGame& game, const std::string& name) {
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), name, saved_));
    game.Step();
  }
  // The cast is unchecked: it relies on the picture game's backend running on HeadlessInput.
  static void Point(test::PictureGame& game, double x, double y) {
    board::PointAt(game, static_cast<eng::HeadlessInput&>(game.backend().input()), x, y);
  }
  void TearDown() override {
    for (const std::filesystem::path& png : saved_) {
      // Checked first because file_size throws for a missing file. The size floor after it catches
      // a picture with next to nothing drawn, which packs into a small PNG.
      ASSERT_TRUE(std::filesystem::exists(png)) << png;
      EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
    }
  }
  std::vector<std::filesystem::path> saved_;
};

TEST_F(PanelPictures, ABoardAroundThePlayerAndTheTotalsWithClear) {
  auto owned = std::make_unique<eng::FakeSteam>();
  // The game takes over the pointer further down, but the object stays where it is, so this
  // reference is good for as long as the game lives.
  eng::FakeSteam& steam = *owned;
  steam.SetReady(true, true);
  steam.SetUser(board::kMe, "Hamhock");
  board::ScriptZeroStats(steam);
  std::vector<eng::LeaderboardEntry> rows = board::Board(25, 900);
  // Index 13 is rank 14, and 900 - 14 = 886, so the player's row fits the falling scores around
  // it. Two ranks below, a name of 27 letters with an accent shows how a long name is cut.
  rows[13] = {14, "Hamhock", 886, board::kMe};
  rows[15].name = "Ma\u00eftre Cochon du Grand Bois";
  steam.SetLeaderboard("lead_forest_201901", rows);
  const std::filesystem::path folder = test::PictureFolder() / "save_panels_steam";
  // A save left by an earlier run would change the totals and achievements in the picture.
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder, sim::Edition(kReleaseSteam), std::move(owned));
  ASSERT_TRUE(game.Ok());
  game.Step(30);
  ConfigInstance()->leadFilter = "me";
  ShowLeaderboard("lead_forest_201901");
  game.Step(40);
  // The tab comes with the board's first rows, so it can be looked up only after the frames above.
  MenuItem* combo = MenuItemFind("combo");
  ASSERT_NE(combo, nullptr);
  Point(game, combo->x + 5, combo->y + 5);
  game.Step(12);
  Shoot(game, "panel_board");
  ShowStatistics();
  game.Step(12);
  ClearButton* clear = eng::First<ClearButton>();
  ASSERT_NE(clear, nullptr);
  Point(game, clear->x + 3, clear->y + 3);
  game.Step(2);
  // The presses go straight to the button while the pointer rests on it, so the picture shows it
  // pressed and hovered at once.
  for (int i = 0; i < 3; ++i) clear->PointerPressLeft(clear->x + 3);
  game.Step(12);
  Shoot(game, "panel_totals_clear");
}

TEST_F(PanelPictures, TheGridAtGameOverAndTheBarInTheMenus) {
  const std::filesystem::path folder = test::PictureFolder() / "save_panels_plom";
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder, sim::Edition(kReleasePlom));
  ASSERT_TRUE(game.Ok());
  eng::World& world = game.world();
  game.Step(10);
  world.GotoScene(kRoomGame);
  game.Step(60);
  Achieve("a_dorvish");
  // 60 of 100 leaves this achievement partly done, beside the one just achieved.
  AchievementById("a_fight_100")->count = 60;
  PlayerDies(*world.First<Player>());
  game.Step(200);
  const WidgetAchievements* grid = world.First<WidgetAchievements>();
  ASSERT_NE(grid, nullptr) << "game over on a touch edition opens the grid";
  // The icon's own position is the pointer's target, and its tooltip needs a few frames before the
  // picture.
  const AchievementItem* hovered = grid->Icons().at(1);
  Point(game, hovered->x, hovered->y);
  game.Step(10);
  Shoot(game, "panel_grid");
  world.GotoScene(kRoomStart);
  game.Step(20);
  Achieve("a_light_up");
  ShowAchievements();
  game.Step(80);
  const WidgetAchievementBar* bar = world.First<WidgetAchievementBar>();
  ASSERT_NE(bar, nullptr);
  // The last icon is at the bar's end, where a tooltip has the least room.
  const AchievementItem* last = bar->Icons().back();
  Point(game, last->x, last->y);
  game.Step(10);
  Shoot(game, "panel_bar");
}

}  // namespace
