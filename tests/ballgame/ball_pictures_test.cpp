// The ball game through the real renderer, saved as PNGs to look at: both menus before a match,
// a rally with two balls, a lit side button and the touches-left row, then the winner's star.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ballgame/ball.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_menus.h"
#include "ballgame/ball_mode.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::PictureFolder;

TEST(BallPictures, ARallyAndTheWinnersStar) {
  test::PictureGame game(PictureFolder() / "ball_save");
  ASSERT_TRUE(game.Ok());
  ConfigInstance()->mode = kModeWolfball;
  eng::GotoScene(kRoomVolleyBall);
  game.Step(40);
  BallMode* mode = game.world().First<BallMode>();
  ASSERT_NE(mode, nullptr);
  BallConfigChange("balls", 1);
  BallConfigChange("hits", 1);
  BallConfigChange("buttons", 1);  // a lit button only lights: no point clears the field
  StartWolfieBall();
  mode->names = {"PIGGY", "HAMLET"};
  game.Step(50);
  // One ball rolls over the right button.
  BallButton* right = mode->b2.get();
  ASSERT_NE(right, nullptr);
  Ball& rolling = game.world().Create<Ball>(right->x - 80, right->y - 40);
  rolling.speed = 6;
  rolling.direction = 0;
  game.Step(30);
  EXPECT_TRUE(right->on);
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "ball_rally", saved));
  game.Step();
  mode->p1score = 2;
  PlayerDies(*BallSlotPig(*mode, 1));
  game.Step(30);
  ASSERT_TRUE(mode->gameOver);
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "ball_star", saved));
  game.Step();
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

TEST(BallPictures, TheMatchSettingsAndThePlayerSetup) {
  test::PictureGame game(PictureFolder() / "ball_menu_save");
  ASSERT_TRUE(game.Ok());
  ConfigInstance()->mode = kModeWolfball;
  eng::GotoScene(kRoomVolleyBall);
  game.Step(40);
  BallModeMenu* settings = game.world().First<BallModeMenu>();
  ASSERT_NE(settings, nullptr);
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "ball_menu_settings", saved));
  game.Step();
  MenuSwitchTo(*settings, MenuKind::PlayerSetupMenu);
  game.Step(20);
  ASSERT_NE(game.world().First<PlayerSetupMenu>(), nullptr);
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "ball_menu_players", saved));
  game.Step();
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
