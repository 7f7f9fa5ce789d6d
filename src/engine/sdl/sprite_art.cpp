/*
 * Produces sprite strips as ARGB8888 surfaces, either read from picture files or painted as
 * labelled boxes. LoadArtStrip reads through LoadPicture and stretches a result whose size differs
 * from the sprite's frames; PaintPlaceholder builds a strip of the same dimensions from fills and
 * text. Both start from the sprite's width, height and frame count, so a caller can use either
 * strip with the same frame geometry.
 */
#include "engine/sdl/sprite_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "engine/log.h"

namespace eng {
namespace {

constexpr SDL_Color kOutline{0x2B, 0x21, 0x18, 255};

// Light and shade tones; a sprite keeps its pair from its name, so a gap looks the same every run.
constexpr std::array<std::array<SDL_Color, 2>, 6> kPlaceholderTones{{
    {{{0xF4, 0xA6, 0xB5, 255}, {0xE2, 0x7D, 0x93, 255}}},  // pig pink
    {{{0x8A, 0x8F, 0x98, 255}, {0x5F, 0x64, 0x6D, 255}}},  // wolf grey
    {{{0xC9, 0xD1, 0xD9, 255}, {0x7A, 0x87, 0x94, 255}}},  // steel
    {{{0xA0, 0x67, 0x3E, 255}, {0x6E, 0x45, 0x28, 255}}},  // wood
    {{{0x7F, 0xB0, 0x69, 255}, {0x4F, 0x8A, 0x4B, 255}}},  // leaf
    {{{0xFF, 0xD4, 0x47, 255}, {0xF0, 0xAD, 0x4E, 255}}},  // star
}};

SurfacePtr NewCanvas(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) LogWrite(std::string("art: cannot make a ") + std::to_string(w) + "x" + std::to_string(h) +
                   " picture: " + SDL_GetError());
  return s;
}

// Takes ownership of the surface: one already in the right format is handed straight back,
// otherwise a converted copy replaces it. Null passes through, and a failed conversion also gives
// null.
SurfacePtr ToCanvas(SurfacePtr s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void Fill(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// Compares from the last character backwards, after the size check that keeps it inside `s`. Only
// the characters of `s` are lowered, so `tail` must be given in lower case: "Pig.SVG" matches
// ".svg".
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                                               [](char a, char b) { return std::tolower(a) == b; });
}

// Blits a line of text into `frame`, clipped to it; `centre` centres it, otherwise top-left.
void Label(SDL_Surface* canvas, TTF_Font* font, const std::string& text, SDL_Rect frame, int inset, bool centre) {
  SurfacePtr line(TTF_RenderUTF8_Blended(font, text.c_str(), kOutline));
  if (!line) return;
  SDL_Rect at{frame.x + inset, frame.y + inset, line->w, line->h};
  if (centre) at = {frame.x + (frame.w - line->w) / 2, frame.y + (frame.h - line->h) / 2, line->w, line->h};
  SDL_SetClipRect(canvas, &frame);
  SDL_BlitSurface(line.get(), nullptr, canvas, &at);
  // Fills obey the clip rectangle too, so leaving it set would crop the next frame's box.
  SDL_SetClipRect(canvas, nullptr);
}

}  // namespace

SurfacePtr LoadPicture(const std::string& path, int width, int height) {
  SurfacePtr s;
  if (EndsWith(path, ".svg") && width > 0 && height > 0) {
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
      s.reset(IMG_LoadSizedSVG_RW(rw, width, height));
      // The sized SVG loader leaves the stream open, so it is closed here whether or not the
      // drawing succeeded. A file that did not open leaves `s` null and reaches the shared error
      // below.
      SDL_RWclose(rw);
    }
  } else {
    s.reset(IMG_Load(path.c_str()));
  }
  if (!s) {
    LogWrite("art: cannot read '" + path + "': " + IMG_GetError());
    return nullptr;
  }
  return ToCanvas(std::move(s));
}

SurfacePtr LoadArtStrip(const SpriteInfo& info, const std::string& assetDir) {
  if (info.art.empty()) return nullptr;
  // Four frames of 32x32 ask for a 128x32 strip. An SVG is drawn at that size directly, while
  // other formats arrive at their own size and may need the stretch below.
  const int w = info.width * info.frames, h = info.height;
  SurfacePtr art = LoadPicture(assetDir + "/" + info.art, w, h);
  if (!art || (art->w == w && art->h == h)) return art;
  // Keep the manifest's geometry: origins and masks are measured in its frame size.
  LogWrite("art: '" + info.art + "' is " + std::to_string(art->w) + "x" + std::to_string(art->h) + ", '" +
           info.name + "' needs " + std::to_string(w) + "x" + std::to_string(h) + "; stretched");
  SurfacePtr fitted = NewCanvas(w, h);
  if (!fitted) return nullptr;
  // Copies alpha as it is. Blending onto the clear canvas would darken soft edges: a channel of
  // 200 at alpha 128 would come out near 100.
  SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(art.get(), nullptr, fitted.get(), nullptr);
  return fitted;
}

SurfacePtr PaintPlaceholder(const SpriteInfo& info, TTF_Font* label) {
  SurfacePtr canvas = NewCanvas(info.width * info.frames, info.height);
  if (!canvas) return nullptr;
  const auto& tones = kPlaceholderTones[std::hash<std::string>{}(info.name) % kPlaceholderTones.size()];
  const int w = info.width, h = info.height;
  // A twelfth of the shorter side, held to 1..4 pixels: 10 gives 0 and is raised to 1, 32 gives 2,
  // 100 gives 8 and is cut to 4.
  const int outline = std::clamp(std::min(w, h) / 12, 1, 4);
  const bool labelled = label && w >= 24 && h >= 16;
  for (int f = 0; f < info.frames; ++f) {
    SDL_Rect frame{f * w, 0, w, h};
    Fill(canvas.get(), frame, kOutline);
    SDL_Rect inner{frame.x + outline, outline, w - 2 * outline, h - 2 * outline};
    Fill(canvas.get(), inner, tones[0]);
    // The shade's height is what remains below the two-thirds mark, so rounding leaves no gap: an
    // inner height of 28 puts it at 18 with 10 rows, where 28 / 3 would cover just 9.
    Fill(canvas.get(), {inner.x, inner.y + inner.h * 2 / 3, inner.w, inner.h - inner.h * 2 / 3}, tones[1]);
    if (!labelled) continue;
    Label(canvas.get(), label, info.name, inner, 2, false);
    Label(canvas.get(), label, std::string("#") + std::to_string(f), inner, 0, true);
  }
  return canvas;
}

}  // namespace eng
