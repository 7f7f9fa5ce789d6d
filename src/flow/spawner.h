#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// The scripted spawn queue of the hundred-wolves and time-attack runs.
class Spawner : public eng::Instance {
 public:
  int count = 0;
  int enemySpawnCount = 0;
  void OnDraw() override {}
};
