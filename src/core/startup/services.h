#pragma once
#include <cstdint>

#include "core/startup/build_settings.h"
#include "core/translation_sync/translation_sync.h"
#include "engine/bridges/portal_bridge.h"
#include "engine/bridges/steam_bridge.h"
#include "engine/services/save_folder.h"

// What the game is told from outside before the first scene: the build's settings (the
// compiled ones unless a test chooses another edition) and, on web builds, the page's class.
struct GameServices {
  BuildSettings build = CompiledBuildSettings();
  int webDeviceClass = 0;
  std::uint16_t rawServerPort = 9000;  // the raw-socket server's port, on both sides    // 2 and 3 are phone and tablet pages
  bool legacyAudio = false;  // the platform mixes at fixed volumes, without gains per play
  // Where a developer build's translation sync fetches and writes.
  TranslationSyncSettings translationSync = TranslationSyncBuildSettings();
};

GameServices& Services();
// Back to the defaults (each new test world starts from them).
void ResetServices();

// The current world's outside services.
eng::SaveFolder& GameSaveFolder();
eng::SteamBridge& SteamBridge();
eng::PortalBridge& PortalBridge();
// On the steam release: when the save folder holds the stand-in's config, Steam becomes the
// local stand-in that talks to its broker. Nothing changes without that file.
void InstallSteamStandIn();
