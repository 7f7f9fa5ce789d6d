/*
 * Turns surfaces into blended textures, first converting them to an alpha format the renderer
 * lists, or ARGB8888 if it lists none.
 */
#include "engine/sdl/sdl_texture.h"

#include <string>

#include "engine/log.h"

namespace eng {

Uint32 TextureFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture) {
  if (!renderer || !picture) return nullptr;
  const Uint32 format = TextureFormat(renderer);
  SurfacePtr converted;
  if (picture->format->format != format) {
    // converted owns the new pixels and must live until the texture is created, since picture then
    // points into it. If conversion fails, the original surface is used.
    converted.reset(SDL_ConvertSurfaceFormat(picture, format, 0));
    if (converted) picture = converted.get();
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture));
  if (!texture) {
    LogWrite(std::string("render: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace eng
