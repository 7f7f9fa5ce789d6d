/*
 * Gives rendering tests a window, a renderer, a sprite registry and a temporary folder, and the
 * means to check what was drawn. SetUp calls Open, and a test may call Open again with other
 * options. WriteStrip makes input pictures, while Shot saves the screen as a PNG and loads it back
 * for Pixel and ExpectProbes. A fixture that overrides SetUp has to call this one first, since the
 * log sink, folder and renderer come from it.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sprites.h"
#include "support/source_paths.h"

namespace test {


// A pixel of a screenshot and the colour it should have.
struct Probe {
  const char* what;
  int x, y;
  int r, g, b;
};

// A headless window and renderer at 1:1 with a 320 x 240 view, log lines captured.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 240;

  void SetUp() override {
    // Set before Open so that lines logged while the renderer starts are kept too. The lambda
    // holds this, so TearDown must put the old sink back before the fixture is destroyed.
    previousSink_ = eng::SetLogSink([this](std::string_view l) { logLines.emplace_back(l); });
    // The process id and test name keep tests run in parallel processes from sharing a folder,
    // which TearDown deletes.
    folder = std::filesystem::temp_directory_path() /
             ("kel_render_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    Open(DefaultOptions());
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    eng::SetLogSink(previousSink_);
    std::filesystem::remove_all(folder);
  }

  eng::RendererOptions DefaultOptions() const {
    eng::RendererOptions o;
    o.assetDir = SourceDir() + "/assets";
    return o;
  }
  void Open(eng::RendererOptions options) {
    // The renderer is built on the window, so it goes first.
    renderer.reset();
    window.reset();
    eng::WindowOptions w;
    w.width = kWidth;
    w.height = kHeight;
    window = std::make_unique<eng::SdlWindow>(w);
    renderer = std::make_unique<eng::SdlRenderer>(*window, sprites, std::move(options));
    // A failed ASSERT returns from Open only; the caller carries on unless it checks for the
    // failure.
    ASSERT_TRUE(renderer->Ok());
  }

  // Writes a picture strip: one solid colour per frame, each frame split into a left and right half.
  std::string WriteStrip(const std::string& name, int frameW, int frameH,
                         const std::vector<std::pair<SDL_Color, SDL_Color>>& frames) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, frameW * static_cast<int>(frames.size()), frameH, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    for (size_t f = 0; f < frames.size(); ++f) {
      auto fill = [&](int x, SDL_Color c) {
        SDL_Rect r{x, 0, frameW / 2, frameH};
        SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
      };
      fill(static_cast<int>(f) * frameW, frames[f].first);
      // With frameW 10, frame 1 fills columns 10 to 14 and then 15 to 19. Pass an even width:
      // halves of 9 / 2 = 4 would leave a column unfilled.
      fill(static_cast<int>(f) * frameW + frameW / 2, frames[f].second);
    }
    std::string path = (folder / name).string();
    EXPECT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
    return path;
  }

  // Saves the screen and reads it back as ARGB pixels.
  eng::SurfacePtr Shot(const std::string& name = "shot.png") {
    std::string path = (folder / name).string();
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    eng::SurfacePtr s(IMG_Load(path.c_str()));
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    // Pixel reads whole Uint32 values, so the picture is brought to four bytes a pixel whatever
    // format the PNG loads as.
    return eng::SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, hence the division by 4; x and y must lie inside the surface.
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  static void ExpectProbes(SDL_Surface* shot, const std::vector<Probe>& probes);
  bool LogMentions(const std::string& text) const {
    for (const auto& l : logLines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  eng::SpriteRegistry sprites;
  std::unique_ptr<eng::SdlWindow> window;
  std::unique_ptr<eng::SdlRenderer> renderer;
  std::vector<std::string> logLines;
  std::filesystem::path folder;

 private:
  eng::LogSink previousSink_;
};

inline bool Near(SDL_Color c, int r, int g, int b, int tolerance = 3) {
  // Alpha is not compared. The tolerance is inclusive: 100 matches 97 to 103 by default.
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace test

// Prints a colour when a pixel check fails.
inline std::ostream& operator<<(std::ostream& out, const SDL_Color& c) {
  // Without the casts the 8-bit channels would print as characters.
  return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Defined down here because it needs both Near and the printing operator above.
inline void test::RenderFixture::ExpectProbes(SDL_Surface* shot, const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    SDL_Color c = Pixel(shot, p.x, p.y);
    EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << p.what << " at " << p.x << "," << p.y << " is " << c;
  }
}
