#include "engine/sdl/sdl_renderer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "render_fixture.h"

namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255};
constexpr eng::Color kClear{0, 0, 200};

class SdlRendererTest : public test::RenderFixture {
 protected:
  // A 40 x 20 two-frame flag with its origin on the middle of its left edge:
  // frame 0 red then blue from the origin outward, frame 1 green then yellow.
  eng::SpriteId AddFlag() {
    eng::SpriteInfo info;
    info.name = "flag";
    info.width = 40;
    info.height = 20;
    info.xorigin = 0;
    info.yorigin = 10;
    eng::SpriteId id = sprites.Add(info);
    auto size = renderer->LoadSpriteFile(id, WriteStrip("flag.png", 40, 20, {{kRed, kBlue}, {kGreen, kYellow}}), 2);
    EXPECT_EQ(size, (std::array<int, 2>{40, 20}));
    return id;
  }
  eng::SpriteDraw At(eng::SpriteId id, float x, float y) {
    eng::SpriteDraw d;
    d.sprite = id;
    d.x = x;
    d.y = y;
    return d;
  }
};

TEST_F(SdlRendererTest, TestSceneLandsWhereExpected) {
  eng::SpriteId flag = AddFlag();
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  renderer->DrawSprite(At(flag, 100, 100));
  auto mirrored = At(flag, 100, 150);
  mirrored.xscale = -1;
  renderer->DrawSprite(mirrored);
  auto turned = At(flag, 200, 150);
  turned.angle = 90;
  renderer->DrawSprite(turned);
  auto both = At(flag, 260, 150);
  both.xscale = -1;
  both.angle = 90;
  renderer->DrawSprite(both);
  auto wrapped = At(flag, 20, 40);
  wrapped.frame = 3;
  renderer->DrawSprite(wrapped);
  auto tinted = At(flag, 100, 200);
  tinted.blend = {128, 128, 128};
  renderer->DrawSprite(tinted);
  auto faded = At(flag, 20, 200);
  faded.alpha = 0.5f;
  renderer->DrawSprite(faded);
  auto part = At(flag, 150, 100);
  part.partLeft = 20;
  part.partWidth = 20;
  part.partHeight = 20;
  renderer->DrawSprite(part);
  renderer->FillRect(150, 20, 190, 60, eng::kWhite, 0.5f);
  renderer->FillCircle(280, 40, 15, {0, 255, 0}, 1);
  renderer->FillRotatedRect(240, 80, 40, 6, 90, {255, 255, 0}, 1);
  eng::TextDraw text;
  text.xscale = text.yscale = 0.3f;
  renderer->DrawText(text, 200, 190, "Kelbrant");
  auto shot = Shot("scene.png");
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, kWidth);

  struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
  };
  const Probe probes[] = {
      {"plain, near half", 110, 100, 255, 0, 0},
      {"plain, far half", 130, 100, 0, 0, 255},
      {"left of the origin stays clear", 90, 100, 0, 0, 200},
      {"mirrored, near half", 90, 150, 255, 0, 0},
      {"mirrored, far half", 70, 150, 0, 0, 255},
      {"mirrored leaves the right side", 110, 150, 0, 0, 200},
      {"turned 90, near half points up", 200, 140, 255, 0, 0},
      {"turned 90, far half", 200, 120, 0, 0, 255},
      {"turned 90 leaves the right side", 220, 150, 0, 0, 200},
      {"mirrored and turned points down", 260, 160, 255, 0, 0},
      {"mirrored and turned, far half", 260, 180, 0, 0, 255},
      {"mirrored and turned leaves the top", 260, 135, 0, 0, 200},
      {"frame 3 wraps to frame 1", 30, 40, 0, 255, 0},
      {"frame 1, far half", 50, 40, 255, 255, 0},
      {"colour blend multiplies", 110, 200, 128, 0, 0},
      {"sprite alpha blends over the clear colour", 30, 200, 128, 0, 100},
      {"part keeps the blue half at its corner", 160, 110, 0, 0, 255},
      {"part is only 20 wide", 175, 110, 0, 0, 200},
      {"rectangle alpha", 170, 40, 128, 128, 228},
      {"circle centre", 280, 40, 0, 255, 0},
      {"circle edge", 280, 53, 0, 255, 0},
      {"outside the circle", 300, 40, 0, 0, 200},
      {"rotated bar runs vertically", 240, 97, 255, 255, 0},
      {"rotated bar is thin sideways", 250, 80, 0, 0, 200},
  };
  for (const Probe& p : probes) {
    SDL_Color c = Pixel(shot.get(), p.x, p.y);
    EXPECT_TRUE(test::Near(c, p.r, p.g, p.b)) << p.what << " at " << p.x << "," << p.y << " is " << c;
  }

  eng::TextSize size = renderer->MeasureText(text, "Kelbrant");
  ASSERT_GT(size.width, 0);
  int inked = 0, outside = 0;
  for (int y = 190; y < 190 + static_cast<int>(size.height * 0.3f); ++y)
    for (int x = 200; x < 200 + static_cast<int>(size.width * 0.3f); ++x) inked += Pixel(shot.get(), x, y).r > 128;
  for (int x = 200; x < 320; ++x) outside += Pixel(shot.get(), x, 185).r > 128;
  EXPECT_GT(inked, 40);
  EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, ViewIsLetterboxedAndScreenLayerFollowsThePort) {
  // A 16:9 view in a 4:3 window: scale 2, bars of 30 px above and below.
  renderer->BeginFrame({1000, 500, 160, 90}, kClear);
  renderer->FillRect(1000, 500, 1010, 510, {255, 0, 0}, 1);    // the view's corner
  renderer->FillRect(900, 500, 1200, 480, {0, 255, 0}, 1);     // above the view: clipped away
  renderer->BeginScreenLayer(160, 90);
  renderer->FillRect(150, 80, 160, 90, {255, 255, 0}, 1);      // the layer's far corner
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 5, 10), 0, 0, 0)) << "top bar";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 160, 235), 0, 0, 0)) << "bottom bar";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 5, 35), 255, 0, 0)) << "view corner at the port's corner";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 25, 35), 0, 0, 200)) << "scaled by 2, not more";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 315, 205), 255, 255, 0)) << "screen layer's far corner";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 295, 205), 0, 0, 200)) << "screen layer scaled by 2";
}

