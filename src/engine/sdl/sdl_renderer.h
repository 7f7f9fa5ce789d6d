#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/atlas.h"
#include "engine/sdl/quad_batch.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_text.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/software_painter.h"
#include "engine/sprites.h"

namespace eng {

// Draws through SDL_Renderer. Sprite frames are packed into atlas pages at their first draw, from
// the manifest's art or painted as labelled placeholders; sprites, particles and fills are queued
// as textured triangles and sent one call per page, in draw order. Under the dummy video driver it uses the
// software renderer, so screenshots work without a display.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SdlWindow& window, SpriteRegistry& sprites, RendererOptions options = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* Handle() const { return renderer_; }
  SdlText& text() { return text_; }
  // Makes a sprite's texture now rather than at its first draw; false for an unknown sprite.
  bool EnsureLoaded(SpriteId sprite);
  bool IsPlaceholder(SpriteId sprite) const;  // its texture was painted, not read from art
  int DrawCallsLastFrame() const { return drawCalls_; }
  int LivePages() const { return atlas_.LivePages(); }
  std::size_t PageBytes() const { return atlas_.Bytes(); }

  void BeginFrame(const View& view, Color clear) override;
  void BeginScreenLayer(float width, float height) override;
  void EndFrame() override;
  // A second into a new scene, the pages it has not drawn from are freed (and made again when
  // drawn later).
  void SceneChanged() override;

  void DrawSprite(const SpriteDraw& d) override;
  void DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) override;
  void FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) override;
  void FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) override;
  void FillCircle(float x, float y, float radius, Color color, float alpha) override;
  void DrawText(const TextDraw& style, float x, float y, const std::string& utf8) override;
  TextSize MeasureText(const TextDraw& style, const std::string& utf8) override;
  bool FontAvailable(FontId font) override;

  std::optional<std::array<int, 2>> LoadSpriteFile(SpriteId sprite, const std::string& path, int frames) override;
  void FreeSprite(SpriteId sprite) override;
  void SetCursorSprite(SpriteId sprite) override;
  // Rasterised on worker threads, then packed between frames, a few milliseconds' worth a frame.
  void PrefetchArt(const std::vector<SpriteId>& sprites) override;
  bool SaveScreenshot(const std::string& path) override;

 private:
  bool WriteScreenshot(const std::string& path);
  struct SpriteArt {
    std::vector<AtlasSpot> frames;
    int frameWidth = 1, frameHeight = 1;
    bool tried = false;
    bool placeholder = false;
  };
  // Where the current pass's coordinates land in the output: out = port + (p - origin) * scale.
  struct Mapping {
    float originX = 0, originY = 0, width = 1, height = 1;
    SDL_FRect port{0, 0, 1, 1};
    float ScaleX() const { return port.w / width; }
    float ScaleY() const { return port.h / height; }
    SDL_FPoint Out(double x, double y) const {
      return {port.x + (static_cast<float>(x) - originX) * ScaleX(), port.y + (static_cast<float>(y) - originY) * ScaleY()};
    }
  };
  // A textured rectangle given in its own local frame, and the transform that places it.
  struct Quad {
    SDL_Texture* texture = nullptr;
    int page = -1;  // the atlas page the texture is, or -1
    float textureWidth = 1, textureHeight = 1;
    SDL_FRect source{};
    Affine2 place;
    float left = 0, top = 0, width = 0, height = 0;
    Color color = kWhite;
    float alpha = 1;
    bool opaque = false;  // every texel it samples is fully opaque
  };

  const SpriteArt* ArtOf(SpriteId sprite);
  bool Upload(SpriteId sprite, SurfacePtr strip, int frames, int frameWidth, int frameHeight, bool fromFile,
              bool placeholder);
  void Forget(SpriteId sprite);
  // The frame's place, marking its page as drawn from in this scene.
  const AtlasSpot& Frame(const SpriteArt& art, int frames, int frame);
  void Draw(const Quad& q);
  // A quad sampling the white block of a page, for fills: the batch's own page when it has one.
  Quad Blank(Color color, float alpha);
  // An opaque fill that covers the whole port: drawn without blending, and what it hides unsent.
  bool CoverFill(const SDL_FRect& r, Color color, float alpha);
  bool CoversPort(const SDL_FRect& r) const;
  // An opaque picture over the whole port, upright: what it hides is dropped, and on GL it is
  // drawn without blending, so a backdrop costs no more than a copy. True when drawn.
  bool CoverPicture(const Quad& q, const SDL_Vertex (&corners)[4]);
  // Upright, unscaled and on whole pixels (mirrored or not): each pixel shows one texel whole.
  static bool TexelForPixel(const Quad& q, const SDL_Vertex (&corners)[4]);
  void ReleaseUnusedPages();
  void PackPrefetched();
  void DrawCursor();

  SdlWindow& window_;
  SpriteRegistry& sprites_;
  std::string assetDir_;
  std::shared_ptr<ArtPrefetch> prefetched_;
  std::vector<SpriteId> afterFirstFrame_;  // asked before the first frame was shown
  SDL_Renderer* renderer_ = nullptr;
  SdlText text_;
  Atlas atlas_;
  QuadBatch batch_;
  std::unique_ptr<SoftwarePainter> painter_;  // under the software renderer only
  int paintedPage_ = -1;                      // the page of the run being painted, for the call count
  std::vector<SpriteArt> art_;
  int scene_ = 0;                  // counts scene changes; pages remember the last one that drew them
  long long frames_ = 0;
  long long releaseAtFrame_ = -1;  // when the pages no scene drew from are freed
  int drawCalls_ = 0;              // of the last finished frame
  Mapping map_;
  SDL_FRect viewPort_{0, 0, 1, 1};
  SpriteId cursor_ = kNoSprite;
  bool frameOpen_ = false;
  std::vector<std::string> pendingShots_;  // asked between frames, taken at the next present
};

}  // namespace eng
