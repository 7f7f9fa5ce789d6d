/*
 * Reads or flips the family-safe setting on the configuration record and keeps the blood kind in
 * step with it; without a record it answers false.
 */
#include "core/settings_file.h"

#include "core/config.h"
#include "core/globals.h"

void IniReadData() {}

void IniSaveData() {}

bool FamilySafe(std::optional<bool> toggle) {
  Config* config = ConfigInstance();
  if (!config) return false;
  if (toggle) {
    config->familySafe = !config->familySafe;
    IniSaveData();
    config->bloodParticles = config->familySafe ? global.bloodStars : global.blood;
  }
  return config->familySafe;
}
