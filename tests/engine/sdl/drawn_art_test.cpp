// The drawn sprite strips: each matches its manifest line, every frame has a picture on it, and
// the fighters stand where the game puts the ground. Contact sheets of each group are saved to
// the temporary folder for a person to look at.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/sprite_art.h"
#include "render_fixture.h"

namespace {

// Sprites whose art we drew, by group; each group also makes one contact sheet.
struct Group {
  const char* name;
  std::vector<const char*> sprites;
};
const Group kGroups[] = {
    {"pig",
     {"pig_default_base", "pig_default_idle", "pig_default_taunt", "pig_default_duck", "pig_default_dead",
      "strike_swoosh", "sprite_strike_vertical"}},
};

// Rows of a frame that hold opaque pixels: the first and last, or -1 for an empty frame.
struct Extent {
  int top = -1, bottom = -1, opaque = 0;
};
Extent FrameExtent(SDL_Surface* strip, int frame, int w) {
  Extent e;
  const auto* pixels = static_cast<const Uint32*>(strip->pixels);
  for (int y = 0; y < strip->h; ++y)
    for (int x = frame * w; x < (frame + 1) * w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixels[y * (strip->pitch / 4) + x], strip->format, &r, &g, &b, &a);
      if (a < 128) continue;
      ++e.opaque;
      if (e.top < 0) e.top = y;
      e.bottom = y;
    }
  return e;
}

class DrawnArtTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ASSERT_GT(sprites.LoadManifest(test::SourceDir() + "/assets/sprites.txt"), 0);
  }
  const eng::SpriteInfo& Info(const std::string& name) {
    const eng::SpriteInfo* info = sprites.Get(sprites.Find(name));
    EXPECT_NE(info, nullptr) << name;
    static const eng::SpriteInfo none;
    return info ? *info : none;
  }
  // The strip at the size the engine draws it.
  eng::SurfacePtr Strip(const eng::SpriteInfo& info) {
    return eng::LoadPicture(test::AssetDir() + "/" + info.art, info.width * info.frames, info.height);
  }
};

TEST_F(DrawnArtTest, EveryStripIsDrawnAtItsManifestSizeWithEveryFrameFilled) {
  for (const Group& group : kGroups)
    for (const char* name : group.sprites) {
      const eng::SpriteInfo& info = Info(name);
      ASSERT_FALSE(info.art.empty()) << name << " has no art";
      eng::SurfacePtr strip = Strip(info);
      ASSERT_NE(strip, nullptr) << name;
      for (int frame = 0; frame < info.frames; ++frame)
        EXPECT_GT(FrameExtent(strip.get(), frame, info.width).opaque, info.width * info.height / 100)
            << name << " frame " << frame << " is empty";
    }
  for (eng::SpriteId id = 0; id < sprites.Count(); ++id) {
    const eng::SpriteInfo& info = *sprites.Get(id);
    if (info.art.empty()) continue;
    SCOPED_TRACE(info.name);
    // Its own size, not stretched: origins and masks are measured in the manifest's frames.
    eng::SurfacePtr own = eng::LoadPicture(test::AssetDir() + "/" + info.art);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->w, info.width * info.frames);
    EXPECT_EQ(own->h, info.height);
  }
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(DrawnArtTest, FightersRestOnTheGroundLineOrClearOfIt) {
  // Standing frames end on the ground line (y 160 plus half the outline); frames in the air end
  // well above it; the dead pig lies 32 px lower in the scene, so its picture ends on y 128.
  enum Where { kGround, kAir, kDeadPig };
  struct Case {
    const char* sprite;
    std::vector<int> frames;
    Where where;
  };
  const Case cases[] = {
      {"pig_default_base", {0, 1, 2, 3, 4, 5, 10, 11, 12, 14, 16, 17, 19, 22, 23, 24, 25, 26, 29, 33}, kGround},
      {"pig_default_base", {6, 7, 8, 9, 13, 18, 28, 34}, kAir},
      {"pig_default_idle", {0, 1, 2, 3}, kGround},
      {"pig_default_taunt", {0, 2}, kGround},
      {"pig_default_duck", {0, 1, 2, 3}, kGround},
      {"pig_default_dead", {0, 1}, kDeadPig},
  };
  for (const Case& c : cases) {
    const eng::SpriteInfo& info = Info(c.sprite);
    eng::SurfacePtr strip = Strip(info);
    ASSERT_NE(strip, nullptr) << c.sprite;
    for (int frame : c.frames) {
      const int bottom = FrameExtent(strip.get(), frame, info.width).bottom;
      SCOPED_TRACE(std::string(c.sprite) + " frame " + std::to_string(frame));
      switch (c.where) {
        case kGround: EXPECT_NEAR(bottom, 161, 2); break;
        case kAir: EXPECT_LT(bottom, 156); break;
        case kDeadPig: EXPECT_NEAR(bottom, 129, 2); break;
      }
    }
  }
}

