// The menus through the real renderer, saved as PNGs to look at: a screen built from every item
// form with the logo and outlined text, and the splash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "frontend/logo.h"
#include "frontend/menu_image_select.h"
#include "frontend/menus.h"
#include "frontend/text_outline.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::PictureFolder;

// Brings no rows of its own; the test fills it, so item forms that no single game screen combines
// can be seen together.
class PictureScreen : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SettingsMenu; }
};

// Outlined captions in the two outline forms.
class OutlinedCaption : public eng::Instance {
 public:
  // Left empty so that the captions are drawn in the screen pass alone, placed by fractions of the
  // view's size.
  void OnDraw() override {}
  void OnDrawScreen() override {
    // Alignment, colour and alpha are drawing state that outlasts a call, so they are set here on
    // every frame. The second caption changes only the colour and relies on the rest still
    // holding.
    eng::DrawSetHAlign(eng::HAlign::Center);
    eng::DrawSetVAlign(eng::VAlign::Middle);
    eng::DrawSetColor(eng::Color{245, 197, 66});
    eng::DrawSetAlpha(1);
    const eng::View& view = eng::SceneView();
    draw_text_outline_transformed(view.w * 0.7, view.h * 0.55, "OUTLINED, TURNED", 3, eng::kBlack, 0.6, 8);
    eng::DrawSetColor(eng::kWhite);
    // The # in the text starts a new line.
    draw_text_outline(view.w * 0.7, view.h * 0.75, "EIGHT COPIES#TWO LINES", 2, eng::Color{173, 67, 67}, 8);
  }
};

TEST(MenuPictures, AScreenOfEveryItemFormWithLogoAndOutlinedText) {
  test::PictureGame game(PictureFolder() / "menu_save");
  ASSERT_TRUE(game.Ok());
  // The game opens a menu of its own in these first frames. It must be there before MenuHideAll()
  // can remove it, or it would cover the screen under test.
  game.Step(10);
  MenuHideAll();
  PictureScreen& screen = eng::Create<PictureScreen>(0, 0);
  screen.paddTop = 220;
  MenuItem& fight = MenuItemAdd(screen, "fight", "Fight", 0.8);
  fight.active = true;
  MenuItem& music = MenuItemAdd(screen, "music", "Music", 0.6);
  music.options = std::vector<std::string>{"off", "10%", "20%", "30%"};
  music.actopt = 3;
  MenuImageSelect& levels = MenuImageSelectAdd(screen, "levelSelect", SpriteIfAny("level_pictures"));
  const eng::SpriteId pictures = SpriteIfAny("level_pictures");
  MenuItemAddOption(levels, MenuCreateImageOption(kLevelForest, "forest", kLevelForest, pictures, 0));
  MenuItemAddOption(levels, MenuCreateImageOption(kLevelCity, "city", kLevelCity, pictures, 1, true));
  MenuItemSelectOptionByIndex(levels, 1);
  MenuItem& mode = MenuItemAdd(screen, "gameMode", "Mode", 0.6);
  MenuItemAddOption(mode, MenuCreateSimpleOption(kModeClassic, "classic", kModeClassic));
  MenuAddBackButton(screen);
  screen.ItemsDone();
  ShowLogo(false);
  eng::Create<OutlinedCaption>(0, 0);
  // Lets the screen run past its key delay, so the picture shows it settled rather than just
  // opened.
  game.Step(Menu::kKeyDelay + 2);
  // Set right before the saved frame, so the image selector is drawn in its active form.
  levels.active = true;
  std::vector<std::filesystem::path> saved;
  // This only asks for the picture; the next Step() draws and writes it. That is why the file is
  // looked for after the step, at the path added to the vector.
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "menu_screen", saved));
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(saved.back()));
  EXPECT_GT(std::filesystem::file_size(saved.back()), 20'000u) << saved.back();
  std::cout << "menu screen: " << saved.back().string() << "\n";
}

class SplashPicture : public ::testing::TestWithParam<const char*> {};

// Runs once per edition name. Each run has its own save folder and picture name, so editions
// neither share settings nor overwrite each other's PNG.
TEST_P(SplashPicture, ShowsTheArtAndThePrompt) {
  BuildSettings build;
  build.release = GetParam();
  test::PictureGame game(PictureFolder() / ("splash_save_" + build.release), build);
  ASSERT_TRUE(game.Ok());
  game.Step(6);  // the first menu's timer runs out here, not on the splash
  MenuHideAll();
  eng::GotoScene(kRoomSplash);
  // Gives the scene change and the splash time to play out before the frame is taken.
  game.Step(40);
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "splash_" + build.release, saved));
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(saved.back()));
  EXPECT_GT(std::filesystem::file_size(saved.back()), 20'000u) << saved.back();
  std::cout << "splash: " << saved.back().string() << "\n";
}

// The edition also becomes the test's name, and GoogleTest accepts only letters, digits and
// underscores there, so a new edition must keep to those.
INSTANTIATE_TEST_SUITE_P(Editions, SplashPicture, ::testing::Values("plom", "default", "steam", "zuvo"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
