// The main scene through the real renderer: the forest backdrop and foreground at the menu
// zoom, saved as a PNG to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"
#include "support/picture_game.h"
#include "support/source_paths.h"

namespace {

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
}

TEST(RoomStartPicture, ForestAtMenuZoomRendersToAPng) {
  const std::filesystem::path folder = test::PictureFolder();
  std::filesystem::create_directories(folder / "save");
  const std::filesystem::path png = folder / "room_start_forest.png";
  std::filesystem::remove(png);

  double displayW = 0, displayH = 0;
  int windowW = 0;
  {
    test::PictureGame game(folder / "save");
    ASSERT_TRUE(game.Ok());
    game.Step(10);
    EXPECT_DOUBLE_EQ(game.world().First<Camera>()->zoom, 0.9);
    ASSERT_TRUE(game.backend().renderer().SaveScreenshot(png.string()));
    game.Step();
    eng::Window& window = game.backend().window();
    displayW = window.DisplayWidth(), displayH = window.DisplayHeight();
    windowW = window.Width();
  }
  ASSERT_TRUE(std::filesystem::exists(png));
  // A display no wider than the wanted window shrinks it to the display's shape.
  const auto [width, height] = PngSize(png);
  EXPECT_EQ(width, windowW);
  EXPECT_NEAR(static_cast<double>(width) / height, displayW > 1280 ? 16.0 / 9 : displayW / displayH, 0.01);
}

}  // namespace
