/*
 * Draws sprites, text and filled shapes through an SDL renderer. BeginFrame fits the view into the
 * output and clears it, draw calls then become textured quads or fans, and EndFrame sends what is
 * queued, takes waiting screenshots and presents. Pictures are loaded on first use or packed from
 * a prefetch into atlas pages, each marked with the scene that last used it so that unused pages
 * can go. Quads wait in batch_, so it has to be flushed or discarded before their texture, the
 * clip or the blend mode changes.
 */
#include "engine/sdl/sdl_renderer.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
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

// Returns null when the window failed or no renderer could be made; the class then stays usable
// but draws nothing. The hints come first because SDL reads them while it creates the renderer and
// its textures.
SDL_Renderer* CreateRenderer(SdlWindow& window) {
  if (!window.Ok()) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool headless = driver && std::strcmp(driver, "dummy") == 0;
  Uint32 flags = headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (!headless && window.Vsync()) flags |= SDL_RENDERER_PRESENTVSYNC;
  // A software frame shown on X11 goes straight to the window: handing it through a GL texture
  // first costs more than drawing it. A GL renderer never uses the window's frame buffer.
  if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window.Handle(), -1, flags);
  // The second try gives up vsync along with acceleration, since it passes only the software flag.
  if (!r && !headless) r = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
  if (!r) LogWrite(std::string("render: no renderer: ") + SDL_GetError());
  return r;
}

constexpr int kSettleFrames = 60;  // a new scene draws for this long before unused pages go

// Rounds to nearest: 0.5 is 127.5 and becomes 128. Values outside 0 to 1 are clamped first, so the
// byte cannot wrap.
Uint8 AlphaByte(float alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// With 2048 wanted and a limit of 1024 by 1024 the page is 1024. A reported width of 0 means no
// known limit, and the wanted size stands.
int PageSizeFor(SDL_Renderer* renderer, int wanted) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
    return std::min({wanted, info.max_texture_width, info.max_texture_height});
  return wanted;
}

}  // namespace

// text_, atlas_ and batch_ are built from renderer_, so the class must declare it ahead of them.
// The page callback uses batch_, which is built after atlas_, so it may run only once construction
// is over.
SdlRenderer::SdlRenderer(SdlWindow& window, SpriteRegistry& sprites, RendererOptions options)
    : window_(window),
      sprites_(sprites),
      assetDir_(options.assetDir.empty() ? std::string(KELBRANT_ASSET_DIR) : options.assetDir),
      prefetched_(std::move(options.prefetched)),
      renderer_(CreateRenderer(window)),
      text_(renderer_, options.fonts, options.textCacheSize),
      // What is queued from a page that grows is sent before its old texture goes.
      atlas_(renderer_, PageSizeFor(renderer_, options.atlasPageSize), IsSoftware(renderer_),
             [this](const SDL_Texture* page) {
               if (batch_.Current() == page) batch_.Flush();
             }),
      batch_(renderer_) {
  if (!renderer_) return;
  text_.OnPageReset([this] { batch_.Flush(); });
  // Exists only for a software renderer; elsewhere a null painter_ means that quads go to the
  // batch.
  if (IsSoftware(renderer_)) painter_ = std::make_unique<SoftwarePainter>(renderer_, window_.Handle());
  window_.AttachRenderer(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) LogWrite(std::string("render: no PNG support: ") + IMG_GetError());
}

