/*
 * Holds the one set of services the game shares and picks the save folder for the current world.
 */
#include "core/services.h"

#include "engine/world.h"

namespace {
GameServices g_services;
}

GameServices& Services() { return g_services; }

void ResetServices() {
  g_services.build = CompiledBuildSettings();
  // The pointer leads to a member of this same object, so a copied GameServices would still point
  // into the original.
  g_services.steam = &g_services.offlineSteam;
  g_services.portal = nullptr;
  g_services.webDeviceClass = 0;
  g_services.targetFps = 60;
  g_services.legacyAudio = false;
  g_services.translationSync = TranslationSyncBuildSettings();
}

eng::SaveFolder GameSaveFolder() {
  const eng::World* world = eng::CurrentWorld();
  if (world && !world->options().saveFolder.empty()) return eng::SaveFolder(world->options().saveFolder);
  return eng::SaveFolder(eng::SaveFolder::DefaultRoot());
}
