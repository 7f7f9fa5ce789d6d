// A fight's front end through the real renderer: the HUD part-worn with a best to beat, the
// controls picture, balloons, a hand hint, a message and a bubble, saved as a PNG to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/pig/kills.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/startup/scenes.h"
#include "frontend/chat_bubble.h"
#include "frontend/messages.h"
#include "frontend/tutorial_props.h"
#include "progress/stats_manager.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

TEST(FightFrontPicture, HudPropsMessageAndBubble) {
  const std::filesystem::path folder = test::PictureFolder();
  std::filesystem::remove_all(folder / "save_fight_front");
  test::PictureGame game(folder / "save_fight_front");
  ASSERT_TRUE(game.Ok());
  eng::World& world = game.world();
  game.Step(6);  // the first menu opens
  world.GotoScene(kRoomGame);
  game.Step(40);
  Player& pig = *world.First<Player>();
  SetHp(pig, 6);
  world.First<StatsManager>()->bestCurrent = 12;
  world.First<StatsManager>()->bestCurrentStr = "12";
  for (int i = 0; i < 7; ++i) AddKill();
  eng::Create<ControlsBanner>(0, 0);
  const char* dirs[] = {"left", "up", "right", "down"};
  for (int i = 0; i < 4; ++i) eng::Create<Target>(pig.x + (i < 2 ? -1 : 1) * (180.0 + 140 * (i % 2)), pig.y - 140).dir = dirs[i];
  TutorialThumbCreate(kThumbTap, 1, 1);
  ShowMessage("You will die in one hit!");
  Chat(&pig, "Bring it on!", 96);
  game.Step(40);
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "fight_front", saved));
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(saved[0]));
  EXPECT_GT(std::filesystem::file_size(saved[0]), 50'000u);
}

}  // namespace
