/*
 * Draws small scenes through the renderer, reads the frame back as a surface and checks chosen
 * pixels, along with counts of draw calls, texture pages and log lines. The usual path is to
 * register a sprite, load its picture or let a placeholder stand in, then BeginFrame, the draws,
 * Shot and EndFrame; Shot comes before EndFrame so that it records the frame still being drawn.
 * Pixel positions follow from the sprite's origin, scale and angle, so changing a draw call means
 * working out its probes again. The second fixture builds on the first to look at batching, page
 * lifetime and text caching.
 */
#include "engine/sdl/sdl_renderer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "render_fixture.h"

namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255};
// The background's blue of 200 differs from kBlue's 255, so bare background and a painted blue
// half can be told apart.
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
    // The size given is that of one frame: the strip holds two frames, and the loader returns 40 x
    // 20 after dividing by the count.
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
  // With the origin on the middle of the left edge, the flag covers x 100 to 140 and y 90 to 110,
  // and the colours change at x = 120.
  renderer->DrawSprite(At(flag, 100, 100));
  auto mirrored = At(flag, 100, 150);
  // Scaling by -1 flips about the origin, not the picture's centre, so the flag now covers x 60 to
  // 100.
  mirrored.xscale = -1;
  renderer->DrawSprite(mirrored);
  auto turned = At(flag, 200, 150);
  // Positive angles turn counterclockwise on screen: the flag points up from y 150 to 110.
  turned.angle = 90;
  renderer->DrawSprite(turned);
  auto both = At(flag, 260, 150);
  both.xscale = -1;
  // The mirror is applied before the turn. The flag first points left, and the quarter turn then
  // points it down, to y 190; turning first would leave it pointing up.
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
  // A part is placed by its top left corner and ignores the sprite's origin. It covers x 150 to
  // 170 and y 100 to 120; if the origin were applied it would end at y 110 and miss its probe.
  part.partLeft = 20;
  part.partWidth = 20;
  part.partHeight = 20;
  renderer->DrawSprite(part);
  // Half white over the clear colour gives 128, 128 and 0.5 * 255 + 0.5 * 200, about 228.
  renderer->FillRect(150, 20, 190, 60, eng::kWhite, 0.5f);
  renderer->FillCircle(280, 40, 15, {0, 255, 0}, 1);
  // The bar is centred on the point given: 40 x 6 turned a quarter covers x 237 to 243 and y 60 to
  // 100.
  renderer->FillRotatedRect(240, 80, 40, 6, 90, {255, 255, 0}, 1);
  eng::TextDraw text;
  text.xscale = text.yscale = 0.3f;
  renderer->DrawText(text, 200, 190, "Kelbrant");
  auto shot = Shot("scene.png");
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, kWidth);

  ExpectProbes(shot.get(), {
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
  });

  // MeasureText answers in unscaled font pixels, so the drawn box is found by multiplying by the
  // same 0.3 the text was drawn with.
  eng::TextSize size = renderer->MeasureText(text, "Kelbrant");
  ASSERT_GT(size.width, 0);
  int inked = 0, outside = 0;
  for (int y = 190; y < 190 + static_cast<int>(size.height * 0.3f); ++y)
    for (int x = 200; x < 200 + static_cast<int>(size.width * 0.3f); ++x) inked += Pixel(shot.get(), x, y).r > 128;
  // Row 185 is five pixels above the text. It also crosses the blue half of the flag at x = 260,
  // which has no red and so does not count as ink.
  for (int x = 200; x < 320; ++x) outside += Pixel(shot.get(), x, 185).r > 128;
  EXPECT_GT(inked, 40);
  EXPECT_EQ(outside, 0);
}