TEST_F(SdlRendererTest, TilesCoverTheVisibleAreaInLineWithTheAnchor) {
  eng::SpriteInfo info;
  info.name = "tile";
  info.width = 20;
  info.height = 20;
  eng::SpriteId tile = sprites.Add(info);
  ASSERT_TRUE(renderer->LoadSpriteFile(tile, WriteStrip("tile.png", 20, 20, {{kRed, kBlue}}), 1));
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  renderer->DrawSpriteTiled(tile, 0, 5, 0, eng::kWhite, 1);  // columns start at x = 5 + 20k
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}, {160, 120}}) {
    SDL_Color c = Pixel(shot.get(), x, y);
    EXPECT_FALSE(test::Near(c, 0, 0, 200)) << "uncovered at " << x << "," << y;
  }
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 7, 50), 255, 0, 0));    // red half of a tile starting at 5
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 3, 50), 0, 0, 255));    // blue half of the tile before it
}

TEST_F(SdlRendererTest, ManifestSpriteWithoutArtGetsALabelledPlaceholder) {
  sprites.LoadManifestText("gap | - | 2 | 96 64 | 48 32 | none | 0 | -\n"
                           "lost | - | 1 | 32 32 | 16 16 | none | 0 | art/no_such_file.svg\n");
  eng::SpriteId gap = sprites.Find("gap");
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  auto d = eng::SpriteDraw{};
  d.sprite = gap;
  d.x = 100;
  d.y = 100;
  renderer->DrawSprite(d);
  d.sprite = sprites.Find("lost");
  d.x = 200;
  renderer->DrawSprite(d);
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(renderer->IsPlaceholder(gap));
  EXPECT_TRUE(renderer->IsPlaceholder(sprites.Find("lost")));
  EXPECT_TRUE(LogMentions("no_such_file.svg"));
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 53, 69), 0x2B, 0x21, 0x18)) << "outline at the frame's corner";
  int label = 0, fill = 0;
  for (int y = 70; y < 130; ++y)
    for (int x = 54; x < 146; ++x) {
      SDL_Color c = Pixel(shot.get(), x, y);
      label += test::Near(c, 0x2B, 0x21, 0x18, 40);
      fill += !test::Near(c, 0, 0, 200);
    }
  EXPECT_EQ(fill, 92 * 60) << "the whole frame is painted";
  EXPECT_GT(label, 50) << "name and frame number are written on it";
}

