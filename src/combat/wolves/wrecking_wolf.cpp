#include "combat/wolves/wrecking_wolf.h"

#include "core/helpers/sprite_lookup.h"

void EnemyWreckingWolf::OnCreate() {
  EnemyWolf::OnCreate();
  ID = "wreckingBall";
  canDrop = false;
  SetSprite(SpriteIfAny("wolf_wrecking_rider"));
  frameSpeed = 0;
}

void EnemyWreckingWolf::OnFrame() {
  if (!hookedToVehicle) EnemyWolf::OnFrame();
}

void EnemyWreckingWolf::OnDraw() {
  if (!hookedToVehicle) EnemyWolf::OnDraw();
}
