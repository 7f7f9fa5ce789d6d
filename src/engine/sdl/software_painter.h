#pragma once
#include <SDL.h>

#include <vector>

namespace eng {

// Paints textured quads from atlas pages straight into the window's surface under SDL's software
// renderer, whose own path for turned or mirrored pictures rotates a copy of each one (or steps
// through triangles pixel by pixel) at many times the cost of a plain copy, and whose scaled and
// tinted copies are slower than this loop. Sampling is nearest, blending as SDL's: colour and
// alpha multiplied in, then laid over what is there.
class SoftwarePainter {
 public:
  SoftwarePainter(SDL_Renderer* renderer, SDL_Window* window) : renderer_(renderer), window_(window) {}

  // Paints a parallelogram (corners round it, texture coordinates in 0..1 of `page`, one colour)
  // clipped to `clip`; false when this target or picture cannot be painted here (the caller
  // draws it through SDL instead).
  // `opaque`: every texel the quad samples is fully opaque, so unscaled rows are plain copies.
  bool Paint(SDL_Texture* page, const SDL_Vertex (&corners)[4], const SDL_Rect& clip, bool opaque = false);

 private:
  SDL_Renderer* renderer_;
  SDL_Window* window_;
  std::vector<Uint32> scratch_;  // a turned picture's frame, close-packed
};

}  // namespace eng
