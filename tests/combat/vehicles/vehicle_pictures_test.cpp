// The vehicles and hazards through the real renderer, saved as PNGs to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/picture_backend.h"
#include "support/picture_labels.h"

namespace {

TEST(VehiclePictures, EveryVehicleAndHazardFrameOnOnePicture) {
  test::PictureBackend picture;
  ASSERT_TRUE(picture.backend->Ok());
  eng::Renderer& screen = picture.backend->renderer();
  const eng::SpriteRegistry& sprites = picture.assets.sprites;
  screen.BeginFrame(eng::View{0, 0, 1280, 720}, eng::Color{74, 110, 80});
  test::SheetPen pen{60, 60, 110, 120, 130, 1200};
  test::DrawSheets(screen, sprites,
                   {{"sprite_vehicle_skateboard", 4, 0.8f}, {"skateboard_shade", 1, 0.8f}, {"parrot", 4, 0.6f},
                    {"sprite_parrot_wing", 1, 0.8f}, {"barrel", 4, 0.5f}, {"shield", 4, 0.5f},
                    {"sprite_shield_cracks", 3, 0.5f}, {"sprite_shield_parts", 4, 1}, {"wrecking_ball", 4, 0.5f},
                    {"pirate_swing", 4, 0.5f}, {"sprite_lamp_spark_bg", 1, 0.6f}, {"skewered_wolf", 1, 0.6f},
                    {"firework", 4, 0.55f}, {"sprite_chain", 1, 0.3f}},
                   pen);
  const std::filesystem::path png = test::SaveSheet(screen, "vehicle_frames");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
