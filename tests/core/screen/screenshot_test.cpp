#include "core/screen/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/startup/services.h"
#include "engine/bridges/fake_steam.h"
#include "engine/world.h"
#include "support/picture_backend.h"

namespace {
namespace fs = std::filesystem;

// A shot the real renderer can save: on disk under the counter's number, handed to Steam with
// the window's size, and the counter moves on.
TEST(Screenshot, ASavedShotGoesToSteamWithTheWindowSize) {
  test::PictureBackend picture;
  ASSERT_TRUE(picture.backend->Ok());
  const fs::path saves = fs::path(test::OutputDir()) / "screenshot_saves";
  fs::remove_all(saves);
  fs::create_directories(saves);
  ResetGlobals();
  ResetServices();
  eng::WorldOptions options;
  options.saveFolder = saves.string();
  options.assets = &picture.assets;
  {
    eng::World world(*picture.backend, options);
    eng::SetCurrentWorld(&world);
    auto owned = std::make_unique<eng::FakeSteam>();
    eng::FakeSteam& steam = *owned;
    steam.SetReady(true, true);
    world.services().SetSteam(std::move(owned));
    world.Step();
    global.shotcounter = 4;

    TakeSteamScreenshot();
    world.Step();  // taken between frames, the shot is the next frame's picture

    const fs::path shot = saves / "kelbrant_4.png";
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 0u);
    ASSERT_EQ(steam.screenshots().size(), 1u);
    EXPECT_EQ(fs::path(steam.screenshots()[0]), shot);
    eng::Window& window = picture.backend->window();
    EXPECT_TRUE(steam.Called("AddScreenshot " + shot.string() + " " + std::to_string(window.Width()) + "x" +
                             std::to_string(window.Height())));
    EXPECT_EQ(global.shotcounter, 5);
    eng::SetCurrentWorld(nullptr);
  }
  fs::remove_all(saves);
}

}  // namespace