// Each way of drawing a picture reads its texels by its own path; a soft-edged picture seven
// texels wide, faded and tinted, must show the same pixels every way, only moved.
TEST_F(SdlRendererTest, ASoftPictureShowsTheSamePixelsUprightMirroredAndTurned) {
  constexpr int kW = 7, kH = 5;
  constexpr Uint8 kAlphas[] = {0, 1, 90, 128, 254, 255};
  eng::SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  // The pitch is in bytes and may include padding, so it is divided by 4 to step in 32-bit pixels.
  // The third channel wraps on purpose of the cast: 6 * 4 * 17 = 408 is stored as 152. The alpha
  // list is walked by i + 2j, so neighbours along a row and down a column differ.
  for (int j = 0; j < kH; ++j)
    for (int i = 0; i < kW; ++i)
      static_cast<Uint32*>(art->pixels)[j * (art->pitch / 4) + i] =
          SDL_MapRGBA(art->format, static_cast<Uint8>(30 * i + 20), static_cast<Uint8>(40 * j + 10),
                      static_cast<Uint8>(i * j * 17), kAlphas[(i + 2 * j) % 6]);
  const std::string path = (folder / "soft.png").string();
  ASSERT_EQ(IMG_SavePNG(art.get(), path.c_str()), 0);
  eng::SpriteInfo info;
  info.name = "soft";
  info.width = kW;
  info.height = kH;
  const eng::SpriteId soft = sprites.Add(info);
  ASSERT_TRUE(renderer->LoadSpriteFile(soft, path, 1));

  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  auto draw = [&](float x, float y, float xscale, float angle) {
    auto d = At(soft, x, y);
    d.xscale = xscale;
    d.angle = angle;
    d.alpha = 0.6f;
    d.blend = {200, 150, 255};
    renderer->DrawSprite(d);
  };
  draw(100, 100, 1, 0);
  draw(200, 100, -1, 0);
  draw(100, 200, 1, 180);
  draw(200, 200, 1, 90);
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);

  // Texel (2, 1) shows at (102, 101) upright, (197, 101) mirrored, (97, 198) turned by 180 and
  // (201, 197) turned by 90. The starts of 199 and 99 are one below the draw position because the
  // picture extends to the left of it.
  struct Way {
    const char* name;
    int x0, y0, dxi, dyi, dxj, dyj;  // the pixel of texel (i, j): (x0 + dxi * i + dxj * j, y0 + dyi * i + dyj * j)
  };
  const Way ways[] = {{"mirrored", 199, 100, -1, 0, 0, 1}, {"turned 180", 99, 199, -1, 0, 0, -1},
                      {"turned 90", 200, 199, 0, -1, 1, 0}};
  int shown = 0, clear = 0;
  for (int j = 0; j < kH; ++j)
    for (int i = 0; i < kW; ++i) {
      const SDL_Color upright = Pixel(shot.get(), 100 + i, 100 + j);
      // Any difference from the clear colour counts, with no tolerance, so the faintest texels are
      // included.
      shown += upright.r != 0 || upright.g != 0 || upright.b != 200;
      clear += kAlphas[(i + 2 * j) % 6] == 0;
      for (const Way& w : ways) {
        const SDL_Color c = Pixel(shot.get(), w.x0 + w.dxi * i + w.dxj * j, w.y0 + w.dyi * i + w.dyj * j);
        EXPECT_TRUE(c.r == upright.r && c.g == upright.g && c.b == upright.b)
            << w.name << " texel " << i << "," << j << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b)
            << " against " << int(upright.r) << " " << int(upright.g) << " " << int(upright.b);
      }
    }
  // Every texel but the clear ones changes what is under it.
  EXPECT_EQ(shown, kW * kH - clear);
}

TEST_F(SdlRendererTest, ViewIsLetterboxedAndScreenLayerFollowsThePort) {
  // A 16:9 view in a 4:3 window: scale 2, bars of 30 px above and below.
  renderer->BeginFrame({1000, 500, 160, 90}, kClear);
  // View units are doubled and moved 30 px down, so this square covers pixels 0 to 20 across and
  // 30 to 50 down.
  renderer->FillRect(1000, 500, 1010, 510, {255, 0, 0}, 1);    // the view's corner
  // Without clipping, y 480 would land at 30 - 40 = -10 and the green would fill the top bar. The
  // y values are also given bottom first.
  renderer->FillRect(900, 500, 1200, 480, {0, 255, 0}, 1);     // above the view: clipped away
  // From here on coordinates start at 0, 0 whatever the view's position. The port stays the same,
  // so (150, 80) lands on pixel (300, 190).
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
  // The four corners and the middle must be covered, which needs a partial column starting at x =
  // -15 as well as those to the right.
  for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}, {160, 120}}) {
    SDL_Color c = Pixel(shot.get(), x, y);
    EXPECT_FALSE(test::Near(c, 0, 0, 200)) << "uncovered at " << x << "," << y;
  }
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 7, 50), 255, 0, 0));    // red half of a tile starting at 5
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 3, 50), 0, 0, 255));    // blue half of the tile before it
}

TEST_F(SdlRendererTest, ManifestSpriteWithoutArtGetsALabelledPlaceholder) {
  // The frame is 96 x 64 with its origin at (48, 32), so drawn at (100, 100) it starts at (52,
  // 68). The second entry names a picture that does not exist; it must get a placeholder too, and
  // the log must mention the path.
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
  // The loop stays two pixels inside the frame's edge, which leaves 92 x 60 pixels and keeps the
  // outline out of the label count. The wider tolerance of 40 takes in the softened edges of the
  // lettering.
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
  // The sprite was registered as 192 x 192. A successful load replaces that layout with the file's
  // own, three frames of 30 x 16.
  auto size = renderer->LoadSpriteFile(id, WriteStrip("strip.png", 30, 16, {{kRed, kRed}, {kBlue, kBlue}, {kGreen, kGreen}}), 3);
  EXPECT_EQ(size, (std::array<int, 2>{30, 16}));
  EXPECT_EQ(sprites.Get(id)->frames, 3);
  EXPECT_EQ(sprites.Get(id)->width, 30);
  EXPECT_FALSE(renderer->IsPlaceholder(id));

  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "missing.png").string(), 3));
  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "strip.png").string(), 0));
  EXPECT_FALSE(renderer->LoadSpriteFile(eng::kNoSprite, (folder / "strip.png").string(), 1));
  // Three frames of 30 make the strip 90 px wide, so 91 frames would leave each less than a pixel.
  EXPECT_FALSE(renderer->LoadSpriteFile(id, (folder / "strip.png").string(), 91));  // narrower than 1 px a frame
  // One line for each of the four failures, and none from the load that worked.
  EXPECT_EQ(logLines.size(), 4u);
  EXPECT_EQ(sprites.Get(id)->frames, 3) << "a failed load keeps the old layout";

  renderer->FreeSprite(id);
  sprites.Remove(id);
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  eng::SpriteDraw d;
  // The id still holds its old number but no longer names a sprite, and both draw calls and
  // EnsureLoaded have to cope with that.
  d.sprite = id;
  renderer->DrawSprite(d);  // a removed sprite draws nothing
  renderer->DrawSpriteTiled(id, 0, 0, 0, eng::kWhite, 1);
  renderer->EndFrame();
  EXPECT_FALSE(renderer->EnsureLoaded(id));
}

TEST_F(SdlRendererTest, ScreenshotToAnUnwritablePlaceFailsCleanly) {
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  // The frame is still open when the save fails, and it must be possible to end it as usual.
  EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent/folder/shot.png"));
  renderer->EndFrame();
  EXPECT_TRUE(LogMentions("cannot write"));
}