TEST_F(SdlRendererTest, PictureFilesLoadFreeAndReportBadInput) {
  eng::SpriteInfo info;
  info.name = "outfit";
  info.width = info.height = 192;
  info.xorigin = info.yorigin = 96;
  eng::SpriteId id = sprites.Add(info);
  auto size = renderer->LoadSpriteFile(id, WriteStrip("strip.png", 30, 16, {{kRed, kRed}, {kBlue, kBlue}, {kGreen, kGreen}}), 3);
  EXPECT_EQ(size, (std::array<int, 2>{30, 16}));
  EXPECT_EQ(sprites.Get(id)->frames, 3);
  EXPECT_EQ(sprites.Get(id)->width, 30);
  EXPECT_FALSE(renderer->IsPlaceholder(id));

  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "missing.png").string(), 3));
  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "strip.png").string(), 0));
  EXPECT_FALSE(renderer->LoadSpriteFile(eng::kNoSprite, (folder / "strip.png").string(), 1));
  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "strip.png").string(), 91));  // narrower than 1 px a frame
  EXPECT_EQ(logLines.size(), 4u);
  EXPECT_EQ(sprites.Get(id)->frames, 3) << "a failed load keeps the old layout";

  renderer->FreeSprite(id);
  sprites.Remove(id);
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  eng::SpriteDraw d;
  d.sprite = id;
  renderer->DrawSprite(d);  // a removed sprite draws nothing
  renderer->DrawSpriteTiled(id, 0, 0, 0, eng::kWhite, 1);
  renderer->EndFrame();
  EXPECT_FALSE(renderer->EnsureLoaded(id));
}

TEST_F(SdlRendererTest, ScreenshotToAnUnwritablePlaceFailsCleanly) {
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent/folder/shot.png"));
  renderer->EndFrame();
  EXPECT_TRUE(LogMentions("cannot write"));
}

TEST_F(SdlRendererTest, AScreenshotNeverGoesThroughALink) {
  const std::filesystem::path outside = folder / "outside.txt";
  std::ofstream(outside) << "keep me";
  const std::filesystem::path shot = folder / "kelbrant_1.png";
  std::filesystem::create_symlink(outside, shot);
  std::filesystem::create_symlink(outside, shot.string() + ".tmp");
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::Color{10, 200, 30});
  EXPECT_TRUE(renderer->SaveScreenshot(shot.string()));
  renderer->EndFrame();
  std::ifstream in(outside);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(shot));
  eng::SurfacePtr s(IMG_Load(shot.c_str()));
  ASSERT_NE(s, nullptr);
  eng::SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_TRUE(test::Near(Pixel(argb.get(), 5, 5), 10, 200, 30));
}

TEST_F(SdlRendererTest, AScreenshotAskedBetweenFramesTakesTheNextFrame) {
  const std::string path = (folder / "between.png").string();
  EXPECT_TRUE(renderer->SaveScreenshot(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::Color{10, 200, 30});
  renderer->EndFrame();
  eng::SurfacePtr s(IMG_Load(path.c_str()));
  ASSERT_NE(s, nullptr);
  eng::SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_TRUE(test::Near(Pixel(argb.get(), 5, 5), 10, 200, 30));
}

}  // namespace
