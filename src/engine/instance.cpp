/*
 * Holds the motion, sprite and drawing steps that object kinds share. Sprite data comes from the
 * world that owns the instance.
 */
#include "engine/instance.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/math.h"
#include "engine/world.h"

namespace eng {

int NextKindId() {
  static int next = 0;
  return next++;
}

Instance::Instance() { timer.fill(-1); }

void Instance::Destroy() {
  if (world_) world_->Destroy(*this);
}

// Adds the motions as vectors, then turns the sum back: speed 3 at 0 degrees plus 4 at 90 gives
// speed 5 at about 53.13.
void Instance::MotionAdd(double addDirection, double addSpeed) {
  const double hx = LengthDirX(speed, direction) + LengthDirX(addSpeed, addDirection);
  const double vy = LengthDirY(speed, direction) + LengthDirY(addSpeed, addDirection);
  speed = std::hypot(hx, vy);
  direction = PointDirection(0, 0, hx, vy);
}

void Instance::SetSprite(SpriteId id) {
  // Setting the same sprite again must not restart its animation.
  if (id == sprite) return;
  sprite = id;
  frame = 0;
  // Constructors run before the world adopts the instance; the current world holds the sprites.
  World* w = world_ ? world_ : CurrentWorld();
  const SpriteInfo* info = w ? w->sprites().Get(id) : nullptr;
  frameSpeed = info ? info->speed : 0;
}

void Instance::DrawSelf() const {
  if (sprite == kNoSprite || !world_) return;
  const SpriteInfo* info = world_->sprites().Get(sprite);
  if (!info) return;
  const int frames = info->frames > 0 ? info->frames : 1;
  int shown = static_cast<int>(std::floor(frame)) % frames;
  // C++ remainders keep the sign: with 4 frames, -0.5 floors to -1 and becomes 3.
  if (shown < 0) shown += frames;
  DrawSpriteExt(sprite, shown, x, y, xscale, yscale, angle, blend, alpha);
}

}  // namespace eng
