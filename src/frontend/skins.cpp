#include "frontend/skins.h"

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"

namespace {
const SkinRecord* FindSkin(const std::string& id) {
  for (const SkinRecord& skin : global.skins)
    if (skin.id == id) return &skin;
  return nullptr;
}
}  // namespace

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

bool SkinIsLocked(const std::string& id) {
  const SkinRecord* skin = FindSkin(id);
  return skin && skin->locked && !SkinIsUnlocked(id);
}

void SkinSet(Player& pig, const std::string& id) {
  const SkinRecord* skin = FindSkin(id);
  if (!skin || (pig.skinLoaded && pig.skin == id)) return;
  pig.skin = id;
  pig.skinLoaded = true;
  pig.skinBuiltIn = true;
  pig.skinPreview = SkinIsLocked(id);
}
