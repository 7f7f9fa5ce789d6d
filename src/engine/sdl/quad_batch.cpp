#include "engine/sdl/quad_batch.h"

namespace eng {

void QuadBatch::Switch(SDL_Texture* texture, bool texelForPixel) {
  if (texture != texture_) Flush();
  texture_ = texture;
  nearest_ = (indices_.empty() || nearest_) && texelForPixel;
}

bool QuadBatch::Upright(const SDL_Vertex (&corners)[4]) {
  const SDL_FPoint &tl = corners[0].position, &tr = corners[1].position, &bl = corners[3].position;
  return tr.y == tl.y && bl.x == tl.x && tr.x > tl.x && bl.y > tl.y;
}

void QuadBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], bool texelForPixel) {
  Switch(texture, texelForPixel);
  const int base = static_cast<int>(vertices_.size());
  if (Upright(corners)) {
    // Two triangles sharing a diagonal: the software renderer copies them as one rectangle.
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    return;
  }
  // Turned or mirrored: two triangles sharing no vertex, since the software renderer's rectangle
  // copy would read a turned picture unturned, and mirrors through a turned copy of it.
  for (int i : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back(corners[i]);
    indices_.push_back(static_cast<int>(vertices_.size()) - 1);
  }
}

void QuadBatch::AddFan(SDL_Texture* texture, const std::vector<SDL_Vertex>& rim, const SDL_Vertex& centre) {
  Switch(texture, false);
  const int base = static_cast<int>(vertices_.size());
  const int n = static_cast<int>(rim.size());
  vertices_.push_back(centre);
  vertices_.insert(vertices_.end(), rim.begin(), rim.end());
  for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

void QuadBatch::Flush() {
  if (!indices_.empty()) {
    SDL_ScaleMode was = SDL_ScaleModeLinear;
    // A texture's sampling is set at once, not queued with the draws: what SDL holds is sent
    // before the change, and this batch before the change back.
    const bool switchSampling = nearest_ && SDL_GetTextureScaleMode(texture_, &was) == 0 && was != SDL_ScaleModeNearest;
    if (switchSampling) {
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
    if (switchSampling) {
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(texture_, was);
    }
  }
  Discard();
}

void QuadBatch::Discard() {
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng
