#include "core/effects/wolf_parts.h"

#include "core/helpers/sprite_lookup.h"

void WolfParts::OnCreate() {
  SetSprite(SpriteIfAny("wolf_parts"));
  frameSpeed = 0;
}

void WolfParts::OnFrame() {
  angle += rotSpd;
  x += hSpeed;
  y += vSpeed;
  vSpeed += grav;
  // Pieces fly up out of the view and fall back through it; only the scene's bottom ends them.
  if (y > eng::TheWorld().SceneHeight()) Destroy();
}
