#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_options.h"
#include "engine/sdl/text_page.h"

namespace eng {

// One line of a laid-out text block, relative to the anchor, before scale and angle.
struct PlacedLine {
  SDL_Texture* texture = nullptr;  // white; tint with colour and alpha. Null for empty lines
  SDL_Rect source{};               // the line's pixels in it
  int textureWidth = 1, textureHeight = 1;
  bool shared = false;             // on the text page, which outlives the next line's rendering
  float left = 0, top = 0;         // in font pixels
  float unit = 1;                  // font pixels per texture pixel
};

// Fonts through SDL_ttf; rendered lines and line layouts are kept in bounded caches, so text that
// does not change is never rendered again.
class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, const std::vector<FontFace>& fonts, std::size_t cacheSize = 256);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool Available(FontId font) const;
  TTF_Font* Handle(FontId font) const;  // null when not loaded
  TextSize Measure(const TextDraw& style, const std::string& utf8);
  // Hands each line to `draw`, aligned about the anchor, while its texture is alive; nothing
  // when the font is missing. Lines are rendered at the size they are drawn: `outputScale` is
  // output pixels per scene unit, so a line drawn small is never a large texture shrunk.
  void Place(const TextDraw& style, float outputScale, const std::string& utf8,
             const std::function<void(const PlacedLine&)>& draw);
  // Called before the text page starts over, while what was drawn from it can still be sent.
  void OnPageReset(std::function<void()> call) { pageReset_ = std::move(call); }
  // A small face for labels on placeholder pictures; null when the main font is missing.
  TTF_Font* LabelFont() const { return label_.get(); }

  int LinesRendered() const { return linesRendered_; }  // counts actual TTF renders
  std::size_t CachedLines() const { return lines_.Size(); }

 private:
  struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0;
  };
  struct RenderedLine {
    TexturePtr own;  // a line the text page cannot take; else the line is on the page
    SDL_Rect source{};
    float unit = 1;  // font pixels per texture pixel
  };
  // The line on the text page, which starts over when full; its own texture if too large.
  void Keep(SurfacePtr surface, RenderedLine& line);
  const Layout* LayoutOf(FontId font, float wrapWidth, const std::string& utf8);
  int LineWidth(TTF_Font* font, const std::string& line) const;
  float LineHeight(FontId font, const TextDraw& style) const;
  const RenderedLine* Render(FontId font, int pixelSize, const std::string& line);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  std::vector<FontPtr> fonts_;   // at their own size, for layout and measuring
  std::vector<FontPtr> drawn_;   // the same faces, resized to each line's drawn size
  std::vector<int> sizes_, drawnSizes_;
  std::vector<bool> rightToLeft_;  // by font
  FontPtr label_;
  LruCache<Layout> layouts_;
  LruCache<RenderedLine> lines_;
  TextPage page_;
  std::function<void()> pageReset_;
  int linesRendered_ = 0;
};

}  // namespace eng
