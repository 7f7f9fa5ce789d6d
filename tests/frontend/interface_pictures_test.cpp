// Every picture of the HUD, the tutorial, the touch buttons, popups, dialogs and bubbles on two
// sheets, saved as PNGs to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/picture_backend.h"
#include "support/picture_labels.h"

namespace {

// The first sheet is drawn and saved in full before the second BeginFrame() starts a new picture
// on the same renderer, so one backend serves both PNGs. Each sheet has its own pen, because the
// banners need far wider spacing than the small HUD sprites.
TEST(InterfacePictures, HudAndTutorialSheet) {
  test::PictureBackend picture;
  // An ASSERT rather than an EXPECT: without a working backend there is no renderer to draw with,
  // so the test must stop here.
  ASSERT_TRUE(picture.backend->Ok());
  eng::Renderer& screen = picture.backend->renderer();
  screen.BeginFrame(eng::View{}, eng::Color{90, 122, 154});
  test::SheetPen pen{90, 90, 100, 140, 175, 1200};
  test::DrawSheets(screen, picture.assets.sprites,
                   {{"sprite_pig_damage", 6, 1}, {"sprite_pig_damage_bg", 2, 1}, {"sprite_dead_head", 1, 1},
                    {"sprite_system_buttons", 2, 1}, {"sprite_balloon", 4, 0.8f}, {"sprite_arrow", 1, 1},
                    {"tutorial_thumb", 1, 1}, {"sprite_pig_bacon_bit", 1, 2}},
                   pen);
  // The bacon background has a call of its own so that the pen can move another 60 along x first,
  // without changing the spacing of the row before it.
  pen.x += 60;
  test::DrawSheets(screen, picture.assets.sprites, {{"sprite_pig_bacon_bg", 1, 1}}, pen);
  const std::filesystem::path png = test::SaveSheet(screen, "hud_pictures");
  // An empty path means the sheet was not saved. Checking it first matters because file_size()
  // throws for a file that does not exist.
  ASSERT_FALSE(png.empty());
  // A rough lower bound: a sheet of plain background compresses to very little, so a PNG over
  // 20,000 bytes must hold some pictures. Whether they are the right ones is left to the eye.
  EXPECT_GT(std::filesystem::file_size(png), 20'000u);

  screen.BeginFrame(eng::View{}, eng::Color{90, 122, 154});
  test::SheetPen controls{330, 330, 200, 620, 320, 1200};
  test::DrawSheets(screen, picture.assets.sprites,
                   {{"controls_banner", 1, 1}, {"controls_second", 1, 1}, {"sprite_controls_mobile", 1, 1},
                    {"controls_second_mobile", 1, 1}},
                   controls);
  const std::filesystem::path banners = test::SaveSheet(screen, "controls_pictures");
  ASSERT_FALSE(banners.empty());
  EXPECT_GT(std::filesystem::file_size(banners), 20'000u);
}

TEST(InterfacePictures, ButtonsPopupsAndDialogsSheet) {
  test::PictureBackend picture;
  ASSERT_TRUE(picture.backend->Ok());
  eng::Renderer& screen = picture.backend->renderer();
  screen.BeginFrame(eng::View{}, eng::Color{90, 122, 154});
  test::SheetPen pen{80, 80, 100, 120, 150, 1200};
  test::DrawSheets(screen, picture.assets.sprites, {{"sprite_mobile_button_bg", 1, 0.8f}, {"sprite_mobile_buttons", 18, 0.9f}},
                   pen);
  // Starts a new row: back to the left margin and one line step down, so the icons do not run on
  // behind the touch buttons.
  pen.x = pen.left, pen.y += pen.lineStep;
  test::DrawSheets(screen, picture.assets.sprites,
                   {{"sprite_icon_tiktok", 1, 0.9f}, {"icon_quit", 1, 0.9f}, {"icon_close", 1, 0.9f}, {"icon_no", 2, 0.9f},
                    {"icon_yes", 1, 0.9f}, {"icon_sign_in", 1, 0.9f}, {"video_icon", 1, 1}, {"sprite_chat_triangle", 1, 2}},
                   pen);
  // The dialog tops get a wider step and a larger drop than the icon rows, set by hand because the
  // pen's own values suit small icons.
  pen.step = 300, pen.x = 200, pen.y += 200;
  test::DrawSheets(screen, picture.assets.sprites, {{"dialog_top_revive", 1, 1}, {"dialog_top_services", 1, 1}}, pen);

  const std::filesystem::path png = test::SaveSheet(screen, "interface_pictures");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(std::filesystem::file_size(png), 20'000u);
}

}  // namespace
