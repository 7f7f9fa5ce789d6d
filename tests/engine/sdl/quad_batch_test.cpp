/*
 * Draws small quads through eng::QuadBatch onto a software renderer and reads the target surface
 * back pixel by pixel. Quad builds the corners, and Add passes them on with the flag saying that
 * each texel lands on one pixel. Flush ends a batch, so the test can set a batch of such quads
 * alone beside a mixed one.
 */
#include "engine/sdl/quad_batch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

constexpr int kSize = 4;
// Sixteen different opaque colours, so a shifted, repeated or blended texel shows up as a
// mismatch.
constexpr std::array<Uint32, kSize * kSize> kTexels = {
    0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0xff000000, 0xffff00ff, 0xff00ffff, 0xffffff00,
    0xff808080, 0xff400000, 0xff004000, 0xff000040, 0xff102030, 0xff302010, 0xff203010, 0xff103020};

// Corners round a quad of the whole texture, at (x, y) and `scale` texels a pixel.
std::array<SDL_Vertex, 4> Quad(float x, float y, float scale) {
  // At scale 2 the side is 4 * 2 = 8 pixels and each texel covers 2 by 2 of them; at scale 1 it
  // covers one.
  const float s = kSize * scale;
  const SDL_Color white{255, 255, 255, 255};
  return {SDL_Vertex{{x, y}, white, {0, 0}}, SDL_Vertex{{x + s, y}, white, {1, 0}},
          SDL_Vertex{{x + s, y + s}, white, {1, 1}}, SDL_Vertex{{x, y + s}, white, {0, 1}}};
}

void Add(eng::QuadBatch& batch, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& q, bool texelForPixel) {
  const SDL_Vertex corners[4] = {q[0], q[1], q[2], q[3]};
  batch.AddQuad(texture, corners, texelForPixel);
}

}  // namespace

// Quads that show each texel on one pixel are sampled nearest when a batch holds nothing else:
// the picture is the texture's own texels, a mixed batch stays one call, and the texture keeps
// the sampling it had.
TEST(QuadBatch, TexelForPixelBatchesShowTheTexelsAndLeaveTheTexturesSampling) {
  // Declared before the renderer and so freed after it, because the software renderer draws into
  // this surface.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> target(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  // Starting from linear shows that the old mode is put back, starting from nearest that linear is
  // not simply forced.
  for (SDL_ScaleMode had : {SDL_ScaleModeLinear, SDL_ScaleModeNearest}) {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize));
    ASSERT_TRUE(texture);
    SDL_UpdateTexture(texture.get(), nullptr, kTexels.data(), kSize * 4);
    SDL_SetTextureScaleMode(texture.get(), had);
    SDL_RenderClear(renderer.get());

    eng::QuadBatch batch(renderer.get());
    Add(batch, texture.get(), Quad(3, 5, 1), true);
    Add(batch, texture.get(), Quad(20, 5, 1), true);
    batch.Flush();
    // None of these three quads touches the pixels (3, 5) to (6, 8), which are compared below.
    Add(batch, texture.get(), Quad(0, 16, 2), false);
    Add(batch, texture.get(), Quad(12, 12, 1), true);
    Add(batch, texture.get(), Quad(16, 16, 2), false);
    batch.Flush();
    // SDL may still hold queued draws, and they must reach the surface before its pixels are read.
    SDL_RenderFlush(renderer.get());

    EXPECT_EQ(batch.Calls(), 2) << "a mixed batch is not split";
    // Starts as a mode neither pass uses, so a failed query cannot look like a match.
    SDL_ScaleMode now = SDL_ScaleModeBest;
    SDL_GetTextureScaleMode(texture.get(), &now);
    EXPECT_EQ(now, had);
    const auto* pixels = static_cast<const Uint32*>(target->pixels);
    const int pitch = target->pitch / 4;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        EXPECT_EQ(pixels[(5 + y) * pitch + 3 + x], kTexels[y * kSize + x]) << "texel " << x << "," << y;
  }
}
