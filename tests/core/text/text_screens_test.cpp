#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "core/text/text_lookup.h"
#include "core/text/translation.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_input.h"
#include "engine/headless/headless_platform.h"
#include "engine/headless/virtual_clock.h"
#include "engine/sdl/sdl_backend.h"
#include "support/picture_backend.h"
#include "support/source_paths.h"

namespace {

// Texts of the menus, the pause screen, the loading screen and the game-over screen.
const char* const kScreenKeys[] = {"label_start",       "label_settings", "label_sound",      "label_music",
                                   "label_back",        "label_pause",    "mode_1hp",         "info_1hp",
                                   "info_tap_anything", "stat_best_combo", "tip_one_more_time", "level_forest"};
constexpr float kScale = 0.4f;  // the fonts are made at 64 px
constexpr float kLine = 30;

CurrentStrings Loaded(const std::string& id) {
  CurrentStrings strings;
  EXPECT_TRUE(TranslationFillStrings(strings, id)) << id;
  return strings;
}

eng::TextDraw Style(const std::string& id, eng::Color color = eng::kWhite) {
  eng::TextDraw style;
  style.font = id == "ar" ? kArabicFont : 0;
  style.halign = id == "ar" ? eng::HAlign::Right : eng::HAlign::Left;
  style.xscale = style.yscale = kScale;
  style.color = color;
  return style;
}

// Draws one text and checks it took room on the screen (the font has its glyphs).
void Draw(eng::Renderer& renderer, const eng::TextDraw& style, float x, float y, const std::string& text) {
  EXPECT_GT(renderer.MeasureText(style, text).width, 0) << text;
  renderer.DrawText(style, x, y, text);
}

// Renders a screen's worth of texts in German and Arabic, and one filled line in each of the
// seven languages, to a picture in the build folder for a person to look at.
TEST(TextScreens, GermanArabicAndEveryLanguageRenderToAPicture) {
  test::PictureBackend platform;
  eng::SdlBackend& backend = *platform.backend;
  ASSERT_TRUE(backend.Ok());
  eng::Renderer& screen = backend.renderer();
  ASSERT_TRUE(screen.FontAvailable(0));
  ASSERT_TRUE(screen.FontAvailable(kArabicFont));

  const CurrentStrings german = Loaded("de"), arabic = Loaded("ar");
  screen.BeginFrame(eng::View{}, eng::Color{43, 33, 24});
  float y = 24;
  Draw(screen, Style("de", {255, 214, 102}), 40, y, "DE");
  Draw(screen, Style("ar", {255, 214, 102}), 1240, y, "AR");
  for (const char* key : kScreenKeys) {
    y += kLine;
    Draw(screen, Style("de"), 40, y, _s(german, key));
    Draw(screen, Style("ar"), 1240, y, _s(arabic, key));
  }
  y += kLine * 1.5f;
  for (const char* id : {"en", "pt", "es", "de", "fr", "it", "ar"}) {
    const CurrentStrings strings = Loaded(id);
    const std::string line = _s(strings, "label_combo", 12) + "  -  " + _s(strings, "label_continue");
    Draw(screen, Style(id, {173, 220, 145}), std::string(id) == "ar" ? 1240 : 40, y, std::string(id) + ": " + line);
    y += kLine;
  }
  const std::filesystem::path picture = test::PictureFolder() / "text_screens.png";
  std::filesystem::remove(picture);
  ASSERT_TRUE(screen.SaveScreenshot(picture.string()));
  screen.EndFrame();
  ASSERT_TRUE(std::filesystem::exists(picture)) << picture;
  EXPECT_GT(std::filesystem::file_size(picture), 10'000u) << "a picture with text on it, not an empty screen";
  std::cout << "text screens: " << picture.string() << "\n";
}

}  // namespace
