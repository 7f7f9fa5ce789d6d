/*
 * Adds sprites from picture files while the program runs and frees them again, keeping the sprite
 * registry and the renderer in step. Both sides use the same id: the registry hands it out, the
 * renderer loads the picture under it, and the picture's size then goes back into the registry.
 */
#include "engine/sprite_files.h"

#include "engine/log.h"
#include "engine/world.h"

namespace eng {

SpriteId SpriteAddFromFile(const std::string& path, int frames, int xorigin, int yorigin) {
  World& world = TheWorld();
  SpriteRegistry& sprites = world.sprites();
  if (frames < 1) {
    LogWrite("sprite file: " + path + " asked with " + std::to_string(frames) + " frames");
    return kNoSprite;
  }
  // Names only need to be unique; ids are never reused, so the count makes them so.
  SpriteInfo info;
  info.name = "file#" + std::to_string(sprites.Count()) + ":" + path;
  info.frames = frames;
  info.xorigin = xorigin;
  info.yorigin = yorigin;
  // The renderer needs an id to load into, so the entry comes first, with SpriteInfo's default 1x1
  // size, which passes the check in Add.
  const SpriteId id = sprites.Add(info);
  if (id == kNoSprite) return kNoSprite;
  Renderer& renderer = world.backend().renderer();
  const auto size = renderer.LoadSpriteFile(id, path, frames);
  if (!size || (*size)[0] < 1 || (*size)[1] < 1) {
    if (size) LogWrite("sprite file: " + path + " is narrower than " + std::to_string(frames) + " frames");
    // Undo both halves, so a failed load leaves no live sprite under this id.
    renderer.FreeSprite(id);
    sprites.Remove(id);
    return kNoSprite;
  }
  sprites.SetFrameLayout(id, frames, (*size)[0], (*size)[1]);
  return id;
}

bool SpriteDelete(SpriteId sprite) {
  World& world = TheWorld();
  const SpriteInfo* info = world.sprites().Get(sprite);
  // Get gives null for a removed id, so deleting the same sprite twice returns false the second
  // time.
  if (!info || !info->fromFile) return false;
  world.backend().renderer().FreeSprite(sprite);
  world.sprites().Remove(sprite);
  return true;
}

int SpritesFromFiles() {
  const SpriteRegistry& sprites = TheWorld().sprites();
  int count = 0;
  // Count includes removed ids, which Get answers with null.
  for (SpriteId id = 0; id < sprites.Count(); ++id) {
    const SpriteInfo* info = sprites.Get(id);
    if (info && info->fromFile) ++count;
  }
  return count;
}

}  // namespace eng
