#include "engine/sdl/text_page.h"

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "engine/sdl/sdl_texture.h"

namespace eng {
namespace {

constexpr int kPad = 1;  // transparent pixels round each line, so filtering reads no neighbour

}  // namespace

bool TextPage::Holds(int width, int height) { return width + 2 * kPad <= kSide && height + 2 * kPad <= kSide; }

std::optional<SDL_Rect> TextPage::Reserve(int w, int h) {
  // The first shelf tall enough with room left, else a new shelf as tall as this line.
  for (Shelf& s : shelves_)
    if (h <= s.height && s.used + w <= kSide) {
      const SDL_Rect at{s.used, s.y, w, h};
      s.used += w;
      return at;
    }
  const int bottom = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (bottom + h > kSide) return std::nullopt;
  shelves_.push_back({bottom, h, w});
  return SDL_Rect{0, bottom, w, h};
}

std::optional<SDL_Rect> TextPage::Put(SDL_Surface* line) {
  if (!line || !Holds(line->w, line->h)) return std::nullopt;
  if (!texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    if (!texture_) {
      LogWrite(std::string("text: cannot make a text page: ") + SDL_GetError());
      return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  }
  const std::optional<SDL_Rect> at = Reserve(line->w + 2 * kPad, line->h + 2 * kPad);
  if (!at) return std::nullopt;  // full
  // The line with its transparent rim, in one upload.
  SurfacePtr padded(SDL_CreateRGBSurfaceWithFormat(0, at->w, at->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!padded) return std::nullopt;
  SDL_FillRect(padded.get(), nullptr, 0);
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
  SDL_Rect inner{kPad, kPad, line->w, line->h};
  if (SDL_BlitSurface(line, nullptr, padded.get(), &inner) != 0 ||
      SDL_UpdateTexture(texture_.get(), &*at, padded->pixels, padded->pitch) != 0) {
    LogWrite(std::string("text: cannot fill the text page: ") + SDL_GetError());
    return std::nullopt;
  }
  return SDL_Rect{at->x + kPad, at->y + kPad, line->w, line->h};
}

}  // namespace eng
