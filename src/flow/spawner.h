#pragma once
// Holds only what the enemy factory needs so far: the edge of its last spawn and the count.
#include <string>

#include "engine/game_api.h"

// The scripted spawn queue of the hundred-wolves and time-attack runs. While it is in charge
// the factory neither spreads spawns nor adds extras.
class Spawner : public eng::Instance {
 public:
  int count = 0;
  int enemySpawnCount = 0;
  std::string lastSpawnPos = "left";
  double lastSide = -164;
  int spawned = 0;
  void OnCreate() override;
  void OnDraw() override {}
};