TEST_F(SdlRendererTest, AScreenshotNeverGoesThroughALink) {
  const std::filesystem::path outside = folder / "outside.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // links are made.
  std::ofstream(outside) << "keep me";
  const std::filesystem::path shot = folder / "kelbrant_1.png";
  std::filesystem::create_symlink(outside, shot);
  // Both the final name and the same name with .tmp added point at the outside file, so writing
  // through either one would overwrite its text.
  std::filesystem::create_symlink(outside, shot.string() + ".tmp");
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::Color{10, 200, 30});
  EXPECT_TRUE(renderer->SaveScreenshot(shot.string()));
  renderer->EndFrame();
  std::ifstream in(outside);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep me");
  // The link itself has been replaced by a regular file, which is then read back as the picture.
  EXPECT_FALSE(std::filesystem::is_symlink(shot));
  eng::SurfacePtr s(IMG_Load(shot.c_str()));
  ASSERT_NE(s, nullptr);
  // The format of a loaded PNG depends on the file, so it is converted to ARGB8888 before its
  // pixels are read.
  eng::SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_TRUE(test::Near(Pixel(argb.get(), 5, 5), 10, 200, 30));
}

TEST_F(SdlRendererTest, AScreenshotAskedBetweenFramesTakesTheNextFrame) {
  const std::string path = (folder / "between.png").string();
  // With no frame open, true means only that the request was taken. The file must not exist yet
  // and has to be there once the next EndFrame returns.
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

namespace {

class SdlRendererBatchTest : public SdlRendererTest {
 protected:
  // Sprites painted as placeholders, one 40 x 40 frame each: at a page size of 64 every one takes
  // a page of its own.
  void SmallPages() {
    // Two boxes side by side would need 80 px, more than the page's 64, so box_a and box_b cannot
    // share a page.
    eng::RendererOptions o = DefaultOptions();
    o.atlasPageSize = 64;
    Open(o);
    sprites.LoadManifestText("box_a | - | 1 | 40 40 | 0 0 | none | 0 | -\n"
                             "box_b | - | 1 | 40 40 | 0 0 | none | 0 | -\n");
  }
  eng::SpriteDraw Box(const char* name, float x, float y) { return At(sprites.Find(name), x, y); }
};

TEST_F(SdlRendererBatchTest, AJointedBodyDrawsEachPartWhereItsParentHoldsIt) {
  eng::SpriteId flag = AddFlag();
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  // The body stands at (100, 120), mirrored and turned a quarter: it points down. Its arm hangs
  // from a joint 40 along it, turned a quarter back: in the mirrored body that points right. The
  // hand is 30 along the arm, at half size.
  const eng::Affine2 body = eng::Affine2::Joint(100, 120, 90, -1, 1);
  // The parent stands on the left of the product. The point 40 along the body maps to (100, 160),
  // and the arm starts there.
  const eng::Affine2 arm = body * eng::Affine2::Joint(40, 0, -90);
  // The hand's joint falls at (130, 160), and at half size its 40 px become 20, so it ends at x =
  // 150.
  const eng::Affine2 hand = arm * eng::Affine2::Joint(30, 0, 0, 0.5, 0.5);
  // Parent before child is also the drawing order. The hand's red half covers the arm's blue half
  // at x = 135, which shows that later parts lie on top.
  for (const eng::Affine2& part : {body, arm, hand}) {
    eng::SpriteDraw d = At(flag, 0, 0);
    d.transform = part;
    renderer->DrawSprite(d);
  }
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  // The body's far half is probed at x = 95 because the arm covers it from x = 100 onward.
  ExpectProbes(shot.get(), {
      {"the body points down, red first", 100, 130, 255, 0, 0},
      {"body, far half", 95, 145, 0, 0, 255},
      {"the arm starts at the body's end and points right", 110, 160, 255, 0, 0},
      {"arm, far half", 125, 165, 0, 0, 255},
      {"the hand 30 along the arm, over it", 135, 160, 255, 0, 0},
      {"hand, far half", 145, 160, 0, 0, 255},
      {"the half-size hand ends 20 from its joint", 153, 160, 0, 0, 200},
      {"nothing above the body", 100, 110, 0, 0, 200},
  });
  EXPECT_EQ(renderer->DrawCallsLastFrame(), 3) << "clear, background and one call for the three parts";
}

TEST_F(SdlRendererBatchTest, APassIsOneCallPerPageAndKeepsItsOrderAcrossPages) {
  SmallPages();
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  // Many sprites and fills from one page are one call.
  for (int i = 0; i < 100; ++i) renderer->DrawSprite(Box("box_a", static_cast<float>(i % 10) * 30, 0));
  renderer->FillRect(0, 60, 40, 100, {255, 0, 0}, 0.5f);
  renderer->FillRotatedRect(160, 80, 30, 10, 45, {255, 255, 0}, 1);
  // Overlapping sprites of two pages, each over the last: drawn as queued, not grouped by page.
  renderer->DrawSprite(Box("box_a", 200, 150));
  renderer->DrawSprite(Box("box_b", 210, 160));
  renderer->DrawSprite(Box("box_a", 220, 170));
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(renderer->LivePages(), 2);
  // The first run takes in the hundred boxes, both fills and the box at (200, 150). Changing to
  // box_b ends it, and going back to box_a starts a third run, since joining it to the first would
  // put it under box_b.
  EXPECT_EQ(renderer->DrawCallsLastFrame(), 2 + 1 + 2) << "clear and background, the first page's run, two more runs";
  const SDL_Color a = Pixel(shot.get(), 201, 151), b = Pixel(shot.get(), 215, 165), top = Pixel(shot.get(), 235, 185);
  EXPECT_FALSE(test::Near(a, b.r, b.g, b.b, 10)) << "the two boxes have their own tones";
  EXPECT_TRUE(test::Near(top, a.r, a.g, a.b)) << "the last box is on top: " << top;
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 20, 80), 128, 0, 100)) << "half-clear fill blends";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 160, 80), 255, 255, 0)) << "turned bar";
}

