#include "frontend/skins.h"

#include "combat/pig/player.h"
#include "core/globals.h"

void SkinsInit() {
  global.skins.clear();
  SkinRecord free;
  free.id = "default";
  free.name = "default";
  free.access = "free";
  global.skins.push_back(free);
}

void SkinUnload(Player& pig) { pig.skin = "default"; }