// Queued quads are dropped before the textures they use. The atlas is emptied while the renderer
// is alive, because SDL_DestroyRenderer frees the textures made from it, and the window lets go of
// the renderer before it is destroyed.
SdlRenderer::~SdlRenderer() {
  batch_.Discard();
  art_.clear();
  atlas_.Clear();
  window_.AttachRenderer(nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

// --- frames and passes ---

void SdlRenderer::BeginFrame(const View& view, Color clear) {
  if (!renderer_) return;
  frameOpen_ = true;
  batch_.Discard();
  batch_.ResetCalls();
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Letterbox port = FitView(view.w, view.h, static_cast<float>(ow), static_cast<float>(oh));
  viewPort_ = {port.x, port.y, port.w, port.h};
  // Sizes are raised to at least 1, so an empty view cannot give the map a zero extent.
  map_ = {view.x, view.y, std::max(view.w, 1.0f), std::max(view.h, 1.0f), viewPort_};
  // The whole output goes black first, including the bars beside the view. Only then is the clip
  // set to the view's area, which keeps later drawing off the bars, and the clear colour fills
  // that area alone.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  batch_.CountCall();
  SDL_Rect clip{static_cast<int>(std::lround(viewPort_.x)), static_cast<int>(std::lround(viewPort_.y)),
                static_cast<int>(std::lround(viewPort_.w)), static_cast<int>(std::lround(viewPort_.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  CoverFill(viewPort_, clear, 1);
}

// Changes only the coordinates of the draws that follow; the area on screen and the clip stay.
// Nothing needs flushing, as queued corners are already in output pixels.
void SdlRenderer::BeginScreenLayer(float width, float height) {
  map_ = {0, 0, std::max(width, 1.0f), std::max(height, 1.0f), viewPort_};
}

// The cursor comes last so that it lies on top, and so also appears in waiting screenshots. Those
// are read before SDL_RenderPresent, after which the back buffer's contents can no longer be
// relied on.
void SdlRenderer::EndFrame() {
  if (!renderer_) return;
  DrawCursor();
  batch_.Flush();
  drawCalls_ = batch_.Calls();
  for (const std::string& path : pendingShots_) WriteScreenshot(path);
  pendingShots_.clear();
  SDL_RenderPresent(renderer_);
  frameOpen_ = false;
  // An exact match, so the release runs once per deadline; another scene change before then moves
  // the deadline back.
  if (++frames_ == releaseAtFrame_) ReleaseUnusedPages();
  // frames_ is already 1 here, so PrefetchArt starts the work instead of putting the list aside
  // again. The exchange empties the member before the call.
  if (frames_ == 1) PrefetchArt(std::exchange(afterFirstFrame_, {}));
  PackPrefetched();
}

void SdlRenderer::PrefetchArt(const std::vector<SpriteId>& sprites) {
  // The first frame's own pictures are rasterised first; what comes after waits for it.
  if (frames_ == 0) {
    afterFirstFrame_.insert(afterFirstFrame_.end(), sprites.begin(), sprites.end());
    return;
  }
  std::vector<SpriteId> wanted;
  // art_ grows only as pictures are stored, so an id past its end has not been tried and is
  // wanted.
  for (SpriteId id : sprites)
    if (id < 0 || id >= static_cast<SpriteId>(art_.size()) || !art_[id].tried) wanted.push_back(id);
  if (wanted.empty() || !renderer_) return;
  // A prefetch that already exists is given the extra sprites instead of being replaced, which
  // would lose the pictures it holds.
  if (prefetched_) prefetched_->Ask(sprites_, wanted);
  else prefetched_ = std::make_shared<ArtPrefetch>(sprites_, wanted, assetDir_);
}

void SdlRenderer::PackPrefetched() {
  // Packing a large strip costs a few milliseconds (more when its page grows): one at least a
  // frame, more while the frame's share lasts.
  constexpr Uint64 kShareMs = 4;
  if (!prefetched_) return;
  const Uint64 start = SDL_GetTicks64();
  while (const std::optional<SpriteId> ready = prefetched_->Ready()) {
    // One drawn (or loaded from a file) meanwhile keeps what it has.
    const bool fresh = *ready >= static_cast<SpriteId>(art_.size()) || !art_[*ready].tried;
    // Both branches take the picture out of the prefetch, ArtOf through its own call to Take;
    // otherwise the same sprite could come up again. The second drops the result.
    if (fresh && sprites_.Get(*ready)) ArtOf(*ready);
    else prefetched_->Take(*ready);
    if (SDL_GetTicks64() - start >= kShareMs) break;
  }
}

// From now on pages are marked with the new scene number. If this happens at frame 100, pages
// still without that mark when frame 160 ends are released.
void SdlRenderer::SceneChanged() {
  ++scene_;
  releaseAtFrame_ = frames_ + kSettleFrames;
}

void SdlRenderer::ReleaseUnusedPages() {
  const std::vector<int> freed = atlas_.ReleaseUnusedSince(scene_);
  // A sprite with even one frame on a freed page is reset whole, tried included, so its next use
  // loads it again instead of drawing from a page that is gone.
  for (int page : freed)
    for (SpriteArt& art : art_)
      if (std::any_of(art.frames.begin(), art.frames.end(), [page](const AtlasSpot& s) { return s.page == page; }))
        art = {};
#ifdef __GLIBC__
  // Pages are large blocks the allocator would otherwise keep for itself.
  if (!freed.empty()) malloc_trim(0);
#endif
}

void SdlRenderer::DrawCursor() {
  // Nothing is drawn without a cursor sprite or while the mouse is outside the window.
  if (cursor_ == kNoSprite || !(SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_MOUSE_FOCUS)) return;
  int mx = 0, my = 0, ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetMouseState(&mx, &my);
  SDL_GetWindowSize(window_.Handle(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // The clip takes effect when quads are sent, so the scene goes out under the old one before it
  // is lifted. Without a clip the pointer also shows over the bars.
  batch_.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The pointer is drawn in window pixels, unscaled by the view.
  map_ = {0, 0, static_cast<float>(ww), static_cast<float>(wh),
          {0, 0, static_cast<float>(ow), static_cast<float>(oh)}};
  // The mouse position is in window units, while the output may have more pixels: with a window
  // 1280 wide and an output of 2560, x = 100 lands at 200. BeginFrame sets the view's map again.
  SpriteDraw d;
  d.sprite = cursor_;
  d.x = static_cast<float>(mx);
  d.y = static_cast<float>(my);
  DrawSprite(d);
}

// --- sprite textures ---

bool SdlRenderer::Upload(SpriteId sprite, SurfacePtr strip, int frames, int frameWidth, int frameHeight,
                         bool fromFile, bool placeholder) {
  if (!strip || !renderer_) return false;
  // The new picture is placed before the old one is forgotten, so a failure here leaves the sprite
  // as it was.
  std::optional<std::vector<AtlasSpot>> spots = atlas_.Add(strip.get(), frames, frameWidth, frameHeight, fromFile);
  if (!spots) return false;
  Forget(sprite);
  if (sprite >= static_cast<SpriteId>(art_.size())) art_.resize(sprite + 1);
  // Taken only after the resize, which may move the entries.
  SpriteArt& art = art_[sprite];
  art.frames = std::move(*spots);
  art.frameWidth = frameWidth;
  art.frameHeight = frameHeight;
  art.placeholder = placeholder;
  art.tried = true;
  // Counts as use in this scene, so a picture packed ahead of its first draw is not released as
  // unused in the meantime.
  for (const AtlasSpot& spot : art.frames) atlas_.MarkUsed(spot.page, scene_);
  return true;
}

// Clears tried as well, so a later draw loads the sprite's asset picture again. The flush comes
// before the release because queued quads may still need the page.
void SdlRenderer::Forget(SpriteId sprite) {
  if (sprite < 0 || sprite >= static_cast<SpriteId>(art_.size())) return;
  SpriteArt& art = art_[sprite];
  // A picture from a file has its page to itself; shared pages go when no scene draws from them.
  if (!art.frames.empty() && atlas_.OwnPage(art.frames.front().page)) {
    batch_.Flush();
    atlas_.Release(art.frames.front().page);
  }
  art = {};
}

bool SdlRenderer::EnsureLoaded(SpriteId sprite) { return ArtOf(sprite) != nullptr; }

// Returns the stored picture, or on first use gets one from the prefetch, the asset folder or a
// painted placeholder, in that order. The pointer holds only until art_ next grows or the entry is
// reset. Null means an unknown sprite, no renderer or no picture.
const SdlRenderer::SpriteArt* SdlRenderer::ArtOf(SpriteId sprite) {
  const SpriteInfo* info = sprites_.Get(sprite);
  if (!info || !renderer_) return nullptr;
  if (sprite < static_cast<SpriteId>(art_.size()) && art_[sprite].tried)
    return art_[sprite].frames.empty() ? nullptr : &art_[sprite];
  // The prefetch may answer with an empty picture. That still counts as an answer: the file is not
  // tried again and the placeholder is painted.
  std::optional<SurfacePtr> prefetched = prefetched_ ? prefetched_->Take(sprite) : std::nullopt;
  SurfacePtr art = prefetched ? std::move(*prefetched) : LoadArtStrip(*info, assetDir_);
  const bool placeholder = !art;
  if (placeholder) art = PaintPlaceholder(*info, text_.LabelFont());
  if (!Upload(sprite, std::move(art), info->frames, info->width, info->height, false, placeholder)) {
    // An entry marked as tried but without frames is how a failure is remembered; the check at the
    // top then returns null without loading or logging again.
    if (sprite >= static_cast<SpriteId>(art_.size())) art_.resize(sprite + 1);
    art_[sprite].tried = true;  // do not retry every frame
    LogWrite("render: no picture for '" + info->name + "'");
    return nullptr;
  }
  return &art_[sprite];
}

// Also false for a sprite that has not been loaded yet.
bool SdlRenderer::IsPlaceholder(SpriteId sprite) const {
  return sprite >= 0 && sprite < static_cast<SpriteId>(art_.size()) && art_[sprite].placeholder;
}

// Negative indices wrap too: with 4 frames, -1 gives (-1 + 4) % 4 = 3 and 5 gives 1. The count is
// the smaller of the registry's and the stored one, so the index stays within the stored frames.
// The art must have at least one frame, which ArtOf ensures. Marking the page here keeps it alive
// for the current scene.
const AtlasSpot& SdlRenderer::Frame(const SpriteArt& art, int frames, int frame) {
  // Frame indices wrap, so a counter that runs past the end keeps animating.
  const int count = std::min(frames, static_cast<int>(art.frames.size()));
  const AtlasSpot& spot = art.frames[((frame % count) + count) % count];
  atlas_.MarkUsed(spot.page, scene_);
  return spot;
}

std::optional<std::array<int, 2>> SdlRenderer::LoadSpriteFile(SpriteId sprite, const std::string& path, int frames) {
  if (!sprites_.Get(sprite) || frames < 1) {
    LogWrite("render: cannot load '" + path + "' into sprite " + std::to_string(sprite) + " with " +
             std::to_string(frames) + " frames");
    return std::nullopt;
  }
  SurfacePtr strip = LoadPicture(path);
  if (!strip) return std::nullopt;
  // Whole division: a strip 100 wide with 3 frames gives frames of 33, and the last column is not
  // used.
  const int frameWidth = strip->w / frames, frameHeight = strip->h;
  if (frameWidth < 1) {
    LogWrite("render: '" + path + "' is narrower than " + std::to_string(frames) + " frames");
    return std::nullopt;
  }
  if (strip->w % frames != 0)
    LogWrite("render: '" + path + "' is not " + std::to_string(frames) + " equal frames wide; the rest is cut");
  if (!Upload(sprite, std::move(strip), frames, frameWidth, frameHeight, true, false)) return std::nullopt;
  // The registry learns the new layout only after the picture is in place, so a failed load leaves
  // both the old picture and its layout.
  sprites_.SetFrameLayout(sprite, frames, frameWidth, frameHeight);
  return std::array<int, 2>{frameWidth, frameHeight};
}

void SdlRenderer::FreeSprite(SpriteId sprite) { Forget(sprite); }

void SdlRenderer::SetCursorSprite(SpriteId sprite) { cursor_ = sprite; }

// --- drawing ---

void SdlRenderer::Draw(const Quad& q) {
  // A visible quad takes one of three ways: drawn at once if it covers the view, written by the
  // software painter, or queued in the batch.
  if (!q.texture || q.alpha <= 0) return;
  const SDL_Color tint{q.color.r, q.color.g, q.color.b, AlphaByte(q.alpha)};
  const float u0 = q.source.x / q.textureWidth, u1 = (q.source.x + q.source.w) / q.textureWidth;
  const float v0 = q.source.y / q.textureHeight, v1 = (q.source.y + q.source.h) / q.textureHeight;
  const float right = q.left + q.width, bottom = q.top + q.height;
  auto corner = [&](float x, float y, float u, float v) {
    const auto [px, py] = q.place.Apply(x, y);
    return SDL_Vertex{map_.Out(px, py), tint, {u, v}};
  };
  // Clockwise from the top left of the source; CoverPicture and TexelForPixel depend on this
  // order.
  const SDL_Vertex corners[4] = {corner(q.left, q.top, u0, v0), corner(right, q.top, u1, v0),
                                 corner(right, bottom, u1, v1), corner(q.left, bottom, u0, v1)};
  if (CoverPicture(q, corners)) return;
  // The painter does not go through the batch, so earlier quads are sent first to keep the drawing
  // order. Text has page -1 and skips it.
  if (painter_ && q.page >= 0) {
    batch_.Flush();
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    // An empty rectangle here means that no clip is set, so the whole output is open.
    if (SDL_RectEmpty(&clip)) SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    if (painter_->Paint(q.texture, corners, clip, q.opaque)) {
      // Quads painted in a row from the same page count as one draw call, much as a batch would;
      // anything queued in between resets paintedPage_ and starts a new count.
      if (paintedPage_ != q.page) batch_.CountCall();
      paintedPage_ = q.page;
      return;
    }
  }
  paintedPage_ = -1;
  batch_.AddQuad(q.texture, corners, !painter_ && TexelForPixel(q, corners));
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
  const SpriteInfo* info = sprites_.Get(d.sprite);
  const SpriteArt* art = ArtOf(d.sprite);
  if (!info || !art) return;
  const AtlasSpot& spot = Frame(*art, info->frames, d.frame);
  // In the frame's own pixels: the part kept on the page, and the part asked for.
  SDL_Rect shown{spot.trimX, spot.trimY, spot.rect.w, spot.rect.h};
  // The origin sits at 0, 0 and the kept part is offset by its trim. With origin 32 and trimX 10
  // the quad starts at -32 + 10 = -22, so trimming does not shift the picture.
  float left = static_cast<float>(-info->xorigin), top = static_cast<float>(-info->yorigin);
  if (d.partWidth > 0) {
    // A part is placed by its own top-left corner, not by the sprite's origin.
    const SDL_Rect part{d.partLeft, d.partTop, d.partWidth, d.partHeight};
    // The part asked for lies wholly in the trimmed margin, where there is nothing to draw.
    if (!SDL_IntersectRect(&part, &shown, &shown)) return;
    left = static_cast<float>(-d.partLeft), top = static_cast<float>(-d.partTop);
  }
  // shown is in frame pixels and goes back to page pixels by taking off the trim: with trimX 10, a
  // part starting at 20 reads from 10 pixels into the packed rectangle, and its left edge is
  // placed at -20 + 20 = 0.
  Quad q{atlas_.Texture(spot.page), spot.page, static_cast<float>(atlas_.PageWidth(spot.page)),
         static_cast<float>(atlas_.PageHeight(spot.page)),
         SDL_FRect{static_cast<float>(spot.rect.x + shown.x - spot.trimX), static_cast<float>(spot.rect.y + shown.y - spot.trimY),
                   static_cast<float>(shown.w), static_cast<float>(shown.h)},
         d.Placement(), left + static_cast<float>(shown.x), top + static_cast<float>(shown.y), static_cast<float>(shown.w),
         static_cast<float>(shown.h), d.blend, d.alpha, spot.opaque};
  Draw(q);
}

void SdlRenderer::DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) {
  SpriteDraw d;
  d.sprite = sprite;
  d.frame = frame;
  d.blend = blend;
  d.alpha = alpha;
  const SpriteInfo* info = sprites_.Get(sprite);
  const SpriteArt* art = ArtOf(sprite);
  if (!info || !art) return;
  const float w = static_cast<float>(art->frameWidth), h = static_cast<float>(art->frameHeight);
  // The first tile at or before the visible area's corner, in line with the anchored tile.
  const float x0 = x - info->xorigin, y0 = y - info->yorigin;
  // With the anchored tile at 10, the visible edge at 100 and tiles 32 wide, (10 - 100) / 32 is
  // -2.81, rounded up to -2, so the first tile starts at 10 + 64 = 74 and reaches across the edge
  // to 106.
  const float startX = x0 - std::ceil((x0 - map_.originX) / w) * w;
  const float startY = y0 - std::ceil((y0 - map_.originY) / h) * h;
  for (float ty = startY; ty < map_.originY + map_.height; ty += h)
    for (float tx = startX; tx < map_.originX + map_.width; tx += w) {
      // DrawSprite takes the origin off again, which puts the tile's left edge exactly at tx.
      d.x = tx + info->xorigin;
      d.y = ty + info->yorigin;
      DrawSprite(d);
    }
}

SdlRenderer::Quad SdlRenderer::Blank(Color color, float alpha) {
  // The page the batch is already using is preferred, so a shape between sprites need not switch
  // textures. With no page at all the quad has no texture and Draw skips it.
  int page = atlas_.PageOf(batch_.Current());
  if (page < 0) page = atlas_.AnyPage();
  Quad q;
  if (page < 0) return q;
  q.texture = atlas_.Texture(page);
  q.page = page;
  q.textureWidth = static_cast<float>(atlas_.PageWidth(page));
  q.textureHeight = static_cast<float>(atlas_.PageHeight(page));
  // The middle of the white block: filtering there never reaches its edge.
  q.source = {Atlas::kWhiteX - 1, Atlas::kWhiteY - 1, 2, 2};
  q.color = color;
  q.alpha = alpha;
  atlas_.MarkUsed(page, scene_);
  return q;
}

bool SdlRenderer::CoversPort(const SDL_FRect& r) const {
  return r.x <= viewPort_.x && r.y <= viewPort_.y && r.x + r.w >= viewPort_.x + viewPort_.w &&
         r.y + r.h >= viewPort_.y + viewPort_.h;
}

// True when each texel lands on exactly one output pixel: no rotation, no scaling, whole
// positions. A source 64 wide drawn from 10 to 74 passes, from 10.5 to 74.5 it does not. Mirrored
// quads pass, since only the absolute sizes are compared.
bool SdlRenderer::TexelForPixel(const Quad& q, const SDL_Vertex (&c)[4]) {
  const SDL_FPoint &tl = c[0].position, &tr = c[1].position, &bl = c[3].position;
  auto whole = [](float v) { return v == std::floor(v); };
  return tr.y == tl.y && bl.x == tl.x && std::abs(tr.x - tl.x) == q.source.w && std::abs(bl.y - tl.y) == q.source.h &&
         whole(tl.x) && whole(tl.y) && whole(q.source.x) && whole(q.source.y);
}

bool SdlRenderer::CoverPicture(const Quad& q, const SDL_Vertex (&c)[4]) {
  if (!q.opaque || q.alpha < 1) return false;
  const bool upright = c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
                       c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
  const float left = std::min(c[0].position.x, c[1].position.x), top = std::min(c[0].position.y, c[3].position.y);
  if (!upright || !CoversPort({left, top, std::abs(c[1].position.x - c[0].position.x),
                               std::abs(c[3].position.y - c[0].position.y)}))
    return false;
  // Whatever is still queued would be hidden under this picture, so it is dropped unsent, also
  // when the painter then does the drawing.
  batch_.Discard();
  if (painter_) return false;  // painted as any picture: the painter writes opaque texels unblended
  SDL_SetTextureBlendMode(q.texture, SDL_BLENDMODE_NONE);
  batch_.AddQuad(q.texture, c, TexelForPixel(q, c));
  // Sent while blending is off, because the mode belongs to the texture and would otherwise be
  // back on by the time the quad is drawn.
  batch_.Flush();
  SDL_SetTextureBlendMode(q.texture, SDL_BLENDMODE_BLEND);
  return true;
}

// A shortcut for an opaque fill over the whole view: queued quads would be hidden, so they are
// dropped. False means nothing was done and the caller must draw the rectangle itself.
bool SdlRenderer::CoverFill(const SDL_FRect& r, Color color, float alpha) {
  if (alpha < 1 || !CoversPort(r)) return false;
  batch_.Discard();
  paintedPage_ = -1;
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // SDL_RenderClear does not stop at the view's edges, so it is used only if the rectangle covers
  // the whole output; with bars, the plain fill below respects the clip.
  if (r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(ow) && r.y + r.h >= static_cast<float>(oh)) {
    // Over the whole output a clear is the same picture, and far cheaper for a GL rasteriser.
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
    batch_.CountCall();
    return true;
  }
  // The colour can go in unmixed as it is opaque. Blending is switched back on because the
  // constructor sets it once for all drawing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  batch_.CountCall();
  return true;
}

// The corners may come in any order: x1 = 50 and x2 = 20 give a left edge of 20 and a width of 30.
void SdlRenderer::FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) {
  if (!renderer_ || alpha <= 0) return;
  const float left = std::min(x1, x2), top = std::min(y1, y2);
  const SDL_FPoint a = map_.Out(left, top), b = map_.Out(std::max(x1, x2), std::max(y1, y2));
  if (CoverFill({a.x, a.y, b.x - a.x, b.y - a.y}, color, alpha)) return;
  Quad q = Blank(color, alpha);
  q.place = Affine2::Translation(left, top);
  q.width = std::abs(x2 - x1);
  q.height = std::abs(y2 - y1);
  Draw(q);
}

void SdlRenderer::FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) {
  if (!renderer_ || alpha <= 0) return;
  Quad q = Blank(color, alpha);
  q.place = Affine2::Joint(cx, cy, angle);
  // Half the size to each side of zero, so the rectangle turns about its centre at cx, cy.
  q.left = -w / 2;
  q.top = -h / 2;
  q.width = w;
  q.height = h;
  Draw(q);
}

void SdlRenderer::FillCircle(float x, float y, float radius, Color color, float alpha) {
  if (!renderer_ || radius <= 0 || alpha <= 0) return;
  const Quad q = Blank(color, alpha);
  if (!q.texture) return;
  const SDL_Color tint{color.r, color.g, color.b, AlphaByte(alpha)};
  const SDL_FPoint white{Atlas::kWhiteX / q.textureWidth, Atlas::kWhiteY / q.textureHeight};
  // Follows the size on screen: radius 40 at scale 2 gives 40 segments. At least 12 keep small
  // circles round, and 96 cap the cost of large ones.
  const int segments = std::clamp(static_cast<int>(radius * map_.ScaleX() / 2), 12, 96);
  std::vector<SDL_Vertex> rim;
  rim.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const double a = 360.0 * i / segments;
    rim.push_back({map_.Out(x + LengthDirX(radius, a), y + LengthDirY(radius, a)), tint, white});
  }
  // The fan goes straight to the batch, past Draw and the painter, so the run of painted quads
  // ends here.
  paintedPage_ = -1;
  batch_.AddFan(q.texture, rim, {map_.Out(x, y), tint, white});
}

void SdlRenderer::DrawText(const TextDraw& style, float x, float y, const std::string& utf8) {
  if (!renderer_ || utf8.empty() || style.alpha <= 0) return;
  const Affine2 place = Affine2::Joint(x, y, style.angle, style.xscale, style.yscale);
  // Every line is drawn with the same placement, so a block of several lines turns and scales as
  // one about x, y. unit converts a line's texture pixels to the size it is drawn at.
  text_.Place(style, map_.ScaleY(), utf8, [&](const PlacedLine& line) {
    if (!line.texture) return;
    const float w = static_cast<float>(line.source.w), h = static_cast<float>(line.source.h);
    Draw({line.texture, -1, static_cast<float>(line.textureWidth), static_cast<float>(line.textureHeight),
          {static_cast<float>(line.source.x), static_cast<float>(line.source.y), w, h}, place, line.left, line.top,
          w * line.unit, h * line.unit, style.color, style.alpha});
    // A line of its own is sent now: the line cache may let its texture go while the next is made.
    if (!line.shared) batch_.Flush();
  });
}

TextSize SdlRenderer::MeasureText(const TextDraw& style, const std::string& utf8) { return text_.Measure(style, utf8); }

bool SdlRenderer::FontAvailable(FontId font) { return text_.Available(font); }

// Between frames, true means only that the picture is waiting; a failure in EndFrame is then
// logged but not returned.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  if (frameOpen_) return WriteScreenshot(path);
  // Between frames the back buffer holds nothing worth saving: take the next frame instead.
  pendingShots_.push_back(path);
  return true;
}

bool SdlRenderer::WriteScreenshot(const std::string& path) {
  // Queued quads are not in the output yet and would be missing from the picture.
  batch_.Flush();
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
  // The stream cannot grow past the buffer, hence its generous size: 1280 by 720 gives 4,608,000 +
  // 65,536 bytes.
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = out && IMG_SavePNG_RW(shot.get(), out, 0) == 0;
  // The position after writing is the length of the PNG, as the buffer itself is larger. It has to
  // be read before the stream is closed, which is why the encoder is told not to close it.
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
