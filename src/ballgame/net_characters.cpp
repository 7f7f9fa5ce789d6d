/*
 * Spawns, moves and replaces the bodies that stand for remote players; a replacement destroys the
 * body it is given, so the caller must keep the returned one in its place.
 */
#include "ballgame/net_characters.h"

#include "combat/pig/player_rig.h"
#include "engine/game_api.h"

PlayerRig& NetworkCharMake(const std::string& kind, double x, double y) {
  PlayerRig& rig = eng::Create<PlayerRig>(x, y);
  rig.kindId = kind;
  rig.controllable = false;
  return rig;
}

void NetworkCharPlace(PlayerRig& rig, int x, int y, int dir, int hSpeed, int vSpeed) {
  rig.x = x;
  rig.y = y;
  rig.dir = dir < 0 ? -1 : 1;
  rig.hSpeed = hSpeed;
  rig.vSpeed = vSpeed;
}

PlayerRig& NetworkCharRedress(PlayerRig& rig, const std::string& kind) {
  PlayerRig& fresh = NetworkCharMake(kind, rig.x, rig.y);
  fresh.dir = rig.dir;
  fresh.hSpeed = rig.hSpeed;
  fresh.vSpeed = rig.vSpeed;
  rig.Destroy();
  return fresh;
}
