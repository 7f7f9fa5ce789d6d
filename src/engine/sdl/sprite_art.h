#pragma once
#include <string>

#include "engine/sdl/sdl_handles.h"
#include "engine/sprites.h"

namespace eng {

// A picture file as a 32-bit surface with alpha: PNG at its own size; SVG at its own size or,
// when width and height are given, drawn at that size. Null (and a log line) when unreadable.
SurfacePtr LoadPicture(const std::string& path, int width = 0, int height = 0);

// The sprite's art as one strip (frames side by side, frames * width x height). Null when the
// sprite has no art or the file cannot be read (logged), so the caller paints a placeholder.
SurfacePtr LoadArtStrip(const SpriteInfo& info, const std::string& assetDir);

// A labelled stand-in strip: a flat two-tone box with a dark outline per frame, the sprite's
// name and the frame number on it. `label` may be null (no font): the boxes are still painted.
SurfacePtr PaintPlaceholder(const SpriteInfo& info, TTF_Font* label);

}  // namespace eng
