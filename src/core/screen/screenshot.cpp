/*
 * Saves the current picture under a free numbered name and passes it to Steam; a refused path or a
 * failed save ends the call without advancing the counter.
 */
#include "core/screen/screenshot.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/startup/services.h"
#include "engine/game_api.h"

void TakeSteamScreenshot() {
  eng::SteamBridge& bridge = SteamBridge();
  bridge.RunCallbacks();
  const eng::SaveFolder& folder = GameSaveFolder();
  // Builds the name afresh from the counter on each call, so the loop below tests a new name after
  // every step.
  auto name = [] { return "kelbrant_" + std::to_string(global.shotcounter) + ".png"; };
  while (folder.FileExists(name())) ++global.shotcounter;
  const std::optional<std::filesystem::path> path = folder.PathOf(name());
  if (!path) return;
  eng::Backend& backend = eng::TheWorld().backend();
  if (!backend.renderer().SaveScreenshot(path->string())) {
    Log("Screenshot: could not save " + name());
    return;
  }
  bridge.AddScreenshot(path->string(), backend.window().Width(), backend.window().Height());
  ++global.shotcounter;
}
