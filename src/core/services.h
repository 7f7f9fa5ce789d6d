#pragma once
#include "core/build_settings.h"
#include "engine/bridges/portal_bridge.h"
#include "engine/bridges/steam_bridge.h"
#include "engine/services/save_folder.h"

// What the game is told from outside before the first scene: the build's settings (the
// compiled ones unless a test chooses another edition) and, on web builds, the page's class.
struct GameServices {
  BuildSettings build = CompiledBuildSettings();
  int webDeviceClass = 0;  // 2 and 3 are phone and tablet pages
};

GameServices& Services();
// Back to the defaults (each new test world starts from them).
void ResetServices();

// The current world's outside services.
eng::SaveFolder& GameSaveFolder();
eng::SteamBridge& SteamBridge();
eng::PortalBridge& PortalBridge();
