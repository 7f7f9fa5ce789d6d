/*
 * Checks how the atlas packs frames into texture pages: pages start small, double in size when
 * full, and are freed whole when unused. Add returns a spot for each frame with its page,
 * rectangle, trim and opacity, and spots handed out earlier must stay right after the page's
 * texture is replaced. The tests fill frames with a known colour and read the page back through
 * Holds, while the callback given to the atlas records each replaced texture.
 */
#include "engine/sdl/atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace {

constexpr int kPageSize = 1024;

// An atlas of lockable pages on a software renderer, so page pixels can be read back.
class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A software renderer needs a surface to draw on. The tests read the atlas pages instead of
    // this one, so 16 x 16 is enough.
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    atlas = std::make_unique<eng::Atlas>(renderer, kPageSize, true,
                                         [this](const SDL_Texture* t) { replaced.push_back(t); });
  }
  // The order matters: SDL_DestroyRenderer also frees the renderer's textures, so the atlas must
  // let go of its pages first. target is a member and outlives the renderer.
  void TearDown() override {
    atlas->Clear();
    atlas.reset();
    SDL_DestroyRenderer(renderer);
  }

  // One frame of one colour.
  eng::AtlasSpot AddFrame(int size, Uint32 argb) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    auto spots = atlas->Add(s.get(), 1, size, size, false);
    EXPECT_TRUE(spots && spots->size() == 1);
    // A failed Add is reported above and yields a default spot, so the caller never reads the
    // front of an empty list.
    return spots && !spots->empty() ? spots->front() : eng::AtlasSpot{};
  }
  // Whether every pixel of the spot, and of the border round it, is `argb`.
  bool Holds(const eng::AtlasSpot& spot, Uint32 argb) {
    SDL_Texture* page = atlas->Texture(spot.page);
    void* pixels = nullptr;
    int pitch = 0;
    if (!page || SDL_LockTexture(page, nullptr, &pixels, &pitch) != 0) return false;
    bool same = true;
    // Both loops run one pixel past the rectangle on each side, so the spot must lie at least one
    // pixel inside the page. pitch is in bytes, hence the step on a byte pointer before the cast
    // to pixels.
    for (int y = spot.rect.y - 1; y <= spot.rect.y + spot.rect.h; ++y)
      for (int x = spot.rect.x - 1; x <= spot.rect.x + spot.rect.w; ++x)
        same = same && reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch)[x] == argb;
    SDL_UnlockTexture(page);
    return same;
  }
  // Gives each index its own colour: 0 is 0xFF102030 and 1 is 0xFF172B3D. From 35 on the sum
  // spills past 24 bits, and the OR keeps the alpha at 0xFF.
  static Uint32 Tone(int i) { return 0xFF000000u | static_cast<Uint32>(i * 0x070B0D + 0x102030); }

  eng::SurfacePtr target;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<eng::Atlas> atlas;
  std::vector<const SDL_Texture*> replaced;
};

TEST_F(AtlasTest, ASharedPageStartsSmallAndGrowsKeepingWhatItHolds) {
  const eng::AtlasSpot first = AddFrame(60, Tone(0));
  ASSERT_GE(first.page, 0);
  EXPECT_LT(atlas->PageWidth(first.page), kPageSize / 2) << "one small frame opens no large page";
  EXPECT_TRUE(replaced.empty());

  std::vector<eng::AtlasSpot> spots{first};
  // A 512 x 512 page has room for at most 25 frames of 100 px, so these 59 force the page up to
  // its full size.
  for (int i = 1; i < 60; ++i) spots.push_back(AddFrame(100, Tone(i)));
  EXPECT_EQ(atlas->LivePages(), 1) << "all of it fits one page at full size";
  EXPECT_EQ(atlas->PageWidth(first.page), kPageSize);
  EXPECT_EQ(atlas->Bytes(), std::size_t{kPageSize} * kPageSize * 4);
  ASSERT_FALSE(replaced.empty());
  // A freed texture's address can come back for a later one, so the count is what is checked.
  EXPECT_EQ(replaced.size(), 2u) << "told once for each doubling, 256 to 512 to 1024";
  for (std::size_t i = 0; i < spots.size(); ++i) {
    EXPECT_EQ(spots[i].page, first.page);
    EXPECT_TRUE(Holds(spots[i], Tone(static_cast<int>(i)))) << "frame " << i << " after the page grew";
  }
}

