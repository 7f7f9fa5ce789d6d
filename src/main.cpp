// Kelbrant: starts the game in its splash scene and runs the loop.
#include <string>
#include <string_view>

#include "core/startup/launch.h"
#include "engine/loop.h"
#include "engine/sdl/sdl_system.h"
#include "engine/services/crash_watcher.h"

int main() {
  // First of all, while this process has no thread to copy: the watcher is a fork of it.
  eng::StartCrashWatcher([](std::string_view message) { eng::ShowMessageOnItsOwn("Kelbrant", std::string(message)); });
  GameLaunch launch;
  if (!launch.Ok()) return 1;
  eng::LoopRunner(launch.world()).Run();
  return 0;
}
