// Kelbrant: starts the game in its splash scene and runs the loop.
#include "core/startup/launch.h"
#include "engine/loop.h"

int main() {
  GameLaunch launch;
  if (!launch.Ok()) return 1;
  eng::LoopRunner(launch.world()).Run();
  return 0;
}
