#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace eng {

// Rendered lines of text side by side in one texture, so a screen's lines go out in one draw
// call rather than one each. Lines are packed on shelves; when the page is full it starts over,
// and what it held is to be rendered again.
class TextPage {
 public:
  static constexpr int kSide = 1024;

  explicit TextPage(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Where `line` now is on the page (a transparent pixel kept round it); nothing when the page
  // is full, or cannot be made (logged).
  std::optional<SDL_Rect> Put(SDL_Surface* line);
  // Whether a line of this size fits an empty page.
  static bool Holds(int width, int height);
  void Reset() { shelves_.clear(); }
  SDL_Texture* Texture() const { return texture_.get(); }

 private:
  struct Shelf {
    int y, height, used;
  };
  std::optional<SDL_Rect> Reserve(int width, int height);

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  std::vector<Shelf> shelves_;
};

}  // namespace eng
