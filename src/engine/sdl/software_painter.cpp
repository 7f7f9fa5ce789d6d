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

// (a * b) / 255, rounded, for bytes.
inline Uint32 Times(Uint32 a, Uint32 b) {
  const Uint32 p = a * b + 128;
  return (p + (p >> 8)) >> 8;
}

// A texel's colour times the tint's, channel by channel (its alpha is dropped).
inline Uint32 Modulate(Uint32 src, SDL_Color tint) {
  return (Times((src >> 16) & 0xFF, tint.r) << 16) | (Times((src >> 8) & 0xFF, tint.g) << 8) |
         Times(src & 0xFF, tint.b);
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
    std::int64_t fu = fixed(u), fv = fixed(v);
    const std::int64_t fdu = fixed(du), fdv = fixed(dv);
    if (copies && fdu == 65536 && fdv == 0) {
      // An opaque picture drawn at its own size: the row is a copy, if it stays inside the frame.
      const int first = static_cast<int>(fu >> 16), iv = static_cast<int>(fv >> 16);
      if (first >= texLeft && first + (xb - xa) - 1 <= texRight && iv >= texTop && iv <= texBottom) {
        std::memcpy(out + xa, reinterpret_cast<const Uint32*>(texels + iv * pitch) + first,
                    static_cast<std::size_t>(xb - xa) * 4);
        continue;
      }
    }
    for (int x = xa; x < xb; ++x, fu += fdu, fv += fdv) {
      const int iu = std::clamp(static_cast<int>(fu >> 16), texLeft, texRight);
      const int iv = std::clamp(static_cast<int>(fv >> 16), texTop, texBottom);
      Uint32 src = reinterpret_cast<const Uint32*>(texels + iv * pitch)[iu];
      Uint32 a = src >> 24;
      if (a == 0) continue;
      if (faded) a = Times(a, tint.a);
      if (tinted) src = Modulate(src, tint);
      if (a == 255) {
        out[x] = src | 0xFF000000u;
        continue;
      }
      // Red with blue, then green: two channels blended per multiply.
      const Uint32 d = out[x];
      Uint32 rb = d & 0xFF00FFu, g = d & 0xFF00u;
      rb = (rb + ((((src & 0xFF00FFu) - rb) * a) >> 8)) & 0xFF00FFu;
      g = (g + ((((src & 0xFF00u) - g) * a) >> 8)) & 0xFF00u;
      out[x] = 0xFF000000u | rb | g;
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UnlockTexture(page);
  return true;
}

}  // namespace eng
