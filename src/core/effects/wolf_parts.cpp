#include "core/effects/wolf_parts.h"

#include "core/helpers/sprite_lookup.h"

namespace {
// How far past the view's edge a piece may fly before it is surely out of sight.
constexpr double kOffViewMargin = 64;
}  // namespace

void WolfParts::OnCreate() {
  SetSprite(SpriteIfAny("wolf_parts"));
  frameSpeed = 0;
}

void WolfParts::OnFrame() {
  angle += rotSpd;
  x += hSpeed;
  y += vSpeed;
  vSpeed += grav;
  // A piece thrown sideways may never fall below the scene, so any edge removes it.
  const eng::View& view = eng::SceneView();
  if (x < view.x - kOffViewMargin || x > view.x + view.w + kOffViewMargin || y < view.y - kOffViewMargin ||
      y > view.y + view.h + kOffViewMargin)
    Destroy();
}