TEST_F(SdlRendererBatchTest, AnOpaqueFillOverTheWholeViewHidesWhatCameBefore) {
  eng::SpriteId flag = AddFlag();
  // Only a fill that is fully opaque and covers the whole view may replace what came before. A
  // fill ending at y = 95 leaves the flag visible at the probe (110, 100), and one at alpha 0.9
  // lets some red through.
  struct Case {
    const char* what;
    float x1, y1, x2, y2, alpha;
    bool hidesTheFlag;
  };
  const Case cases[] = {
      {"opaque over the view", 0, 0, kWidth, kHeight, 1, true},
      {"opaque and larger than the view", -50, -50, kWidth + 50, kHeight + 50, 1, true},
      {"opaque, leaving the flag's corner", 0, 0, kWidth, 95, 1, false},
      {"nearly opaque over the view", 0, 0, kWidth, kHeight, 0.9f, false},
  };
  for (const Case& c : cases) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
    renderer->DrawSprite(At(flag, 100, 100));
    renderer->FillRect(c.x1, c.y1, c.x2, c.y2, {0, 255, 0}, c.alpha);
    auto shot = Shot();
    renderer->EndFrame();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(test::Near(Pixel(shot.get(), 110, 100), 0, 255, 0), c.hidesTheFlag) << c.what;
    EXPECT_FALSE(test::Near(Pixel(shot.get(), 300, 20), 0, 0, 200)) << c.what << ": the fill is drawn";
  }
}

