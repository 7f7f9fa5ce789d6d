#include "engine/sdl/software_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// Red, green and blue in the same bytes as ARGB8888, so pixels blend channel for channel.
bool SameChannels(Uint32 format) {
  return SDL_BYTESPERPIXEL(format) == 4 && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
}

// Four pixels' bytes (blue, green, red, alpha each), and two pixels widened to 16 bits a channel:
// enough for every step below, so the compiler works on all their channels at once.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixels are read as bytes in little-endian order");
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
constexpr Channels kAlphaLanes{3, 3, 3, 3, 7, 7, 7, 7};
constexpr Channels kSolid{0, 0, 0, 255, 0, 0, 0, 255};

inline Channels Widen(FourPixels p, bool high) {
  constexpr FourPixels kZero{}, kLow{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23},
                       kHigh{8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31};
  return reinterpret_cast<Channels>(__builtin_shuffle(p, kZero, high ? kHigh : kLow));
}

inline FourPixels Pack(Channels low, Channels high) {
  constexpr FourPixels kEven{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
  return __builtin_shuffle(reinterpret_cast<FourPixels>(low), reinterpret_cast<FourPixels>(high), kEven);
}

// (a * b) / 255, rounded, channel by channel.
inline Channels Times(Channels a, Channels b) {
  const Channels p = a * b + 128;
  return (p + (p >> 8)) >> 8;
}

// Two texels laid over two pixels: their colour and alpha multiplied by `tint`, then left out
// where clear, written where solid and blended between, as under + (over - under) * alpha / 256
// rounded down. The result is always opaque.
template <bool kTinted>
inline Channels LayTwo(Channels d, Channels raw, Channels tint) {
  const Channels s = kTinted ? Times(raw, tint) : raw;
  const Channels a = __builtin_shuffle(s, kAlphaLanes);
  const Channels mixed = (d * (256 - a) + s * a) >> 8;
  const Channels laid = (a == 255 ? s : mixed) | kSolid;
  return __builtin_shuffle(raw, kAlphaLanes) == 0 ? d : laid;
}

// Lays `count` texels over `out`, four at a time; four clear texels leave their pixels unread.
template <bool kTinted>
void Lay(Uint32* out, const Uint32* texels, int count, Channels tint) {
  FourPixels under, over;
  auto layFour = [&] {
    under = Pack(LayTwo<kTinted>(Widen(under, false), Widen(over, false), tint),
                 LayTwo<kTinted>(Widen(under, true), Widen(over, true), tint));
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    if (((texels[i] | texels[i + 1] | texels[i + 2] | texels[i + 3]) & 0xFF000000u) == 0) continue;
    std::memcpy(&under, out + i, sizeof under);
    std::memcpy(&over, texels + i, sizeof over);
    layFour();
    std::memcpy(out + i, &under, sizeof under);
  }
  if (i < count) {
    // The last few, beside clear texels.
    const std::size_t rest = static_cast<std::size_t>(count - i) * 4;
    under = over = FourPixels{};
    std::memcpy(&under, out + i, rest);
    std::memcpy(&over, texels + i, rest);
    layFour();
    std::memcpy(out + i, &under, rest);
  }
}

// Pixels of a row fetched from the page at a time, then laid down together.
constexpr int kRun = 256;
// The largest frame (in texels) copied close-packed before it is drawn turned.
constexpr int kMaxCopied = 256 * 256;

// A picture's frame on its page: texels [left, right] x [top, bottom] (inclusive).
struct Frame {
  const std::uint8_t* texels;
  int pitch, left, right, top, bottom;
  const Uint32* Row(int v) const { return reinterpret_cast<const Uint32*>(texels + v * pitch); }
};

// `count` texels from 16.16 position (fu, fv) stepped by (du, dv) per pixel, clamped to the frame.
// The position moves in a line, so when both ends are inside, every texel between is too.
void Fetch(Uint32* run, int count, const Frame& f, std::int64_t fu, std::int64_t fv, std::int64_t du, std::int64_t dv) {
  const int u0 = static_cast<int>(fu >> 16), v0 = static_cast<int>(fv >> 16);
  const int u1 = static_cast<int>((fu + du * (count - 1)) >> 16), v1 = static_cast<int>((fv + dv * (count - 1)) >> 16);
  auto in = [&](int u, int v) { return u >= f.left && u <= f.right && v >= f.top && v <= f.bottom; };
  if (!in(u0, v0) || !in(u1, v1)) {
    for (int i = 0; i < count; ++i, fu += du, fv += dv)
      run[i] = f.Row(std::clamp(static_cast<int>(fv >> 16), f.top, f.bottom))
                   [std::clamp(static_cast<int>(fu >> 16), f.left, f.right)];
  } else if (dv == 0 && du == -65536) {
    // Mirrored at its own size: the row read backwards.
    std::reverse_copy(f.Row(v0) + u1, f.Row(v0) + u0 + 1, run);
  } else {
    for (int i = 0; i < count; ++i, fu += du, fv += dv) run[i] = f.Row(static_cast<int>(fv >> 16))[fu >> 16];
  }
}

// The pixel range [from, to) of one row whose centres have 0 <= s0 + ds * x < limit.
void Narrow(float s0, float ds, float limit, float& from, float& to) {
  if (ds == 0) {
    if (s0 < 0 || s0 >= limit) to = from;
    return;
  }
  float a = -s0 / ds, b = (limit - s0) / ds;
  if (a > b) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}

}  // namespace

