#include "flow/spawner.h"

#include "core/startup/config.h"

void Spawner::OnCreate() {
  if (Config* config = ConfigInstance()) {
    config->spreadSpaws = false;
    config->newSpawner = true;
  }
}
