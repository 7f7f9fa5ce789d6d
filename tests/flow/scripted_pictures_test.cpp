// The tutorial's fifth set and a hundred-wolves run through the real renderer, saved as PNGs
// to look at: the balloons overhead with their arrows and the controls picture; the wolves, the
// counter of those that came and the stopwatch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "flow/spawn_control.h"
#include "flow/spawner.h"
#include "frontend/tutorial_props.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

void SaveAndCheck(test::PictureGame& game, const std::string& name) {
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), name, saved));
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(saved[0]));
  EXPECT_GT(std::filesystem::file_size(saved[0]), 50'000u);
}

TEST(ScriptedPictures, TheTutorialsFifthSet) {
  const std::filesystem::path folder = test::PictureFolder();
  std::filesystem::remove_all(folder / "save_tutorial_set5");
  test::PictureGame game(folder / "save_tutorial_set5");
  ASSERT_TRUE(game.Ok());
  eng::World& world = game.world();
  game.Step(6);
  ConfigInstance()->showTutorial = true;
  world.GotoScene(kRoomGame);
  game.Step();
  for (int f = 0; f < 2000 && world.First<SpawnControl>()->targetSet < 5; ++f) {
    world.ForEach<Target>([](Target& t) { t.Destroy(); });
    game.Step();
  }
  ASSERT_EQ(world.First<SpawnControl>()->targetSet, 5);
  game.Step(30);
  EXPECT_EQ(world.Count<Target>(), 2);
  SaveAndCheck(game, "tutorial_set5");
}

TEST(ScriptedPictures, AHundredWolvesRunWithItsCounterAndStopwatch) {
  const std::filesystem::path folder = test::PictureFolder();
  std::filesystem::remove_all(folder / "save_hundred_run");
  test::PictureGame game(folder / "save_hundred_run");
  ASSERT_TRUE(game.Ok());
  eng::World& world = game.world();
  game.Step(6);
  ConfigInstance()->mode = kModeHundredWolves;
  world.GotoScene(kRoomGame);
  game.Step(300);
  ASSERT_NE(world.First<Spawner>(), nullptr);
  EXPECT_GT(world.First<Spawner>()->spawned, 0);
  SaveAndCheck(game, "hundred_run");
}

}  // namespace
