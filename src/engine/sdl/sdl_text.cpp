/*
 * Breaks text into lines, renders each line in white through SDL_ttf and hands its texture and
 * position to a callback. Layout is measured at the font's own size, so line breaks do not shift
 * with the drawn scale, while pixels are rendered at the output size and carry a unit that
 * converts back. Place runs LayoutOf, then Render for each line that has text, which stores new
 * pixels through Keep. The line cache and the text page depend on each other: cached lines point
 * into the page, so both are emptied together.
 */
#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sdl/rtl_runs.h"
#include "engine/sdl/sdl_texture.h"

namespace eng {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr int kLabelSize = 13;
constexpr int kSmallestSize = 4, kLargestSize = 256;  // pixel sizes lines are rendered at

// Empty paragraphs are kept: "a\n\nb" gives "a", "" and "b", and empty text gives one empty
// paragraph, so a laid-out block has at least one line.
std::vector<std::string> SplitParagraphs(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find('\n', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The wrap width keys a layout, the pixel size a rendered line.
std::string CacheKey(FontId font, float number, const std::string& text) {
  // The text goes last, so a bar inside it cannot be confused with the separators.
  return std::to_string(font) + "|" + std::to_string(static_cast<int>(number)) + "|" + text;
}

FontPtr OpenFont(const FontFace& face) {
  FontPtr font(TTF_OpenFont(face.path.c_str(), face.size));
  // Script and direction belong to the opened handle, so each copy of a face must be set up here.
  // A failure is only logged and the font is still used.
  if (font && face.rightToLeft &&
      (TTF_SetFontScriptName(font.get(), "Arab") != 0 || TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL) != 0))
    LogWrite("text: no right-to-left shaping for '" + face.path + "': " + TTF_GetError());
  return font;
}

// Callers negate this: for a size of 90 the block starts at 0, -45 or -90 from the anchor.
float AlignOffset(float size, int where) { return where == 0 ? 0 : (where == 1 ? size / 2 : size); }

}  // namespace

std::vector<FontFace> DefaultFonts() {
  std::string bold = std::string(kFontDir) + "DejaVuSans-Bold.ttf";
  return {{bold, 64, false}, {std::string(kFontDir) + "DejaVuSans.ttf", 64, true}, {bold, 64, false}};
}

SdlText::SdlText(SDL_Renderer* renderer, const std::vector<FontFace>& fonts, std::size_t cacheSize)
    : renderer_(renderer), layouts_(cacheSize), lines_(cacheSize), page_(renderer) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) LogWrite(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
  for (const FontFace& face : fonts) {
    FontPtr font = ttfStarted_ ? OpenFont(face) : nullptr;
    if (!font && ttfStarted_) LogWrite("text: cannot open font '" + face.path + "', its text is skipped");
    // The face is opened twice because resizing the drawn copy must not change what layout
    // measures. A font that fails still adds an entry to each list, so a FontId indexes all of
    // them alike.
    drawn_.push_back(font ? OpenFont(face) : nullptr);
    fonts_.push_back(std::move(font));
    sizes_.push_back(face.size);
    drawnSizes_.push_back(face.size);
    rightToLeft_.push_back(face.rightToLeft);
  }
  if (!fonts.empty() && Handle(0)) label_.reset(TTF_OpenFont(fonts[0].path.c_str(), kLabelSize));
}

