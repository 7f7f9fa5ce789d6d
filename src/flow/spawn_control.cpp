#include "flow/spawn_control.h"

#include "core/startup/config.h"

int SpawnLevelTickTimer(const std::string& level) {
  if (level == "levelCity") return SpawnControl::kTimerCityTick;
  if (level == "levelPirateShip") return SpawnControl::kTimerShipTick;
  return SpawnControl::kTimerForestTick;
}

void SpawnStartLevelTick(int frames) {
  const Config* config = ConfigInstance();
  const int tick = SpawnLevelTickTimer(config ? config->level : "levelForest");
  eng::ForEach<SpawnControl>([&](SpawnControl& director) { director.timer[tick] = frames; });
}
