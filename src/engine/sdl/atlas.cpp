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

Atlas::Atlas(SDL_Renderer* renderer, int pageSize, bool lockable)
    : renderer_(renderer), pageSize_(std::max(pageSize, 64)), lockable_(lockable) {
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
  TexturePtr texture(SDL_CreateTexture(renderer_, format_,
                                       lockable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height));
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
  pages_[index].skyline = {{0, kWhiteSize, kWhiteSize}, {kWhiteSize, 0, width - kWhiteSize}};
  return index;
}

int Atlas::AnyPage() {
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture) return i;
  return OpenPage();
}

int Atlas::OpenPage() {
  open_ = NewPage(pageSize_, pageSize_, false);
  return open_;
}

std::optional<SDL_Rect> Atlas::Reserve(Page& page, int w, int h) {
  // Bottom-left skyline packing: the lowest place the frame fits, leftmost among equals.
  std::vector<Step>& line = page.skyline;
  int bestY = page.height, bestX = 0;
  std::size_t best = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].x + w > page.width) break;
    int top = 0, covered = 0;
    for (std::size_t j = i; j < line.size() && covered < w; ++j) {
      top = std::max(top, line[j].y);
      covered = line[j].x + line[j].width - line[i].x;
    }
    if (top + h <= page.height && top < bestY) {
      bestY = top;
      bestX = line[i].x;
      best = i;
    }
  }
  if (best == line.size()) return std::nullopt;
  // The frame's top becomes the skyline over its width; steps it hides are cut or dropped.
  std::vector<Step> next(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(best));
  next.push_back({bestX, bestY + h, w});
  for (std::size_t j = best; j < line.size(); ++j) {
    const int end = line[j].x + line[j].width;
    if (end <= bestX + w) continue;
    const int start = std::max(line[j].x, bestX + w);
    next.push_back({start, line[j].y, end - start});
  }
  // Neighbours at one height are one step.
  line.clear();
  for (const Step& step : next)
    if (!line.empty() && line.back().y == step.y) line.back().width += step.width;
    else line.push_back(step);
  return SDL_Rect{bestX, bestY, w, h};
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
  const int half = pageSize_ / 2;
  if (ownPage || w > half || h > half || w * h * frames > half * half) {
    // Frames in rows beside the white block, as wide as the renderer's limit allows.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const int limit = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    const int columns = std::clamp((limit - kWhiteSize) / w, 1, frames);
    const int rows = (frames + columns - 1) / columns;
    own = NewPage(columns * w + kWhiteSize, std::max(rows * h, kWhiteSize), ownPage);
    if (own < 0) return std::nullopt;
  }
  std::vector<AtlasSpot> spots;
  for (int f = 0; f < frames; ++f) {
    int page = own >= 0 ? own : (open_ >= 0 && pages_[open_].texture ? open_ : OpenPage());
    if (page < 0) return std::nullopt;
    std::optional<SDL_Rect> at = Reserve(pages_[page], w, h);
    if (!at && own < 0) {
      page = OpenPage();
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
