#include "flow/platform.h"

void Platform::OnCreate() {
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  if (sprites.Has("platform")) sprite = sprites.Find("platform");
  alpha = 0.5;
  OnBeginFrame();
}

void Platform::OnBeginFrame() {
  // The sprite is a 2 x 2 box, so its scale gives the collision box.
  xscale = width / 2, yscale = height / 2;
  left = x, right = x + width, center = x + width / 2;
  top = y, bottom = y + height;
}