TEST_F(SdlRendererBatchTest, AnOpaquePictureOverTheWholeViewDropsWhatItHides) {
  eng::SpriteId flag = AddFlag();
  eng::TextDraw text;
  // Each case that must not hide the text misses by a little: 7.9 * 40 = 316 leaves four pixels
  // bare, one degree of turn uncovers corners, and alpha 0.99 lets the text show through.
  struct Case {
    const char* what;
    float xscale, angle, alpha;
    bool hides;
  };
  // The flag at 8 x 12 covers the 320 x 240 view exactly.
  const Case cases[] = {
      {"upright over the view", 8, 0, 1, true},
      {"mirrored over the view", -8, 0, 1, true},
      {"short of the right edge", 7.9f, 0, 1, false},
      {"turned", 8, 1, 1, false},
      {"translucent", 8, 0, 0.99f, false},
  };
  for (const Case& c : cases) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
    renderer->DrawText(text, 20, 20, "under the flag");
    // The origin is on the flag's left edge, so a mirrored flag has to stand at the right edge of
    // the view to cover it.
    eng::SpriteDraw d = At(flag, c.xscale < 0 ? kWidth : 0, kHeight / 2.0f);
    d.xscale = c.xscale;
    d.yscale = 12;
    d.angle = c.angle;
    d.alpha = c.alpha;
    renderer->DrawSprite(d);
    auto shot = Shot();
    renderer->EndFrame();
    ASSERT_NE(shot, nullptr);
    // The text is the only thing under the flag, so dropping it shows up as one call fewer.
    EXPECT_EQ(renderer->DrawCallsLastFrame(), c.hides ? 3 : 4) << c.what << ": clear, background, [text,] flag";
    // The red half is the one next to the origin, on the left when upright and on the right when
    // mirrored. The tolerance of 30 allows for the case at alpha 0.99.
    EXPECT_TRUE(test::Near(Pixel(shot.get(), c.xscale < 0 ? 240 : 80, 120), 255, 0, 0, 30)) << c.what;
  }
}

TEST_F(SdlRendererBatchTest, LinesOfTextShareOneCallAndSurviveTheirPageStartingOver) {
  eng::TextDraw text;
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  for (int i = 0; i < 20; ++i) renderer->DrawText(text, 10, 10.0f + i * 10, "line " + std::to_string(i));
  renderer->EndFrame();
  EXPECT_EQ(renderer->DrawCallsLastFrame(), 3) << "clear, background, and the twenty lines";
  // Long lines at full size fill the page within a few dozen; each frame's line still shows.
  for (int i = 0; i < 60; ++i) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
    // The number makes each line a new string, so none can be served from an earlier frame's
    // cached line.
    renderer->DrawText(text, 0, 0, "WWWWWWWW " + std::to_string(i));
    auto shot = Shot();
    renderer->EndFrame();
    ASSERT_NE(shot, nullptr);
    int lit = 0;
    for (int x = 0; x < kWidth; x += 2) lit += test::Near(Pixel(shot.get(), x, 30), 255, 255, 255, 40);
    EXPECT_GT(lit, 20) << "line " << i;
  }
  // Eighty different lines have been drawn by now, so fewer than 60 in the cache means older ones
  // were dropped along the way.
  EXPECT_LT(renderer->text().CachedLines(), 60u) << "the page started over";
}

TEST_F(SdlRendererBatchTest, PagesNoSceneDrawsAreFreedAndMadeAgainWhenNeeded) {
  SmallPages();
  auto frame = [&](std::vector<eng::SpriteDraw> draws) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
    for (const auto& d : draws) renderer->DrawSprite(d);
    renderer->EndFrame();
  };
  frame({Box("box_a", 0, 0), Box("box_b", 50, 0)});
  ASSERT_EQ(renderer->LivePages(), 2);
  const std::size_t bothPages = renderer->PageBytes();

  renderer->SceneChanged();  // the next scene draws only box_a
  // Freeing at once would throw away pages that the new scene may use a few frames later, so the
  // count is still 2 after its first frame.
  frame({Box("box_a", 0, 0)});
  EXPECT_EQ(renderer->LivePages(), 2) << "kept while the new scene settles";
  // By the end of this loop box_b has gone undrawn for 81 frames, long enough for its page to go.
  for (int i = 0; i < 80; ++i) frame({Box("box_a", 0, 0)});
  EXPECT_EQ(renderer->LivePages(), 1);
  EXPECT_LT(renderer->PageBytes(), bothPages);

  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  renderer->DrawSprite(Box("box_b", 50, 50));
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(renderer->LivePages(), 2) << "drawn again, its page is made again";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 51, 51), 0x2B, 0x21, 0x18)) << "with its picture";

  // A picture from a file has a page of its own, freed with the sprite.
  eng::SpriteInfo info;
  info.name = "outfit";
  eng::SpriteId outfit = sprites.Add(info);
  ASSERT_TRUE(renderer->LoadSpriteFile(outfit, WriteStrip("outfit.png", 30, 16, {{kRed, kBlue}, {kGreen, kGreen}}), 2));
  // The three pages belong to box_a, box_b and the outfit.
  EXPECT_EQ(renderer->LivePages(), 3);
  renderer->FreeSprite(outfit);
  EXPECT_EQ(renderer->LivePages(), 2);
}

