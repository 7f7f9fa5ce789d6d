/*
 * Checks that pictures drawn ahead of time on other threads match those loaded in place, and that
 * each is handed over once. Sprites are queued through the constructor or Ask; Ready names one
 * that is finished, and Take hands its surface over and forgets it. The first tests use the
 * prefetch directly, while others share it with a renderer through its options and look at what
 * the renderer took, packed or drew. The fixture's logLines show how often an unreadable picture
 * is reported.
 */
#include "engine/sdl/art_prefetch.h"

#include <cstring>

#include "engine/sdl/sprite_art.h"
#include "render_fixture.h"

namespace {

class ArtPrefetchTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // axe and other name the same file, so the tests can tell whether pictures are kept by sprite
    // or by file. The file named by lost cannot be read.
    sprites.LoadManifestText(
        "axe | - | 1 | 128 128 | 64 64 | none | 0 | art/loading_axes.svg\n"
        "lost | - | 1 | 32 32 | 0 0 | none | 0 | art/no_such_picture.svg\n"
        "other | - | 1 | 128 128 | 64 64 | none | 0 | art/loading_axes.svg\n");
    axe = sprites.Find("axe"), lost = sprites.Find("lost"), other = sprites.Find("other");
  }
  std::string AssetDir() const { return test::SourceDir() + "/assets"; }
  void ExpectTheRasterisersPicture(eng::ArtPrefetch& prefetch, eng::SpriteId sprite) const;
  eng::SpriteId axe = eng::kNoSprite, lost = eng::kNoSprite, other = eng::kNoSprite;
};

// Rows are compared by width times bytes per pixel and stepped by each surface's own pitch,
// because padding at the end of a row may differ between equal pictures.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
  for (int y = 0; y < a.h; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * a.format->BytesPerPixel) != 0)
      return false;
  }
  return true;
}

// What the prefetch gives for `sprite` is what loading it in place gives.
void ArtPrefetchTest::ExpectTheRasterisersPicture(eng::ArtPrefetch& prefetch, eng::SpriteId sprite) const {
  // The result has two layers: an empty optional means the sprite is not waiting here, and a null
  // surface means its picture could not be read. The assertions leave this helper only, so the
  // calling test carries on after a failure.
  std::optional<eng::SurfacePtr> art = prefetch.Take(sprite);
  ASSERT_TRUE(art.has_value());
  ASSERT_NE(*art, nullptr);
  const eng::SurfacePtr inPlace = eng::LoadArtStrip(*sprites.Get(sprite), AssetDir());
  ASSERT_NE(inPlace, nullptr);
  EXPECT_TRUE(SamePixels(**art, *inPlace));
}

TEST_F(ArtPrefetchTest, GivesEachAskedPictureOnceAsTheRasteriserDrawsIt) {
  // 999 belongs to no sprite; asking for it must do no harm to the rest of the queue.
  eng::ArtPrefetch prefetch(sprites, {axe, lost, 999}, AssetDir());
  ExpectTheRasterisersPicture(prefetch, axe);
  EXPECT_FALSE(prefetch.Take(axe).has_value()) << "taken already";
  EXPECT_FALSE(prefetch.Take(other).has_value()) << "never asked for";
  EXPECT_FALSE(prefetch.Take(999).has_value()) << "no such sprite";
}

TEST_F(ArtPrefetchTest, LaterAsksJoinTheQueueAndAPictureAskedTwiceIsGivenOnce) {
  eng::ArtPrefetch prefetch(sprites, {axe}, AssetDir());
  // axe is already asked for, so this second request must not produce a second picture. other is
  // then taken first, although it was queued after axe.
  prefetch.Ask(sprites, {other, axe, 999});
  ExpectTheRasterisersPicture(prefetch, other);
  EXPECT_TRUE(prefetch.Take(axe).has_value());
  EXPECT_FALSE(prefetch.Take(axe).has_value()) << "asked twice, given once";
  EXPECT_FALSE(prefetch.Ready().has_value()) << "nothing left to take";
}

// Waits for the prefetch's threads to finish `sprite`, as a frame's wait would.
void WaitUntilReady(eng::ArtPrefetch& prefetch, eng::SpriteId sprite) {
  // Waits at most 3000 x 10 ms, about 30 seconds. Ready leaves the picture in place, so it can be
  // asked again below and the renderer can still take it.
  for (int i = 0; i < 3000 && prefetch.Ready() != sprite; ++i) SDL_Delay(10);
  ASSERT_EQ(prefetch.Ready(), sprite) << "the picture never arrived";
}

