#include "engine/sdl/atlas.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "engine/sdl/sdl_texture.h"

namespace eng {
namespace {

constexpr int kBorder = 1;
constexpr int kWhiteSize = 4;

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(std::max(pageSize, 64)) {
  format_ = TextureFormat(renderer);
  if (SDL_BYTESPERPIXEL(format_) != 4) format_ = SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* Atlas::Texture(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page].texture.get() : nullptr;
}

int Atlas::PageOf(const SDL_Texture* texture) const {
  for (int i = 0; texture && i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture.get() == texture) return i;
  return -1;
}

int Atlas::NewPage(int width, int height, bool own) {
  TexturePtr texture(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) {
    LogWrite("render: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
             " picture page: " + SDL_GetError());
    return -1;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Page page;
  page.texture = std::move(texture);
  page.width = width;
  page.height = height;
  page.own = own;
  // Reuse the slot of a freed page, so the list stays as long as the most pages alive at once.
  int index = 0;
  while (index < static_cast<int>(pages_.size()) && pages_[index].texture) ++index;
  if (index == static_cast<int>(pages_.size())) pages_.emplace_back();
  pages_[index] = std::move(page);
  std::vector<Uint32> white(kWhiteSize * kWhiteSize, 0xFFFFFFFFu);
  SDL_Rect block{0, 0, kWhiteSize, kWhiteSize};
  SDL_UpdateTexture(pages_[index].texture.get(), &block, white.data(), kWhiteSize * 4);
  pages_[index].shelves.push_back({0, kWhiteSize, kWhiteSize});
  return index;
}

int Atlas::AnyPage() {
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture) return i;
  open_ = NewPage(pageSize_, pageSize_, false);
  return open_;
}

std::optional<SDL_Rect> Atlas::Reserve(Page& page, int w, int h) {
  if (w > page.width || h > page.height) return std::nullopt;
  // First fit on a shelf tall enough yet not far taller, so small frames do not waste a tall row.
  for (Shelf& shelf : page.shelves)
    if (h <= shelf.height && h * 2 > shelf.height && shelf.used + w <= page.width) {
      SDL_Rect r{shelf.used, shelf.y, w, h};
      shelf.used += w;
      return r;
    }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (top + h > page.height) return std::nullopt;
  page.shelves.push_back({top, h, w});
  return SDL_Rect{0, top, w, h};
}

bool Atlas::Upload(int page, const SDL_Rect& at, SDL_Surface* strip, const SDL_Rect& from) {
  // The frame and its border, the border repeating the frame's outermost pixels.
  std::vector<Uint32> pixels(static_cast<std::size_t>(at.w) * at.h);
  const auto* source = static_cast<const std::uint8_t*>(strip->pixels);
  for (int y = 0; y < at.h; ++y) {
    const int sy = from.y + std::clamp(y - kBorder, 0, from.h - 1);
    const auto* row = reinterpret_cast<const Uint32*>(source + static_cast<std::size_t>(sy) * strip->pitch);
    for (int x = 0; x < at.w; ++x) pixels[static_cast<std::size_t>(y) * at.w + x] =
        row[from.x + std::clamp(x - kBorder, 0, from.w - 1)];
  }
  if (SDL_UpdateTexture(pages_[page].texture.get(), &at, pixels.data(), at.w * 4) != 0) {
    LogWrite(std::string("render: cannot fill a picture page: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::optional<std::vector<AtlasSpot>> Atlas::Add(SDL_Surface* strip, int frames, int frameWidth, int frameHeight,
                                                 bool ownPage) {
  if (!strip || frames < 1 || frameWidth < 1 || frameHeight < 1) return std::nullopt;
  SurfacePtr converted;
  if (strip->format->format != format_) {
    converted.reset(SDL_ConvertSurfaceFormat(strip, format_, 0));
    if (!converted) {
      LogWrite(std::string("render: cannot convert a picture: ") + SDL_GetError());
      return std::nullopt;
    }
    strip = converted.get();
  }
  const int w = frameWidth + 2 * kBorder, h = frameHeight + 2 * kBorder;
  int own = -1;
  if (ownPage || w > pageSize_ || h > pageSize_) {
    // Frames in rows under the white block, as wide as the renderer's limit allows.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const int limit = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    const int columns = std::clamp(limit / w, 1, frames);
    const int rows = (frames + columns - 1) / columns;
    own = NewPage(std::max(columns * w, kWhiteSize), kWhiteSize + rows * h, true);
    if (own < 0) return std::nullopt;
  }
  std::vector<AtlasSpot> spots;
  for (int f = 0; f < frames; ++f) {
    int page = own >= 0 ? own : (open_ >= 0 && pages_[open_].texture ? open_ : AnyPage());
    if (page < 0) return std::nullopt;
    std::optional<SDL_Rect> at = Reserve(pages_[page], w, h);
    if (!at && own < 0) {
      open_ = page = NewPage(pageSize_, pageSize_, false);
      if (page < 0) return std::nullopt;
      at = Reserve(pages_[page], w, h);
    }
    if (!at || !Upload(page, *at, strip, {f * frameWidth, 0, frameWidth, frameHeight}))
      return std::nullopt;
    spots.push_back({page, {at->x + kBorder, at->y + kBorder, frameWidth, frameHeight}});
  }
  return spots;
}

std::vector<int> Atlas::ReleaseUnusedSince(int scene) {
  std::vector<int> freed;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture && !pages_[i].own && pages_[i].lastScene < scene) {
      Release(i);
      freed.push_back(i);
    }
  return freed;
}

void Atlas::Release(int page) {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return;
  pages_[page] = {};
  if (open_ == page) open_ = -1;
}

int Atlas::LivePages() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

std::size_t Atlas::Bytes() const {
  std::size_t total = 0;
  for (const Page& p : pages_)
    if (p.texture) total += static_cast<std::size_t>(p.width) * p.height * 4;
  return total;
}

}  // namespace eng
