/*
 * Packs sprite frames into shared textures so that many pictures can be drawn from few pages. Add
 * trims each frame to its visible part, finds a place for it along a skyline, uploads it with a
 * repeated border and returns where it went. Shared pages start small and double in size, refilled
 * from pixel copies kept in memory; large strips get a texture sized for them alone. Pages are
 * known by index, and a released slot may be handed to a new page, so stored spots must be dropped
 * once their page is released.
 */
#include "engine/sdl/atlas.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/sdl/sdl_texture.h"

namespace eng {
namespace {

constexpr int kBorder = 1;
constexpr int kWhiteSize = 4;
constexpr int kFirstSide = 256;  // a shared page's side when it opens; it doubles from there

// The part of a frame worth keeping: its pixels that show, with one transparent pixel round them
// where the frame has room, so filtering at the cut edge reads what it read before. A frame that
// shows nothing keeps one pixel.
struct Kept {
  SDL_Rect rect;
  bool opaque;
};
// Scans the frame for the bounds of pixels with any alpha and returns them in strip coordinates.
// In a 32-pixel-wide frame whose visible columns are 10 to 20, columns 9 to 21 are kept. A single
// pixel short of full alpha, even one that gets trimmed, makes the frame not opaque.
Kept KeptPart(const SDL_Surface* strip, const SDL_Rect& frame) {
  const Uint32 mask = strip->format->Amask;
  const auto* pixels = static_cast<const std::uint8_t*>(strip->pixels);
  int left = frame.w, right = -1, top = frame.h, bottom = -1;
  bool opaque = mask != 0;
  for (int y = 0; y < frame.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<std::size_t>(frame.y + y) * strip->pitch) + frame.x;
    for (int x = 0; x < frame.w; ++x) {
      const Uint32 alpha = mask ? row[x] & mask : 1;
      if (alpha != mask) opaque = false;
      if (alpha == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // A format without alpha has nothing to trim, so the whole frame counts as opaque.
  if (!mask) return {frame, true};
  if (right < 0) return {{frame.x, frame.y, 1, 1}, false};
  left = std::max(left - 1, 0), top = std::max(top - 1, 0);
  right = std::min(right + 1, frame.w - 1), bottom = std::min(bottom + 1, frame.h - 1);
  return {{frame.x + left, frame.y + top, right - left + 1, bottom - top + 1}, opaque};
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int pageSize, bool lockable, Replacing replacing)
    : renderer_(renderer), pageSize_(std::max(pageSize, 64)), lockable_(lockable), replacing_(std::move(replacing)) {
  format_ = TextureFormat(renderer);
  // Pixels are handled as Uint32 throughout, so a format of another size is replaced by a 4-byte
  // one.
  if (SDL_BYTESPERPIXEL(format_) != 4) format_ = SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* Atlas::Texture(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page].texture.get() : nullptr;
}

int Atlas::PageOf(const SDL_Texture* texture) const {
  // The null check matters because released slots hold null textures and would match.
  for (int i = 0; texture && i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture.get() == texture) return i;
  return -1;
}

TexturePtr Atlas::BlankTexture(int width, int height) {
  TexturePtr texture(SDL_CreateTexture(renderer_, format_,
                                       lockable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) {
    LogWrite("render: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
             " picture page: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  std::vector<Uint32> white(kWhiteSize * kWhiteSize, 0xFFFFFFFFu);
  SDL_Rect block{0, 0, kWhiteSize, kWhiteSize};
  SDL_UpdateTexture(texture.get(), &block, white.data(), kWhiteSize * 4);
  return texture;
}

int Atlas::NewPage(int width, int height, bool own) {
  TexturePtr texture = BlankTexture(width, height);
  if (!texture) return -1;
  Page page;
  page.texture = std::move(texture);
  page.width = width;
  page.height = height;
  page.own = own;
  // The skyline lists steps from left to right as x, y and width, with everything above y counted
  // as taken. It starts with the white block's corner and the free space beside it.
  page.skyline = {{0, kWhiteSize, kWhiteSize}, {kWhiteSize, 0, width - kWhiteSize}};
  // Reuse the slot of a freed page, so the list stays as long as the most pages alive at once.
  int index = 0;
  while (index < static_cast<int>(pages_.size()) && pages_[index].texture) ++index;
  if (index == static_cast<int>(pages_.size())) pages_.emplace_back();
  pages_[index] = std::move(page);
  return index;
}

int Atlas::AnyPage() {
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i].texture) return i;
  return OpenPage();
}

int Atlas::OpenPage() {
  const int side = std::min(kFirstSide, pageSize_);
  open_ = NewPage(side, side, false);
  if (open_ >= 0) pages_[open_].grows = true;
  return open_;
}

// Swaps the page's texture for a larger one under the same index. Blocks keep their pixel
// positions, so spots already given out stay valid, though coordinates scaled by the texture's
// size do not. On failure the page is left as it was.
bool Atlas::Grow(int index) {
  Page& page = pages_[index];
  const int width = std::min(page.width * 2, pageSize_), height = std::min(page.height * 2, pageSize_);
  TexturePtr texture = BlankTexture(width, height);
  if (!texture) return false;
  for (const Block& block : page.held)
    SDL_UpdateTexture(texture.get(), &block.at, block.pixels.get(), block.at.w * 4);
  // Called while the old texture still exists; the assignment below destroys it.
  if (replacing_) replacing_(page.texture.get());
  page.texture = std::move(texture);
  // The new width is free from the top; the new height is below every step already.
  if (page.skyline.back().y == 0) page.skyline.back().width += width - page.width;
  else page.skyline.push_back({page.width, 0, width - page.width});
  page.width = width;
  page.height = height;
  if (!CanGrow(page)) std::vector<Block>().swap(page.held);
  return true;
}

std::optional<SDL_Rect> Atlas::Place(int page, int w, int h) {
  std::optional<SDL_Rect> at = Reserve(pages_[page], w, h);
  while (!at && CanGrow(pages_[page]) && Grow(page)) at = Reserve(pages_[page], w, h);
  return at;
}

// Finds a place and updates the skyline, or leaves the page alone when nothing fits. On a fresh
// 256-pixel page a 10 by 10 block could sit at (0, 4) across the white block or at (4, 0) beside
// it; the lower y wins. The steps then become (0, 4, 4), (4, 10, 10) and (14, 0, 242).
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
  // The frame and its border, the border repeating the frame's outermost pixels. Rows are copied
  // whole into an uncleared block: a backdrop is a million pixels.
  std::unique_ptr<Uint32[]> pixels = std::make_unique_for_overwrite<Uint32[]>(static_cast<std::size_t>(at.w) * at.h);
  const auto* source = static_cast<const std::uint8_t*>(strip->pixels);
  for (int y = 0; y < at.h; ++y) {
    // Clamping maps the border rows above and below the frame onto its first and last row.
    const int sy = from.y + std::clamp(y - kBorder, 0, from.h - 1);
    const auto* row = reinterpret_cast<const Uint32*>(source + static_cast<std::size_t>(sy) * strip->pitch) + from.x;
    Uint32* out = pixels.get() + static_cast<std::size_t>(y) * at.w;
    std::fill(out, out + kBorder, row[0]);
    std::copy(row, row + from.w, out + kBorder);
    std::fill(out + kBorder + from.w, out + at.w, row[from.w - 1]);
  }
  if (SDL_UpdateTexture(pages_[page].texture.get(), &at, pixels.get(), at.w * 4) != 0) {
    LogWrite(std::string("render: cannot fill a picture page: ") + SDL_GetError());
    return false;
  }
  if (CanGrow(pages_[page])) pages_[page].held.push_back({at, std::move(pixels)});
  return true;
}

std::optional<std::vector<AtlasSpot>> Atlas::Add(SDL_Surface* strip, int frames, int frameWidth, int frameHeight,
                                                 bool ownPage) {
  if (!strip || frames < 1 || frameWidth < 1 || frameHeight < 1) return std::nullopt;
  SurfacePtr converted;
  // KeptPart and Upload read 4-byte pixels, so conversion comes first; converted owns the new
  // surface until Add returns.
  if (strip->format->format != format_) {
    converted.reset(SDL_ConvertSurfaceFormat(strip, format_, 0));
    if (!converted) {
      LogWrite(std::string("render: cannot convert a picture: ") + SDL_GetError());
      return std::nullopt;
    }
    strip = converted.get();
  }
  std::vector<Kept> kept;
  int area = 0, widest = 0, tallest = 0;
  for (int f = 0; f < frames; ++f) {
    kept.push_back(KeptPart(strip, {f * frameWidth, 0, frameWidth, frameHeight}));
    const SDL_Rect& r = kept.back().rect;
    widest = std::max(widest, r.w + 2 * kBorder), tallest = std::max(tallest, r.h + 2 * kBorder);
    area += (r.w + 2 * kBorder) * (r.h + 2 * kBorder);
  }
  const int w = widest, h = tallest;
  int own = -1, columns = 1;
  const int half = pageSize_ / 2;
  // With a page size of 2048, a strip bypasses the shared pages when a padded side exceeds 1024 or
  // its padded frames total more than 1024 * 1024 pixels.
  if (ownPage || w > half || h > half || area > half * half) {
    // Frames in cells of the largest one's size, in rows beside the white block, as wide as the
    // renderer's limit allows.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const int limit = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    // For ten cells 102 wide and a limit of 512, (512 - 4) / 102 gives 4 columns, hence 3 rows.
    // Frame 5 then lands in column 1 of row 1, at x 4 + 102 = 106.
    columns = std::clamp((limit - kWhiteSize) / w, 1, frames);
    const int rows = (frames + columns - 1) / columns;
    // The own flag follows ownPage alone, so a strip set apart only for its size can still be
    // freed by ReleaseUnusedSince.
    own = NewPage(columns * w + kWhiteSize, std::max(rows * h, kWhiteSize), ownPage);
    if (own < 0) return std::nullopt;
  }
  std::vector<AtlasSpot> spots;
  for (int f = 0; f < frames; ++f) {
    int page = own >= 0 ? own : (open_ >= 0 && pages_[open_].texture ? open_ : OpenPage());
    if (page < 0) return std::nullopt;
    const SDL_Rect& part = kept[f].rect;
    const int pw = part.w + 2 * kBorder, ph = part.h + 2 * kBorder;
    std::optional<SDL_Rect> at =
        own >= 0 ? std::optional<SDL_Rect>({kWhiteSize + f % columns * w, f / columns * h, pw, ph}) : Place(page, pw, ph);
    // The open page has no room and cannot grow further, so a fresh one takes over; frames of one
    // strip may thus sit on different pages.
    if (!at && own < 0) {
      page = OpenPage();
      if (page < 0) return std::nullopt;
      at = Place(page, pw, ph);
    }
    if (!at || !Upload(page, *at, strip, part)) return std::nullopt;
    // The spot leaves out the border. The offsets tell where the trimmed part lay in its frame:
    // part.x 73 in frame 2 of width 32 gives 9.
    spots.push_back({page, {at->x + kBorder, at->y + kBorder, part.w, part.h}, part.x - f * frameWidth, part.y,
                     kept[f].opaque});
  }
  return spots;
}

// Callers must forget spots on the returned pages; pages marked own are kept whatever their age.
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
  // Otherwise a page reusing this slot, perhaps one sized for a single strip, would be taken for
  // the open one.
  if (open_ == page) open_ = -1;
}

int Atlas::LivePages() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

// Counts texture memory at 4 bytes a pixel, without the copies held for growing.
std::size_t Atlas::Bytes() const {
  std::size_t total = 0;
  for (const Page& p : pages_)
    if (p.texture) total += static_cast<std::size_t>(p.width) * p.height * 4;
  return total;
}

}  // namespace eng
