// A fight on each level through the real renderer, mid-fight, saved as a PNG to look at: the
// level's backdrop and foreground, the pig and the wolves on the drawn ground, the ship's deck.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/startup/game_control.h"
#include "core/startup/config.h"
#include "flow/game_flow.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::PictureFolder;

TEST(LevelPictures, EachLevelMidFight) {
  std::vector<std::filesystem::path> saved;
  for (const char* level : {kLevelForest, kLevelCity, kLevelPirateShip}) {
    test::PictureGame game(PictureFolder() / (std::string("save_") + level));
    ASSERT_TRUE(game.Ok());
    game.Step(10);  // the first menu opens
    Config& config = *ConfigInstance();
    config.level = level;
    config.showTutorial = false;
    // As the main menu's start does.
    InterfaceClear();
    GameRoomShow(kModeClassic);
    game.Step(300);
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), std::string("level_fight_") + level, saved));
    game.Step();
  }
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