TEST_F(SdlRendererBatchTest, APageThatGrowsInAPassFirstSendsWhatWasQueuedFromIt) {
  // Two 200 x 200 placeholders: the first page opened holds one, the second makes it grow.
  sprites.LoadManifestText("wide_a | - | 1 | 200 200 | 0 0 | none | 0 | -\n"
                           "wide_b | - | 1 | 200 200 | 0 0 | none | 0 | -\n");
  // Loading wide_a before the frame opens the page at its first size, so the growth measured below
  // comes from wide_b alone.
  ASSERT_TRUE(renderer->EnsureLoaded(sprites.Find("wide_a")));
  const std::size_t before = renderer->PageBytes();
  renderer->BeginFrame({0, 0, kWidth, kHeight}, kClear);
  renderer->FillCircle(50, 200, 20, {255, 255, 0}, 1);  // queued against the page
  // This draw loads wide_b in the middle of the pass, while the circle is still waiting in the
  // queue. Losing the queue, or drawing it from the wrong place in the grown page, would spoil the
  // circle's probe.
  renderer->DrawSprite(At(sprites.Find("wide_b"), 110, 30));
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(renderer->PageBytes(), before) << "the page grew";
  EXPECT_EQ(renderer->LivePages(), 1);
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 50, 200), 255, 255, 0)) << "the circle queued before it grew";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 111, 31), 0x2B, 0x21, 0x18)) << "the sprite that made it grow";
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 60, 60), 0, 0, 200)) << "nothing else";
}

TEST_F(SdlRendererBatchTest, TextIsRenderedAtTheSizeItIsDrawn) {
  eng::TextDraw style;
  float fullHeight = 0;
  // Place hands over the line through the callback. The source height is in page texels and unit
  // is the font pixels per texel, so their product is the height in font pixels at whatever size
  // the line was rendered.
  renderer->text().Place(style, 1, "Kelbrant", [&](const eng::PlacedLine& l) { fullHeight = l.source.h * l.unit; });
  ASSERT_GT(fullHeight, 0);
  struct Case {
    float yscale, outputScale;
  };
  // Scale and output scale multiply: 0.25 at an output scale of 2 is rendered at half height. The
  // negative scale flips the text but needs the same size as 0.5, hence the absolute value below.
  for (const Case& c : {Case{1, 1}, Case{0.25f, 1}, Case{0.25f, 2}, Case{-0.5f, 1}}) {
    // Height starts at 0 so that a callback that never runs fails the check instead of passing on
    // old values.
    style.yscale = c.yscale;
    int height = 0;
    float unit = 0;
    renderer->text().Place(style, c.outputScale, "Kelbrant", [&](const eng::PlacedLine& l) {
      height = l.source.h;
      unit = l.unit;
    });
    const float drawn = fullHeight * std::abs(c.yscale) * c.outputScale;
    // The margin of 15 percent plus one pixel leaves room for font sizes and line heights being
    // rounded, which weighs most on small text.
    EXPECT_NEAR(height, drawn, drawn * 0.15f + 1) << c.yscale << " at " << c.outputScale;
    EXPECT_NEAR(height * unit, fullHeight, fullHeight * 0.15f) << "the same room in font pixels";
  }
}

}  // namespace
