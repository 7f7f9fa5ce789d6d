/*
 * Draws the near scenery layer from the camera's fields and stays across scene changes. The pirate
 * ship has two pictures of its own, and other levels use the one named by the camera.
 */
#include "flow/foreground.h"

#include "core/screen/camera.h"
#include "core/startup/scenes.h"

void Foreground::OnCreate() {
  persistent = true;
  depth = 5;
}

void Foreground::OnDraw() {
  Camera* camera = eng::First<Camera>();
  if (!camera || !camera->draw || SceneIs(kRoomSplash) || SceneIs(kRoomConfig)) return;
  eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  if (camera->ID == kLevelPirateShip) {
    if (sprites.Has("bg_ship_front")) eng::DrawSprite(sprites.Find("bg_ship_front"), 0, 224, camera->bgOffset + camera->fgOffset - 8);
    if (sprites.Has("bg_ship_stern")) eng::DrawSprite(sprites.Find("bg_ship_stern"), 0, -193, 130);
    return;
  }
  const eng::SpriteInfo* picture = sprites.Get(camera->bgFg);
  if (!picture) return;
  // Its bottom on the view's bottom, pushed down below the fighters' feet.
  const eng::View& view = eng::SceneView();
  // For a view at y 0 and 720 high, a picture 200 high and a push of 30, this gives 550. It is
  // stored on the camera, where the ship branch only reads it.
  camera->fgOffset = view.y + view.h - picture->height + camera->fgPush;
  eng::DrawSprite(camera->bgFg, 0, -20, camera->fgOffset);
}
