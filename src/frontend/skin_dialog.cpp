#include "frontend/skin_dialog.h"

#include <filesystem>

#include "combat/pig/player.h"
#include "core/helpers/helpers_text.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "frontend/messages.h"
#include "frontend/skins.h"

namespace {
constexpr char kTempFolder[] = "tmp\\";

// A copy of folder + file loaded as a strip; kNoSprite when the copy or the load fails.
eng::SpriteId CopyAndLoad(const std::string& folder, const std::string& file, int frames) {
  const std::optional<std::string> copy = SkinFileCopy(folder, file);
  return copy ? SkinSpriteOrNone(*copy, frames) : eng::kNoSprite;
}

std::string Loaded(eng::SpriteId sheet) { return BoolWord(sheet != eng::kNoSprite ? 1 : 0); }
}  // namespace

std::optional<std::string> SkinFileCopy(const std::string& folder, const std::string& file) {
  const eng::SaveFolder& files = GameSaveFolder();
  const std::string name = kTempFolder + file;
  // The copies go to a folder nothing else creates.
  if (!files.CreateFolder(kTempFolder) || !files.ImportFile(std::filesystem::path(folder) / file, name))
    return std::nullopt;
  const std::optional<std::filesystem::path> path = files.PathOf(name);
  if (!path) return std::nullopt;
  return path->string();
}

void SkinShowDialog() {
  Config* config = ConfigInstance();
  if (!config) return;
  const std::optional<std::string> chosen =
      eng::TheWorld().backend().system().OpenFileDialog("Choose any skin file", "Sprites|*.*", config->lastSkinDir);
  if (!chosen || chosen->empty()) return;
  // Only the folder matters: any file in it may be picked.
  const std::string folder = std::filesystem::path(*chosen).parent_path().string() + "/";
  config->lastSkinDir = folder;
  eng::ForEach<Player>([&](Player& pig) {
    // The pig owns what it wore from files before; the new strips replace them.
    SkinFreeFileSheets(pig);
    pig.skinMain = CopyAndLoad(folder, "base.png", 35);
    pig.skinIdleStand = CopyAndLoad(folder, "idle.png", 4);
    pig.skinIdleDuck = CopyAndLoad(folder, "duck.png", 4);
    pig.skinDead = CopyAndLoad(folder, "dead.png", 2);
    ShowMessage("LOADED SKIN FILES:#BASE: " + Loaded(pig.skinMain) + "#IDLE: " + Loaded(pig.skinIdleStand) +
                "#DUCK: " + Loaded(pig.skinIdleDuck) + "#DEAD: " + Loaded(pig.skinDead));
  });
  config->skins[0] = "temp";
  IniSaveData();
}
