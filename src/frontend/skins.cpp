#include "frontend/skins.h"

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"

void SkinsInit() {
  global.skins.clear();
  SkinRecord free;
  free.id = "default";
  free.name = "default";
  free.access = "free";
  global.skins.push_back(free);
}

void SkinUnload(Player& pig) { pig.skin = "default"; }

bool SkinIsUnlocked(const std::string& id) {
  eng::IniFile ini;
  const bool unlocked = SettingsFileOpen(ini) && ReadFlag(ini, "settings", "skin-" + id, false);
  ini.Close();
  return unlocked;
}
