#include "engine/sdl/art_prefetch.h"

#include <cstring>

#include "engine/sdl/sprite_art.h"
#include "render_fixture.h"

namespace {

class ArtPrefetchTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    sprites.LoadManifestText(
        "axe | - | 1 | 128 128 | 64 64 | none | 0 | art/loading_axes.svg\n"
        "lost | - | 1 | 32 32 | 0 0 | none | 0 | art/no_such_picture.svg\n"
        "other | - | 1 | 128 128 | 64 64 | none | 0 | art/loading_axes.svg\n");
    axe = sprites.Find("axe"), lost = sprites.Find("lost"), other = sprites.Find("other");
  }
  std::string AssetDir() const { return test::SourceDir() + "/assets"; }
  eng::SpriteId axe = eng::kNoSprite, lost = eng::kNoSprite, other = eng::kNoSprite;
};

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
  for (int y = 0; y < a.h; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * a.format->BytesPerPixel) != 0)
      return false;
  }
  return true;
}

TEST_F(ArtPrefetchTest, GivesEachAskedPictureOnceAsTheRasteriserDrawsIt) {
  eng::ArtPrefetch prefetch(sprites, {axe, lost, 999}, AssetDir());
  std::optional<eng::SurfacePtr> art = prefetch.Take(axe);
  ASSERT_TRUE(art.has_value());
  ASSERT_NE(*art, nullptr);
  const eng::SurfacePtr inPlace = eng::LoadArtStrip(*sprites.Get(axe), AssetDir());
  ASSERT_NE(inPlace, nullptr);
  EXPECT_TRUE(SamePixels(**art, *inPlace));
  EXPECT_FALSE(prefetch.Take(axe).has_value()) << "taken already";
  EXPECT_FALSE(prefetch.Take(other).has_value()) << "never asked for";
  EXPECT_FALSE(prefetch.Take(999).has_value()) << "no such sprite";
}

TEST_F(ArtPrefetchTest, AnUnreadablePictureArrivesAsNothingAndIsLoggedOnce) {
  eng::ArtPrefetch prefetch(sprites, {lost}, AssetDir());
  std::optional<eng::SurfacePtr> art = prefetch.Take(lost);
  ASSERT_TRUE(art.has_value());
  EXPECT_EQ(*art, nullptr);
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ArtPrefetchTest, TheRendererDrawsThePrefetchedPicture) {
  eng::RendererOptions options = DefaultOptions();
  const std::shared_ptr<eng::ArtPrefetch> prefetch = eng::PrefetchArt(sprites, {axe}, AssetDir());
  options.prefetched = prefetch;
  Open(std::move(options));
  ASSERT_TRUE(renderer->EnsureLoaded(axe));
  EXPECT_FALSE(renderer->IsPlaceholder(axe));
  EXPECT_FALSE(prefetch->Take(axe).has_value()) << "the renderer took it";
}

}  // namespace