TEST_F(DrawnArtTest, DuckingPigKeepsUnderItsLowMask) {
  // A ducking pig is hit only below its mask's top; the picture must not stick far above it.
  for (const char* name : {"pig_default_duck", "pig_default_base"}) {
    const eng::SpriteInfo& info = Info(name);
    eng::SurfacePtr strip = Strip(info);
    ASSERT_NE(strip, nullptr);
    const eng::SpriteInfo& duckMask = Info("pig_default_duck");
    const int maskTop = duckMask.yorigin + static_cast<int>(duckMask.mask.top);
    const std::vector<int> frames = name == std::string("pig_default_duck") ? std::vector<int>{0, 1, 2, 3}
                                                                           : std::vector<int>{12, 14, 15, 29};
    for (int frame : frames) EXPECT_GE(FrameExtent(strip.get(), frame, info.width).top, maskTop - 12) << name << frame;
  }
}

// Every frame of a group on one picture, through the software renderer, for a person to look at.
TEST_F(DrawnArtTest, ContactSheetsOfEachGroupAreSaved) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "kelbrant_contact_sheets";
  std::filesystem::create_directories(out);
  for (const Group& group : kGroups) {
    constexpr int kColumns = 8, kCell = 200;
    int cells = 0;
    for (const char* name : group.sprites) cells += Info(name).frames;
    const int rows = (cells + kColumns - 1) / kColumns;
    eng::WindowOptions w;
    w.width = kColumns * kCell;
    w.height = rows * kCell;
    w.vsync = false;
    eng::SdlWindow sheetWindow(w);
    eng::SdlRenderer sheet(sheetWindow, sprites, DefaultOptions());
    ASSERT_TRUE(sheet.Ok());
    sheet.BeginFrame({0, 0, static_cast<float>(w.width), static_cast<float>(w.height)}, {236, 232, 224});
    int cell = 0;
    for (const char* name : group.sprites) {
      const eng::SpriteId id = sprites.Find(name);
      const eng::SpriteInfo& info = Info(name);
      const float scale = std::min(1.0f, (kCell - 8.0f) / std::max(info.width, info.height));
      for (int frame = 0; frame < info.frames; ++frame, ++cell) {
        const float left = static_cast<float>(cell % kColumns * kCell), top = static_cast<float>(cell / kColumns * kCell);
        sheet.FillRect(left + 2, top + 2, left + kCell - 2, top + kCell - 2, {250, 248, 244}, 1);
        eng::SpriteDraw d;
        d.sprite = id;
        d.frame = frame;
        d.xscale = d.yscale = scale;
        d.x = left + kCell / 2.0f - (info.width / 2.0f - info.xorigin) * scale;
        d.y = top + kCell / 2.0f - (info.height / 2.0f - info.yorigin) * scale;
        sheet.FillRect(left + 4, d.y + 64 * scale, left + kCell - 4, d.y + 64 * scale + 1, {200, 120, 120}, 1);
        sheet.DrawSprite(d);
        sheet.FillCircle(d.x, d.y, 2, {40, 160, 220}, 1);
      }
    }
    const std::filesystem::path png = out / (std::string(group.name) + ".png");
    ASSERT_TRUE(sheet.SaveScreenshot(png.string()));
    sheet.EndFrame();
    EXPECT_GT(std::filesystem::file_size(png), 10'000u) << png;
  }
}

}  // namespace