bool SoftwarePainter::Paint(SDL_Texture* page, const SDL_Vertex (&corners)[4], const SDL_Rect& clip, bool opaque) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  Uint32 pageFormat = 0;
  int pageWidth = 0, pageHeight = 0;
  if (!target || !page || SDL_QueryTexture(page, &pageFormat, nullptr, &pageWidth, &pageHeight) != 0 ||
      !SameChannels(target->format->format) || pageFormat != SDL_PIXELFORMAT_ARGB8888)
    return false;
  // What SDL has queued lands first.
  SDL_RenderFlush(renderer_);
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page, nullptr, &locked, &pitch) != 0) return false;
  const auto* texels = static_cast<const std::uint8_t*>(locked);

  // Screen point p = p0 + s * e1 + t * e2, with s, t in 0..1 over the quad; inverted once.
  const SDL_FPoint p0 = corners[0].position;
  const float e1x = corners[1].position.x - p0.x, e1y = corners[1].position.y - p0.y;
  const float e2x = corners[3].position.x - p0.x, e2y = corners[3].position.y - p0.y;
  const float det = e1x * e2y - e2x * e1y;
  if (std::abs(det) < 1e-6f) {
    SDL_UnlockTexture(page);
    return true;  // no area: nothing to paint
  }
  // Texel position (in page pixels) along each axis of the quad.
  const float u0 = corners[0].tex_coord.x * pageWidth, v0 = corners[0].tex_coord.y * pageHeight;
  const float uSpan = (corners[1].tex_coord.x - corners[0].tex_coord.x) * pageWidth;
  const float vSpan = (corners[3].tex_coord.y - corners[0].tex_coord.y) * pageHeight;
  // s and t per screen pixel.
  const float sx = e2y / det, sy = -e2x / det, tx = -e1y / det, ty = e1x / det;
  const int texLeft = static_cast<int>(std::floor(std::min(u0, u0 + uSpan)));
  const int texRight = static_cast<int>(std::ceil(std::max(u0, u0 + uSpan))) - 1;
  const int texTop = static_cast<int>(std::floor(std::min(v0, v0 + vSpan)));
  const int texBottom = static_cast<int>(std::ceil(std::max(v0, v0 + vSpan))) - 1;
  Frame frame{texels, pitch, texLeft, texRight, texTop, texBottom};
  // A turned picture walks across the page's rows, which lie a power of two apart and so crowd
  // into the same few cache sets: read from a close-packed copy of its frame instead.
  std::int64_t shiftU = 0, shiftV = 0;
  const int frameWidth = texRight - texLeft + 1, frameHeight = texBottom - texTop + 1;
  if ((e1y != 0 || e2x != 0) && texLeft >= 0 && texTop >= 0 && texRight < pageWidth && texBottom < pageHeight &&
      frameWidth > 0 && frameHeight > 0 && frameWidth * frameHeight <= kMaxCopied) {
    scratch_.resize(kMaxCopied);  // once: later calls keep its size
    for (int v = 0; v < frameHeight; ++v)
      std::memcpy(scratch_.data() + v * frameWidth, frame.Row(texTop + v) + texLeft,
                  static_cast<std::size_t>(frameWidth) * 4);
    frame = {reinterpret_cast<const std::uint8_t*>(scratch_.data()), frameWidth * 4, 0, frameWidth - 1, 0,
             frameHeight - 1};
    shiftU = static_cast<std::int64_t>(texLeft) << 16, shiftV = static_cast<std::int64_t>(texTop) << 16;
  }

  float minY = p0.y, maxY = p0.y, minX = p0.x, maxX = p0.x;
  for (const SDL_Vertex& c : corners) {
    minX = std::min(minX, c.position.x), maxX = std::max(maxX, c.position.x);
    minY = std::min(minY, c.position.y), maxY = std::max(maxY, c.position.y);
  }
  SDL_Rect area{0, 0, target->w, target->h};
  SDL_IntersectRect(&area, &clip, &area);
  const int rowFrom = std::max(area.y, static_cast<int>(std::floor(minY))),
            rowTo = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY)) + 1);
  const SDL_Color tint = corners[0].color;
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255, faded = tint.a != 255;
  const bool copies = opaque && !tinted && !faded;
  void (*const lay)(Uint32*, const Uint32*, int, Channels) = tinted || faded ? Lay<true> : Lay<false>;
  // The tint in the pixels' byte order, twice.
  const std::uint16_t r = tint.r, g = tint.g, b = tint.b, al = tint.a;
  const Channels tintLanes{b, g, r, al, b, g, r, al};

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (int y = rowFrom; y < rowTo; ++y) {
    // s and t at the centre of pixel x on this row: base + step * x.
    const float cy = static_cast<float>(y) + 0.5f - p0.y;
    const float s0 = (0.5f - p0.x) * sx + cy * sy, t0 = (0.5f - p0.x) * tx + cy * ty;
    float from = std::max(static_cast<float>(area.x), minX - 1), to = std::min(static_cast<float>(area.x + area.w), maxX + 1);
    Narrow(s0, sx, 1, from, to);
    Narrow(t0, tx, 1, from, to);
    const int xa = std::max(area.x, static_cast<int>(std::ceil(from)));
    const int xb = std::min(area.x + area.w, static_cast<int>(std::ceil(to)));
    if (xa >= xb) continue;
    auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
    // Texel position in 16.16 fixed point, stepped per pixel; clamped to the frame at each end.
    const float du = sx * uSpan, dv = tx * vSpan;
    const float u = u0 + (s0 + sx * xa) * uSpan, v = v0 + (t0 + tx * xa) * vSpan;
    auto fixed = [](float f) { return static_cast<std::int64_t>(f * 65536.0f); };
    std::int64_t fu = fixed(u) - shiftU, fv = fixed(v) - shiftV;
    const std::int64_t fdu = fixed(du), fdv = fixed(dv);
    const int first = static_cast<int>(fu >> 16), iv = static_cast<int>(fv >> 16);
    if (fdu == 65536 && fdv == 0 && first >= frame.left && first + (xb - xa) - 1 <= frame.right && iv >= frame.top &&
        iv <= frame.bottom) {
      // At its own size, the right way round and inside the frame: the page's row is laid as it
      // stands, or copied when the picture is opaque.
      const Uint32* row = frame.Row(iv) + first;
      if (copies)
        std::memcpy(out + xa, row, static_cast<std::size_t>(xb - xa) * 4);
      else
        lay(out + xa, row, xb - xa, tintLanes);
      continue;
    }
    Uint32 run[kRun];
    for (int x = xa; x < xb; x += kRun) {
      const int count = std::min(kRun, xb - x);
      Fetch(run, count, frame, fu, fv, fdu, fdv);
      lay(out + x, run, count, tintLanes);
      fu += fdu * count, fv += fdv * count;
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UnlockTexture(page);
  return true;
}

}  // namespace eng