SdlText::~SdlText() {
  // Fonts have to be closed before TTF_Quit, and members would be destroyed only after this body,
  // so they are released by hand.
  lines_.Clear();
  fonts_.clear();
  drawn_.clear();
  label_.reset();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlText::Handle(FontId font) const {
  return font >= 0 && font < static_cast<int>(fonts_.size()) ? fonts_[font].get() : nullptr;
}

bool SdlText::Available(FontId font) const { return Handle(font) != nullptr; }

int SdlText::LineWidth(TTF_Font* font, const std::string& line) const {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

float SdlText::LineHeight(FontId font, const TextDraw& style) const {
  // Needs a loaded font; Measure and Place make sure of it by getting a layout first.
  return style.separation > 0 ? style.separation : static_cast<float>(TTF_FontLineSkip(Handle(font)));
}

const SdlText::Layout* SdlText::LayoutOf(FontId font, float wrapWidth, const std::string& utf8) {
  TTF_Font* handle = Handle(font);
  if (!handle) return nullptr;
  std::string key = CacheKey(font, wrapWidth, utf8);
  if (const Layout* known = layouts_.Find(key)) return known;
  Layout layout;
  // Keeps lines and widths the same length, and the block as wide as its widest line.
  auto push = [&](std::string line, int width) {
    layout.width = std::max(layout.width, width);
    layout.lines.push_back(std::move(line));
    layout.widths.push_back(width);
  };
  for (const std::string& paragraph : SplitParagraphs(utf8)) {
    int whole = LineWidth(handle, paragraph);
    if (wrapWidth <= 0 || whole <= wrapWidth) {
      push(paragraph, whole);
      continue;
    }
    // Greedy word wrap; a word wider than the wrap width keeps a line of its own.
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      std::string word = paragraph.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // With a wrap width of 100, words 40 wide and spaces 10 wide, two words make 90 and stay
      // together; a third would make 140, so the first two are pushed and the third starts the
      // next line.
      std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && LineWidth(handle, longer) > wrapWidth) {
        push(line, LineWidth(handle, line));
        line = word;
      } else {
        line = longer;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still held
    // here.
    push(line, LineWidth(handle, line));
  }
  return &layouts_.Insert(key, std::move(layout));
}

TextSize SdlText::Measure(const TextDraw& style, const std::string& utf8) {
  const Layout* layout = LayoutOf(style.font, style.wrapWidth, utf8);
  if (!layout) return {};
  // Empty text measures zero wide but one line high.
  return {static_cast<float>(layout->width), LineHeight(style.font, style) * layout->lines.size()};
}

const SdlText::RenderedLine* SdlText::Render(FontId font, int pixelSize, const std::string& line) {
  std::string key = CacheKey(font, static_cast<float>(pixelSize), line);
  if (const RenderedLine* known = lines_.Find(key)) return known;
  RenderedLine rendered;
  const auto index = static_cast<std::size_t>(font);
  TTF_Font* face = drawn_[index] ? drawn_[index].get() : Handle(font);
  // Resizing is skipped when the copy already has this size. drawnSizes_ changes only on success,
  // so the test below also catches a failed resize.
  if (face == drawn_[index].get() && drawnSizes_[index] != pixelSize && TTF_SetFontSize(face, pixelSize) == 0)
    drawnSizes_[index] = pixelSize;
  if (face != drawn_[index].get() || drawnSizes_[index] != pixelSize) {
    face = Handle(font);  // drawn at the font's own size and scaled instead
    pixelSize = sizes_[index];
  }
  // A 64-pixel font rendered at 32 gives 2, so each texture pixel covers two font pixels.
  rendered.unit = static_cast<float>(sizes_[index]) / static_cast<float>(pixelSize);
  const std::string shaped = rightToLeft_[index] ? ReverseLeftToRightRuns(line) : line;
  SurfacePtr surface(TTF_RenderUTF8_Blended(face, shaped.c_str(), SDL_Color{255, 255, 255, 255}));
  if (surface) Keep(std::move(surface), rendered);
  ++linesRendered_;
  // Inserted after Keep, which may clear the cache, and under the size asked for even if the
  // fallback size was used. A failed render is cached too, with an empty source, so it is not
  // retried while it stays there.
  return &lines_.Insert(key, std::move(rendered));
}

void SdlText::Keep(SurfacePtr surface, RenderedLine& line) {
  std::optional<SDL_Rect> at = page_.Put(surface.get());
  // Put fails both for a full page and for a line too large for it; only the first is worth
  // starting over.
  if (!at && TextPage::Holds(surface->w, surface->h)) {
    // Full: what was drawn from the page goes out first, then every line on it is forgotten.
    if (pageReset_) pageReset_();
    page_.Reset();
    // Rectangles kept past the reset would show other lines' pixels.
    lines_.Clear();
    at = page_.Put(surface.get());
  }
  if (at) {
    line.source = *at;
    return;
  }
  line.own = MakeTexture(renderer_, surface.get());
  line.source = {0, 0, surface->w, surface->h};
}

void SdlText::Place(const TextDraw& style, float outputScale, const std::string& utf8,
                    const std::function<void(const PlacedLine&)>& draw) {
  const Layout* layout = LayoutOf(style.font, style.wrapWidth, utf8);
  if (!layout) return;
  const float fontSize = static_cast<float>(sizes_[static_cast<std::size_t>(style.font)]);
  // A 64-pixel font at yscale 0.5 and output scale 0.75 renders at 24. The sign is dropped because
  // a flipped line needs the same pixels, and the clamp limits only sharpness, since unit makes up
  // the difference.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * std::abs(style.yscale) * outputScale)),
                                   kSmallestSize, kLargestSize);
  const float lineHeight = LineHeight(style.font, style);
  // Three lines of 20 centred vertically start at -30, -10 and 10.
  const float blockTop = -AlignOffset(lineHeight * layout->lines.size(), static_cast<int>(style.valign));
  for (size_t i = 0; i < layout->lines.size(); ++i) {
    PlacedLine p;
    p.top = blockTop + lineHeight * i;
    p.left = -AlignOffset(static_cast<float>(layout->widths[i]), static_cast<int>(style.halign));
    if (!layout->lines[i].empty()) {
      // The next Render may evict or clear this entry, so what the callback needs is copied into p
      // and used at once. The layout stays put, as rendering touches only lines_.
      const RenderedLine* r = Render(style.font, pixelSize, layout->lines[i]);
      p.shared = !r->own;
      p.texture = r->own ? r->own.get() : page_.Texture();
      p.source = r->source;
      p.textureWidth = r->own ? r->source.w : TextPage::kSide;
      p.textureHeight = r->own ? r->source.h : TextPage::kSide;
      p.unit = r->unit;
    }
    // Empty lines are handed over too, with a null texture.
    draw(p);
  }
}

}  // namespace eng
