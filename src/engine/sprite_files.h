#pragma once
#include <string>

#include "engine/backend.h"

namespace eng {

// Sprites made at run time from picture files (a player's own outfit strips). Each belongs to
// whoever loaded it and lives until SpriteDelete; manifest sprites are never touched.

// Loads a PNG as a horizontal strip of `frames` equal frames with the origin at (xorigin, yorigin).
// kNoSprite (logged), and no entry left behind, when the file is missing, is no picture or is
// narrower than a pixel per frame.
SpriteId SpriteAddFromFile(const std::string& path, int frames, int xorigin, int yorigin);
// Frees a sprite that SpriteAddFromFile made; false (and nothing done) for any other id.
bool SpriteDelete(SpriteId sprite);
// How many sprites loaded from files are alive now.
int SpritesFromFiles();

}  // namespace eng
