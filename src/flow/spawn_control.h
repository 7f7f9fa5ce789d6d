#pragma once
// Holds only what the pig needs so far: the level ticks' timers and their start.
#include <string>

#include "engine/game_api.h"

// The wave director of a fight.
class SpawnControl : public eng::Instance {
 public:
  static constexpr int kTimerTutorialStep = 1;  // the tutorial's next set
  static constexpr int kTimerForestTick = 2, kTimerCityTick = 3, kTimerShipTick = 4;
  void OnDraw() override {}
};

// The timer of the level's tick; the forest's for any level that has none of its own.
int SpawnLevelTickTimer(const std::string& level);
// Starts the current level's tick in `frames` frames.
void SpawnStartLevelTick(int frames);
