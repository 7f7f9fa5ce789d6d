#pragma once
#include "core/build_settings.h"
#include "core/strings/translation_sync.h"
#include "engine/bridges/offline_steam.h"
#include "engine/bridges/portal_bridge.h"
#include "engine/services/save_folder.h"

// What the game is given from outside the world: the build's settings and the bridges. main
// (or a test) fills it before the first scene; the defaults are the compiled settings and an
// absent Steam and portal.
struct GameServices {
  BuildSettings build = CompiledBuildSettings();
  eng::SteamBridge* steam = &offlineSteam;
  eng::PortalBridge* portal = nullptr;
  int webDeviceClass = 0;  // the web page's device class; 2 and 3 are phone and tablet pages
  int targetFps = 60;      // the frame rate the loop should run at (developer slow motion)
  bool legacyAudio = false;  // the platform mixes at fixed volumes, without gains per play
  TranslationSyncSettings translationSync = TranslationSyncBuildSettings();

  eng::OfflineSteam offlineSteam;
};

GameServices& Services();
// Back to the defaults (each new test world starts from them).
void ResetServices();

// The save folder of the current world (the platform's folder when the world names none).
eng::SaveFolder GameSaveFolder();
