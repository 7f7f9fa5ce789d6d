#pragma once
#include <SDL.h>

#include <vector>

namespace eng {

// Triangles queued in draw order and handed to SDL_RenderGeometry one texture at a time: a
// change of texture sends what was queued first, so the picture is as if each was drawn alone.
// A batch whose quads all show each texel on exactly one pixel is sampled nearest: the same
// picture as filtered, at a fraction of a GL rasteriser's work, and no extra call.
class QuadBatch {
 public:
  explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Not turned or mirrored: the software renderer copies such a quad as a plain rectangle.
  static bool Upright(const SDL_Vertex (&corners)[4]);
  // Corners in order round the quad (top-left, top-right, bottom-right, bottom-left of the source).
  void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], bool texelForPixel = false);
  // Triangles from `centre` to each edge of the closed outline `rim`.
  void AddFan(SDL_Texture* texture, const std::vector<SDL_Vertex>& rim, const SDL_Vertex& centre);
  void Flush();
  void Discard();  // what is queued will be covered: drop it unsent
  SDL_Texture* Current() const { return texture_; }

  int Calls() const { return calls_; }
  void CountCall() { ++calls_; }  // a call made around the batch, for the frame's count
  void ResetCalls() { calls_ = 0; }

 private:
  void Switch(SDL_Texture* texture, bool texelForPixel);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  bool nearest_ = false;  // every quad queued shows a texel per pixel
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
};

}  // namespace eng
