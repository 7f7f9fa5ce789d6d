#include "flow/spawn_control.h"

#include "core/ids.h"
#include "core/startup/config.h"

int SpawnLevelTickTimer(const std::string& level) {
  if (level == kLevelCity) return SpawnControl::kTimerCityTick;
  if (level == kLevelPirateShip) return SpawnControl::kTimerShipTick;
  return SpawnControl::kTimerForestTick;
}

void SpawnStartLevelTick(int frames) {
  const Config* config = ConfigInstance();
  const int tick = SpawnLevelTickTimer(config ? config->level : kLevelForest);
  eng::ForEach<SpawnControl>([&](SpawnControl& director) { director.timer[tick] = frames; });
}
