#pragma once
#include <string_view>

#include "engine/game_api.h"

// The sprite of that name, or none without a log line: effects still run (and draw nothing)
// in a world whose manifest lacks their pictures.
inline eng::SpriteId SpriteIfAny(std::string_view name) {
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  return sprites.Has(name) ? sprites.Find(name) : eng::kNoSprite;
}
