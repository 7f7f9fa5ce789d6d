// Every screen of the front end through the real renderer, saved as PNGs to look at: the main
// screen, the pause and game-over screens of a touch and a desktop edition, the web start-game
// and settings screens, the exit popup and a dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/pig/kills.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/scenes.h"
#include "frontend/dialogs.h"
#include "frontend/menus.h"
#include "frontend/pause.h"
#include "frontend/popups.h"
#include "support/game_sim.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// Shoot collects the path of each picture in saved_, and TearDown, which gtest runs even after a
// failed body, checks the files once the games that drew them are gone.
class ScreenPictures : public ::testing::Test {
 protected:
  // The capture has to be requested before the step, because the frame drawn by that step is the
  // one written. A failed ASSERT here returns from Shoot only, so the calling test carries on with
  // its next screen.
  void Shoot(test::PictureGame& game, const std::string& name) {
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), name, saved_));
    game.Step();
  }
  void TearDown() override {
    for (const std::filesystem::path& png : saved_) {
      ASSERT_TRUE(std::filesystem::exists(png)) << png;
      // Existence alone would pass for a blank frame; a PNG of one flat colour compresses to very
      // little, so the size bound catches it.
      EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
    }
  }
  std::vector<std::filesystem::path> saved_;
};

TEST_F(ScreenPictures, AFightsRoadOnEachEdition) {
  for (const char* release : {kReleasePlom, kReleaseDefault}) {
    const std::string tag = release;
    const std::filesystem::path folder = test::PictureFolder() / ("save_screens_" + tag);
    // Cleared before the game is built on it, so settings saved by an earlier run cannot change
    // the pictures.
    std::filesystem::remove_all(folder);
    test::PictureGame game(folder, sim::Edition(release));
    ASSERT_TRUE(game.Ok());
    game.Step(60);
    Shoot(game, "screen_main_" + tag);
    eng::World& world = game.world();
    world.GotoScene(kRoomGame);
    game.Step(60);
    for (int i = 0; i < 3; ++i) AddKill();
    PauseGame();
    game.Step(50);
    Shoot(game, "screen_pause_" + tag);
    // The same call that opened the pause closes it, so the fight is running again when the pig
    // dies.
    PauseGame();
    game.Step(30);
    PlayerDies(*world.First<Player>());
    game.Step(300);
    Shoot(game, "screen_game_over_" + tag);
    world.GotoScene(kRoomStart);
    game.Step(30);
    MenuShowExitPopup();
    game.Step(40);
    Shoot(game, "screen_exit_popup_" + tag);
  }
}

TEST_F(ScreenPictures, WebStartGameSettingsAndADialog) {
  const std::filesystem::path folder = test::PictureFolder() / "save_screens_web";
  std::filesystem::remove_all(folder);
  test::PictureGame game(folder, sim::WebEdition(kReleaseBralorpine));
  // A browser build's loading screen waits for a click.
  auto& input = static_cast<eng::HeadlessInput&>(game.backend().input());
  input.PressMouse(eng::MouseButton::Left);
  game.Step();
  input.ReleaseMouse(eng::MouseButton::Left);
  // Stops as soon as the start scene is reached, and after 100 frames at the latest, so a stuck
  // loading screen cannot hang the run.
  for (int i = 0; i < 100 && SceneName() != kRoomStart; ++i) game.Step();
  ASSERT_TRUE(game.Ok());
  game.Step(30);
  Shoot(game, "screen_web_start_game");
  MenuSwitchTo(*game.world().First<Menu>(), MenuKind::SettingsMenu);
  game.Step(30);
  Shoot(game, "screen_web_settings");
  game.world().GotoScene(kRoomGame);
  game.Step(40);
  DialogCreateTest();
  game.Step(30);
  Shoot(game, "screen_dialog");
}

}  // namespace
