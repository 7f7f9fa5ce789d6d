#pragma once
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace eng {

// Where one frame of a sprite lives: its page and its rectangle there. A frame's transparent
// margins are not kept (all but one pixel of them), so drawing it touches fewer pixels.
struct AtlasSpot {
  int page = -1;
  SDL_Rect rect{};           // the kept part of the frame, on the page
  int trimX = 0, trimY = 0;  // where that part starts within the frame
  bool opaque = false;       // every pixel of the frame is fully opaque
};

// Sprite frames packed into a few large textures ("pages"), so that a pass of many sprites draws
// with one call per page. Each frame is kept with a one-pixel border copied from its own edge, so
// filtering never pulls in a neighbour. Every page holds a small white block for untextured
// fills. A page is freed whole: when nothing drew from it during a scene, or when its one sprite
// (a picture loaded from a file) is freed. A shared page starts small and doubles while what it
// must hold does not fit, up to `pageSize`: a fresh page costs its whole size in memory to clear,
// which a large one makes a start-up stall.
class Atlas {
 public:
  // Told the texture a page is about to drop when it grows, while the texture still exists.
  using Replacing = std::function<void(const SDL_Texture*)>;
  // `lockable` pages can be read back (SDL_LockTexture), for painting them without SDL.
  Atlas(SDL_Renderer* renderer, int pageSize, bool lockable, Replacing replacing = {});

  // Packs the frames of `strip` (side by side, frameWidth x frameHeight each), each cut to what
  // it shows. A sprite of its
  // own gets a page of its own, freed with it; so does one whose frames are too large to share a
  // page well. Null (logged) when a frame cannot fit any page.
  std::optional<std::vector<AtlasSpot>> Add(SDL_Surface* strip, int frames, int frameWidth, int frameHeight,
                                            bool ownPage);

  SDL_Texture* Texture(int page) const;
  int PageOf(const SDL_Texture* texture) const;  // -1 when it is no page
  int PageWidth(int page) const { return pages_[page].width; }
  int PageHeight(int page) const { return pages_[page].height; }
  // The centre of the white block, in page pixels.
  static constexpr float kWhiteX = 2, kWhiteY = 2;
  // Some page that exists, made when there is none; -1 when no page can be made.
  int AnyPage();

  void MarkUsed(int page, int scene) { pages_[page].lastScene = scene; }
  // Frees every page not drawn from since `scene` began and returns them.
  std::vector<int> ReleaseUnusedSince(int scene);
  void Release(int page);
  void Clear() { pages_.clear(), open_ = -1; }  // before the renderer that owns the textures goes
  bool OwnPage(int page) const { return pages_[page].own; }

  int LivePages() const;
  std::size_t Bytes() const;  // pixel memory of the live pages

 private:
  // The packed area's top edge, left to right: the frames sit below it.
  struct Step {
    int x = 0, y = 0, width = 0;
  };
  // Pixels put on a page that may still grow, to put on its larger texture.
  struct Block {
    SDL_Rect at{};
    std::unique_ptr<Uint32[]> pixels;
  };
  struct Page {
    TexturePtr texture;
    int width = 0, height = 0;
    std::vector<Step> skyline;
    std::vector<Block> held;
    int lastScene = 0;
    bool own = false;
    bool grows = false;  // shared pages do; those sized for one strip do not
  };
  TexturePtr BlankTexture(int width, int height);  // only the white block filled
  int NewPage(int width, int height, bool own);
  int OpenPage();  // a new shared page, where frames go from now on
  bool CanGrow(const Page& page) const { return page.grows && page.width < pageSize_; }
  bool Grow(int page);
  std::optional<SDL_Rect> Place(int page, int w, int h);  // on `page`, grown as needed
  static std::optional<SDL_Rect> Reserve(Page& page, int w, int h);
  bool Upload(int page, const SDL_Rect& at, SDL_Surface* strip, const SDL_Rect& from);

  SDL_Renderer* renderer_;
  Uint32 format_;
  int pageSize_;
  bool lockable_;
  Replacing replacing_;
  std::vector<Page> pages_;  // freed pages keep their slot so spots stay valid
  int open_ = -1;            // the shared page new frames go to first
};

}  // namespace eng
