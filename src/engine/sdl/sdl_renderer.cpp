#include "engine/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/letterbox.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/sdl/art_prefetch.h"
#include "engine/sdl/sprite_art.h"
#include "engine/sdl/sdl_texture.h"
#include "engine/services/whole_file.h"

namespace eng {
namespace {

SDL_Renderer* CreateRenderer(SdlWindow& window) {
  if (!window.Ok()) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool headless = driver && std::strcmp(driver, "dummy") == 0;
  Uint32 flags = headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (!headless && window.Vsync()) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window.Handle(), -1, flags);
  if (!r && !headless) r = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
  if (!r) LogWrite(std::string("render: no renderer: ") + SDL_GetError());
  return r;
}

Uint8 AlphaByte(float alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

// Turns a local offset counter-clockwise by `angle` degrees (y grows downward).
SDL_FPoint Turn(float x, float y, float angle) {
  const float c = static_cast<float>(Dcos(angle)), s = static_cast<float>(Dsin(angle));
  return {x * c + y * s, -x * s + y * c};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, SpriteRegistry& sprites, RendererOptions options)
    : window_(window),
      sprites_(sprites),
      assetDir_(options.assetDir.empty() ? std::string(KELBRANT_ASSET_DIR) : options.assetDir),
      prefetched_(std::move(options.prefetched)),
      renderer_(CreateRenderer(window)),
      text_(renderer_, options.fonts, options.textCacheSize) {
  if (!renderer_) return;
  window_.AttachRenderer(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) maxTextureWidth_ = info.max_texture_width;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) LogWrite(std::string("render: no PNG support: ") + IMG_GetError());
}

SdlRenderer::~SdlRenderer() {
  textures_.clear();
  window_.AttachRenderer(nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

// --- frames and passes ---

void SdlRenderer::BeginFrame(const View& view, Color clear) {
  if (!renderer_) return;
  frameOpen_ = true;
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Letterbox port = FitView(view.w, view.h, static_cast<float>(ow), static_cast<float>(oh));
  viewPort_ = {port.x, port.y, port.w, port.h};
  map_ = {view.x, view.y, std::max(view.w, 1.0f), std::max(view.h, 1.0f), viewPort_};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect clip{static_cast<int>(std::lround(viewPort_.x)), static_cast<int>(std::lround(viewPort_.y)),
                static_cast<int>(std::lround(viewPort_.w)), static_cast<int>(std::lround(viewPort_.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderFillRect(renderer_, &clip);
}

void SdlRenderer::BeginScreenLayer(float width, float height) {
  map_ = {0, 0, std::max(width, 1.0f), std::max(height, 1.0f), viewPort_};
}

void SdlRenderer::EndFrame() {
  if (!renderer_) return;
  DrawCursor();
  for (const std::string& path : pendingShots_) WriteScreenshot(path);
  pendingShots_.clear();
  SDL_RenderPresent(renderer_);
  frameOpen_ = false;
}

void SdlRenderer::DrawCursor() {
  if (cursor_ == kNoSprite || !(SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_MOUSE_FOCUS)) return;
  int mx = 0, my = 0, ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetMouseState(&mx, &my);
  SDL_GetWindowSize(window_.Handle(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The pointer is drawn in window pixels, unscaled by the view.
  map_ = {0, 0, static_cast<float>(ww), static_cast<float>(wh),
          {0, 0, static_cast<float>(ow), static_cast<float>(oh)}};
  SpriteDraw d;
  d.sprite = cursor_;
  d.x = static_cast<float>(mx);
  d.y = static_cast<float>(my);
  DrawSprite(d);
}

// --- sprite textures ---

bool SdlRenderer::Upload(SpriteId sprite, SurfacePtr strip, int frames, int frameWidth, int frameHeight,
                         bool placeholder) {
  if (!strip || !renderer_) return false;
  SpriteTexture t;
  t.frameWidth = frameWidth;
  t.frameHeight = frameHeight;
  t.placeholder = placeholder;
  t.tried = true;
  t.columns = frames;
  if (maxTextureWidth_ > 0 && frames * frameWidth > maxTextureWidth_) {
    t.columns = std::max(1, maxTextureWidth_ / frameWidth);
    const int rows = (frames + t.columns - 1) / t.columns;
    SurfacePtr grid(SDL_CreateRGBSurfaceWithFormat(0, t.columns * frameWidth, rows * frameHeight, 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    if (!grid) return false;
    SDL_SetSurfaceBlendMode(strip.get(), SDL_BLENDMODE_NONE);
    for (int f = 0; f < frames; ++f) {
      SDL_Rect from{f * frameWidth, 0, frameWidth, frameHeight};
      SDL_Rect to{(f % t.columns) * frameWidth, (f / t.columns) * frameHeight, frameWidth, frameHeight};
      SDL_BlitSurface(strip.get(), &from, grid.get(), &to);
    }
    strip = std::move(grid);
  }
  t.texture = MakeTexture(renderer_, strip.get());
  if (!t.texture) return false;
  if (sprite >= static_cast<SpriteId>(textures_.size())) textures_.resize(sprite + 1);
  textures_[sprite] = std::move(t);
  return true;
}

bool SdlRenderer::EnsureLoaded(SpriteId sprite) { return TextureOf(sprite) != nullptr; }

const SdlRenderer::SpriteTexture* SdlRenderer::TextureOf(SpriteId sprite) {
  const SpriteInfo* info = sprites_.Get(sprite);
  if (!info || !renderer_) return nullptr;
  if (sprite < static_cast<SpriteId>(textures_.size()) && textures_[sprite].tried)
    return textures_[sprite].texture ? &textures_[sprite] : nullptr;
  std::optional<SurfacePtr> prefetched = prefetched_ ? prefetched_->Take(sprite) : std::nullopt;
  SurfacePtr art = prefetched ? std::move(*prefetched) : LoadArtStrip(*info, assetDir_);
  const bool placeholder = !art;
  if (placeholder) art = PaintPlaceholder(*info, text_.LabelFont());
  if (!Upload(sprite, std::move(art), info->frames, info->width, info->height, placeholder)) {
    if (sprite >= static_cast<SpriteId>(textures_.size())) textures_.resize(sprite + 1);
    textures_[sprite].tried = true;  // do not retry every frame
    LogWrite("render: no picture for '" + info->name + "'");
    return nullptr;
  }
  return &textures_[sprite];
}

bool SdlRenderer::IsPlaceholder(SpriteId sprite) const {
  return sprite >= 0 && sprite < static_cast<SpriteId>(textures_.size()) && textures_[sprite].placeholder;
}

SDL_Rect SdlRenderer::FrameRect(const SpriteTexture& t, int frames, int frame) const {
  // Frame indices wrap, so a counter that runs past the end keeps animating.
  const int i = ((frame % frames) + frames) % frames;
  return {(i % t.columns) * t.frameWidth, (i / t.columns) * t.frameHeight, t.frameWidth, t.frameHeight};
}

std::optional<std::array<int, 2>> SdlRenderer::LoadSpriteFile(SpriteId sprite, const std::string& path, int frames) {
  if (!sprites_.Get(sprite) || frames < 1) {
    LogWrite("render: cannot load '" + path + "' into sprite " + std::to_string(sprite) + " with " +
             std::to_string(frames) + " frames");
    return std::nullopt;
  }
  SurfacePtr strip = LoadPicture(path);
  if (!strip) return std::nullopt;
  const int frameWidth = strip->w / frames, frameHeight = strip->h;
  if (frameWidth < 1) {
    LogWrite("render: '" + path + "' is narrower than " + std::to_string(frames) + " frames");
    return std::nullopt;
  }
  if (strip->w % frames != 0)
    LogWrite("render: '" + path + "' is not " + std::to_string(frames) + " equal frames wide; the rest is cut");
  if (!Upload(sprite, std::move(strip), frames, frameWidth, frameHeight, false)) return std::nullopt;
  sprites_.SetFrameLayout(sprite, frames, frameWidth, frameHeight);
  return std::array<int, 2>{frameWidth, frameHeight};
}

void SdlRenderer::FreeSprite(SpriteId sprite) {
  if (sprite >= 0 && sprite < static_cast<SpriteId>(textures_.size())) textures_[sprite] = {};
}

void SdlRenderer::SetCursorSprite(SpriteId sprite) { cursor_ = sprite; }

// --- drawing ---

void SdlRenderer::Draw(const Quad& q) {
  if (!q.texture || q.alpha <= 0) return;
  // The local rectangle scaled about the anchor; a negative scale mirrors it across the anchor.
  const float a = q.left * q.xscale, b = (q.left + q.width) * q.xscale;
  const float c = q.top * q.yscale, d = (q.top + q.height) * q.yscale;
  const float left = q.anchorX + std::min(a, b), top = q.anchorY + std::min(c, d);
  const SDL_FPoint at = map_.Out(left, top);
  const SDL_FRect dst{at.x, at.y, std::abs(b - a) * map_.ScaleX(), std::abs(d - c) * map_.ScaleY()};
  SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
  SDL_SetTextureAlphaMod(q.texture, AlphaByte(q.alpha));
  const int flip = (q.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (q.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  if (q.angle == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, q.texture, &q.source, &dst);
    return;
  }
  const SDL_FPoint anchor = map_.Out(q.anchorX, q.anchorY);
  const SDL_FPoint centre{anchor.x - dst.x, anchor.y - dst.y};
  // SDL turns clockwise; our angles run counter-clockwise.
  SDL_RenderCopyExF(renderer_, q.texture, &q.source, &dst, -q.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
  const SpriteInfo* info = sprites_.Get(d.sprite);
  const SpriteTexture* t = TextureOf(d.sprite);
  if (!info || !t) return;
  Quad q{t->texture.get(), FrameRect(*t, info->frames, d.frame), d.x, d.y,
         static_cast<float>(-info->xorigin), static_cast<float>(-info->yorigin),
         static_cast<float>(t->frameWidth), static_cast<float>(t->frameHeight),
         d.xscale, d.yscale, d.angle, d.blend, d.alpha};
  if (d.partWidth > 0) {
    // A part is placed by its own top-left corner, not by the sprite's origin.
    SDL_Rect part{d.partLeft, d.partTop, d.partWidth, d.partHeight};
    SDL_Rect frame{0, 0, t->frameWidth, t->frameHeight};
    if (!SDL_IntersectRect(&part, &frame, &part)) return;
    q.source = {q.source.x + part.x, q.source.y + part.y, part.w, part.h};
    q.left = static_cast<float>(part.x - d.partLeft);
    q.top = static_cast<float>(part.y - d.partTop);
    q.width = static_cast<float>(part.w);
    q.height = static_cast<float>(part.h);
  }
  Draw(q);
}

void SdlRenderer::DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) {
  const SpriteInfo* info = sprites_.Get(sprite);
  const SpriteTexture* t = TextureOf(sprite);
  if (!info || !t) return;
  const float w = static_cast<float>(t->frameWidth), h = static_cast<float>(t->frameHeight);
  // The first tile at or before the visible area's corner, in line with the anchored tile.
  const float x0 = x - info->xorigin, y0 = y - info->yorigin;
  const float startX = x0 - std::ceil((x0 - map_.originX) / w) * w;
  const float startY = y0 - std::ceil((y0 - map_.originY) / h) * h;
  Quad q{t->texture.get(), FrameRect(*t, info->frames, frame), 0, 0, 0, 0, w, h, 1, 1, 0, blend, alpha};
  for (float ty = startY; ty < map_.originY + map_.height; ty += h)
    for (float tx = startX; tx < map_.originX + map_.width; tx += w) {
      q.anchorX = tx;
      q.anchorY = ty;
      Draw(q);
    }
}

void SdlRenderer::DrawGeometry(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices, Color color,
                               float alpha) {
  if (!renderer_ || alpha <= 0) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  const SDL_Color tint{color.r, color.g, color.b, AlphaByte(alpha)};
  for (const SDL_FPoint& p : points) vertices.push_back({map_.Out(p.x, p.y), tint, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) {
  if (!renderer_ || alpha <= 0) return;
  const SDL_FPoint a = map_.Out(std::min(x1, x2), std::min(y1, y2));
  const SDL_FPoint b = map_.Out(std::max(x1, x2), std::max(y1, y2));
  const SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, AlphaByte(alpha));
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) {
  std::vector<SDL_FPoint> corners;
  for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
    SDL_FPoint p = Turn(sx * w / 2, sy * h / 2, angle);
    corners.push_back({cx + p.x, cy + p.y});
  }
  DrawGeometry(corners, {0, 1, 2, 0, 2, 3}, color, alpha);
}

void SdlRenderer::FillCircle(float x, float y, float radius, Color color, float alpha) {
  if (radius <= 0) return;
  const int segments = std::clamp(static_cast<int>(radius * map_.ScaleX() / 2), 12, 96);
  std::vector<SDL_FPoint> points{{x, y}};
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    const double a = 360.0 * i / segments;
    points.push_back({x + static_cast<float>(LengthDirX(radius, a)), y + static_cast<float>(LengthDirY(radius, a))});
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  DrawGeometry(points, indices, color, alpha);
}

void SdlRenderer::DrawText(const TextDraw& style, float x, float y, const std::string& utf8) {
  if (!renderer_ || utf8.empty() || style.alpha <= 0) return;
  text_.Place(style, utf8, [&](const PlacedLine& line) {
    if (!line.texture) return;
    Draw({line.texture, {0, 0, static_cast<int>(line.width), static_cast<int>(line.height)}, x, y, line.left,
          line.top, line.width, line.height, style.xscale, style.yscale, style.angle, style.color, style.alpha});
  });
}

TextSize SdlRenderer::MeasureText(const TextDraw& style, const std::string& utf8) { return text_.Measure(style, utf8); }

bool SdlRenderer::FontAvailable(FontId font) { return text_.Available(font); }

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  if (frameOpen_) return WriteScreenshot(path);
  // Between frames the back buffer holds nothing worth saving: take the next frame instead.
  pendingShots_.push_back(path);
  return true;
}

bool SdlRenderer::WriteScreenshot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    LogWrite(std::string("render: cannot read the screen: ") + SDL_GetError());
    return false;
  }
  // Encoded in memory, then written whole by the engine's file writer, so the picture never
  // goes through a link planted in the save folder. Room for an uncompressed picture.
  std::vector<char> png(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 5 + (64u << 10));
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = out && IMG_SavePNG_RW(shot.get(), out, 0) == 0;
  const Sint64 size = encoded ? SDL_RWtell(out) : 0;
  if (out) SDL_RWclose(out);
  if (!encoded || size <= 0) {
    LogWrite("render: cannot encode the screen: " + std::string(IMG_GetError()));
    return false;
  }
  if (!WriteWholeFile(path, std::string_view(png.data(), static_cast<std::size_t>(size)))) {
    LogWrite("render: cannot write '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace eng
