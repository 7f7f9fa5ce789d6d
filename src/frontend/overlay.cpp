/*
 * Covers the view with black and a rotation picture until the window's height falls below
 * bestRatio times its width, then rescales the screen and goes. It looks first after 10 frames,
 * then every 20.
 */
#include "frontend/overlay.h"

#include "core/helpers/sprite_lookup.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"

void Overlay::OnCreate() {
  persistent = true;
  timer[0] = 10;
}

void Overlay::OnTimer(int) {
  eng::Window& window = eng::TheWorld().backend().window();
  const Config* config = ConfigInstance();
  // A width of 0 must not reach the division.
  if (window.Width() > 0 && config &&
      static_cast<double>(window.Height()) / window.Width() < config->bestRatio) {
    ScaleScreen();
    Destroy();
    return;
  }
  timer[0] = 20;
}

void Overlay::OnDrawScreen() {
  const eng::View& view = eng::SceneView();
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(1);
  eng::DrawRect(0, 0, view.w, view.h);
  const eng::SpriteId picture = SpriteIfAny("sprite_rotation_icon");
  if (picture != eng::kNoSprite) eng::DrawSprite(picture, 0, view.w / 2, view.h / 2);
}
