#pragma once
#include "engine/sdl/sdl_handles.h"

namespace eng {

// The renderer's own pixel format with alpha (the first one it lists), ARGB8888 when it lists none.
Uint32 TextureFormat(SDL_Renderer* renderer);

// A texture in the renderer's own pixel format (the first one it lists with alpha), so drawing
// never converts per frame. Blending is on. Null (logged) on failure.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture);

}  // namespace eng