TEST_F(ArtPrefetchTest, TheRendererPacksWhatItIsAskedForBetweenFramesWithoutDrawingIt) {
  struct Case {
    const char* name;
    bool placeholder;  // a picture that cannot be read is packed as its placeholder
  };
  for (const Case& c : {Case{"axe", false}, Case{"lost", true}}) {
    SCOPED_TRACE(c.name);
    const eng::SpriteId sprite = sprites.Find(c.name);
    eng::RendererOptions options = DefaultOptions();
    // The prefetch starts empty, so the sprite can only reach it through the renderer's own
    // PrefetchArt call. The pointer is shared to let the test watch the same queue the renderer
    // uses.
    const std::shared_ptr<eng::ArtPrefetch> prefetch = eng::PrefetchArt(sprites, {}, AssetDir());
    options.prefetched = prefetch;
    Open(std::move(options));
    // Drops lines logged while opening, so that the count at the end belongs to this sprite.
    logLines.clear();
    renderer->BeginFrame({0, 0, kWidth, kHeight}, {0, 0, 0});
    renderer->EndFrame();
    const std::size_t before = renderer->PageBytes();
    renderer->PrefetchArt({sprite});
    WaitUntilReady(*prefetch, sprite);
    // Nothing is drawn in this frame, so the growth in PageBytes cannot come from a draw call that
    // loaded the sprite.
    renderer->BeginFrame({0, 0, kWidth, kHeight}, {0, 0, 0});
    renderer->EndFrame();
    EXPECT_FALSE(prefetch->Take(sprite).has_value()) << "the renderer took it";
    EXPECT_GT(renderer->PageBytes(), before) << "packed";
    EXPECT_EQ(renderer->IsPlaceholder(sprite), c.placeholder);
    EXPECT_EQ(logLines.size(), c.placeholder ? 1u : 0u);
  }
}

TEST_F(ArtPrefetchTest, APictureLoadedFromAFileMeanwhileIsNotReplacedByThePrefetchedOne) {
  eng::RendererOptions options = DefaultOptions();
  const std::shared_ptr<eng::ArtPrefetch> prefetch = eng::PrefetchArt(sprites, {axe}, AssetDir());
  options.prefetched = prefetch;
  Open(std::move(options));
  const std::string file = WriteStrip("red.png", 128, 128, {{{255, 0, 0, 255}, {255, 0, 0, 255}}});
  // The red file is loaded before any frame could collect the prefetched axe, so both pictures
  // compete for the same sprite.
  ASSERT_TRUE(renderer->LoadSpriteFile(axe, file, 1).has_value());
  WaitUntilReady(*prefetch, axe);
  // The first frame gives the renderer its chance to collect the late picture; the pixel is read
  // in the second, when a wrong replacement would show.
  for (int frame = 0; frame < 2; ++frame) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, {0, 0, 0});
    eng::SpriteDraw d;
    d.sprite = axe;
    d.x = d.y = 64;  // the sprite's origin: the picture covers 0 to 128
    renderer->DrawSprite(d);
    if (frame == 1) {
      const eng::SurfacePtr shot = Shot();
      ASSERT_NE(shot, nullptr);
      EXPECT_TRUE(test::Near(Pixel(shot.get(), 100, 100), 255, 0, 0)) << Pixel(shot.get(), 100, 100);
    }
    renderer->EndFrame();
  }
  EXPECT_FALSE(prefetch->Take(axe).has_value()) << "dropped, not left waiting";
}

TEST_F(ArtPrefetchTest, AnUnreadablePictureArrivesAsNothingAndIsLoggedOnce) {
  eng::ArtPrefetch prefetch(sprites, {lost}, AssetDir());
  std::optional<eng::SurfacePtr> art = prefetch.Take(lost);
  // An empty optional would mean that lost was never queued, so the failure has to arrive as a
  // present but null surface.
  ASSERT_TRUE(art.has_value());
  EXPECT_EQ(*art, nullptr);
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ArtPrefetchTest, TheRendererDrawsThePrefetchedPicture) {
  eng::RendererOptions options = DefaultOptions();
  const std::shared_ptr<eng::ArtPrefetch> prefetch = eng::PrefetchArt(sprites, {axe}, AssetDir());
  options.prefetched = prefetch;
  Open(std::move(options));
  // There is no wait before this call, so it must end with the real picture whether or not the
  // thread has finished.
  ASSERT_TRUE(renderer->EnsureLoaded(axe));
  EXPECT_FALSE(renderer->IsPlaceholder(axe));
  EXPECT_FALSE(prefetch->Take(axe).has_value()) << "the renderer took it";
}

}  // namespace
