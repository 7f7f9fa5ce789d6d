/*
 * Copies a sprite's frame count from the registry into the type, so emission needs no registry; a
 * failed lookup falls back to no sprite and one frame.
 */
#include "engine/particles/particle_type.h"

#include <string>

#include "engine/log.h"
#include "engine/sprites.h"

namespace eng {

bool ParticleType::SetSprite(const SpriteRegistry& sprites, SpriteId id, bool pickRandomFrame) {
  const SpriteInfo* info = sprites.Get(id);
  randomFrame = pickRandomFrame;
  if (!info) {
    LogWrite("particle type: unknown sprite " + std::to_string(id) + ", drawing nothing");
    sprite = kNoSprite;
    frames = 1;
    return false;
  }
  sprite = id;
  frames = info->frames;
  return true;
}

}  // namespace eng
