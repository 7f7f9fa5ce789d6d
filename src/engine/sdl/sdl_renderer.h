#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_text.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sprites.h"

namespace eng {

// Draws through SDL_Renderer (batched). Sprite textures are made at their first draw from the
// manifest's art, or painted as labelled placeholders. Under the dummy video driver it uses the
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

  void BeginFrame(const View& view, Color clear) override;
  void BeginScreenLayer(float width, float height) override;
  void EndFrame() override;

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
  bool SaveScreenshot(const std::string& path) override;

 private:
  bool WriteScreenshot(const std::string& path);
  struct SpriteTexture {
    TexturePtr texture;
    int columns = 1;  // frames are packed in rows when a strip is wider than the renderer allows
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
    SDL_FPoint Out(float x, float y) const {
      return {port.x + (x - originX) * ScaleX(), port.y + (y - originY) * ScaleY()};
    }
  };
  // A textured rectangle given in the anchor's local frame, before scale and angle.
  struct Quad {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    float anchorX = 0, anchorY = 0, left = 0, top = 0, width = 0, height = 0;
    float xscale = 1, yscale = 1, angle = 0;
    Color color = kWhite;
    float alpha = 1;
  };

  const SpriteTexture* TextureOf(SpriteId sprite);
  bool Upload(SpriteId sprite, SurfacePtr strip, int frames, int frameWidth, int frameHeight, bool placeholder);
  SDL_Rect FrameRect(const SpriteTexture& t, int frames, int frame) const;
  void Draw(const Quad& q);
  void DrawGeometry(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices, Color color, float alpha);
  void DrawCursor();

  SdlWindow& window_;
  SpriteRegistry& sprites_;
  std::string assetDir_;
  std::shared_ptr<ArtPrefetch> prefetched_;
  SDL_Renderer* renderer_ = nullptr;
  int maxTextureWidth_ = 0;                // 0: no limit
  SdlText text_;
  std::vector<SpriteTexture> textures_;
  Mapping map_;
  SDL_FRect viewPort_{0, 0, 1, 1};
  SpriteId cursor_ = kNoSprite;
  bool frameOpen_ = false;
  std::vector<std::string> pendingShots_;  // asked between frames, taken at the next present
};

}  // namespace eng