TEST_F(AtlasTest, AFullPageLeavesTheNextToStartSmallAndGrownPagesAreFreedWhole) {
  std::vector<eng::AtlasSpot> spots;
  // Adds frames until one lands on another page. The empty check comes first because front and
  // back need an element. A full page holds at most 100 such frames, so the limit of 200 is
  // reached only if no second page opens.
  for (int i = 0; spots.empty() || spots.back().page == spots.front().page; ++i) {
    ASSERT_LT(i, 200) << "a second page never opened";
    spots.push_back(AddFrame(100, Tone(i)));
  }
  const int second = spots.back().page;
  EXPECT_EQ(atlas->PageWidth(spots.front().page), kPageSize);
  EXPECT_LT(atlas->PageWidth(second), kPageSize / 2);
  for (std::size_t i = 0; i < spots.size(); ++i)
    EXPECT_TRUE(Holds(spots[i], Tone(static_cast<int>(i)))) << "frame " << i;

  // The second page is marked at 1 and kept by a release since 1, so the limit itself counts as
  // used. The first page was never marked and goes, frames and all.
  atlas->MarkUsed(second, 1);
  EXPECT_EQ(atlas->ReleaseUnusedSince(1), std::vector<int>{spots.front().page});
  EXPECT_EQ(atlas->LivePages(), 1);
  EXPECT_EQ(atlas->Bytes(), std::size_t(atlas->PageWidth(second)) * atlas->PageHeight(second) * 4);
}

// A frame keeps what shows and one transparent pixel round it; only a wholly opaque one is opaque.
TEST_F(AtlasTest, FramesKeepWhatShowsWithAPixelRoundIt) {
  struct Case {
    const char* what;
    SDL_Rect painted;  // in a 40 x 30 frame, the rest transparent
    Uint32 argb;
    SDL_Rect kept;  // trimX, trimY, width, height
    bool opaque;
  };
  // The kept rectangle grows by one pixel per side but stops at the frame. Against the edge, 5 x
  // 10 at (0, 20) gains a column on the right and a row on top, giving 6 x 11 at (0, 19). A frame
  // with nothing painted still keeps 1 x 1, so its spot is never empty.
  const Case cases[] = {
      {"whole frame", {0, 0, 40, 30}, 0xFF336699u, {0, 0, 40, 30}, true},
      {"translucent whole frame", {0, 0, 40, 30}, 0x80336699u, {0, 0, 40, 30}, false},
      {"middle", {10, 5, 8, 6}, 0xFF336699u, {9, 4, 10, 8}, false},
      {"against the edge", {0, 20, 5, 10}, 0xFF336699u, {0, 19, 6, 11}, false},
      {"nothing", {0, 0, 0, 0}, 0xFF336699u, {0, 0, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // Two 40 x 30 frames side by side, painted alike. Trim is measured from each frame's own
    // corner, so the second must give the same numbers as the first.
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 80, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, 0);
    SDL_Rect second = c.painted;
    second.x += 40;
    SDL_FillRect(s.get(), &c.painted, c.argb);
    SDL_FillRect(s.get(), &second, c.argb);
    const auto spots = atlas->Add(s.get(), 2, 40, 30, false);
    ASSERT_TRUE(spots && spots->size() == 2) << c.what;
    for (const eng::AtlasSpot& spot : *spots) {
      EXPECT_EQ(spot.trimX, c.kept.x) << c.what;
      EXPECT_EQ(spot.trimY, c.kept.y) << c.what;
      EXPECT_EQ(spot.rect.w, c.kept.w) << c.what;
      EXPECT_EQ(spot.rect.h, c.kept.h) << c.what;
      EXPECT_EQ(spot.opaque, c.opaque) << c.what;
    }
  }
}

}  // namespace
