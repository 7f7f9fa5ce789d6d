#include "frontend/user_content.h"

#include "core/debug/debug_log.h"
#include "core/startup/services.h"
#include "engine/services/ini_file.h"

namespace {
constexpr char kBackgrounds[] = "content\\local\\backgrounds\\";
}  // namespace

void UCDirectoryCheck() {
  const eng::SaveFolder& folder = GameSaveFolder();
  for (const char* name : {"content\\local\\", kBackgrounds, "content\\local\\outfits\\"}) {
    if (!folder.FolderExists(name)) folder.CreateFolder(name);
  }
}

bool UCValidBackgroundDir(const std::string& name) {
  // The folder itself and its parent are no backgrounds, whatever a listing holds.
  if (name.empty() || name == "." || name == "..") return false;
  const eng::SaveFolder& folder = GameSaveFolder();
  const std::string path = std::string(kBackgrounds) + "/" + name;
  if (!folder.FolderExists(path)) return false;
  Log("DIR: " + name + " EXISTS");
  for (const char* file : {"/cfg.ini", "/back.png", "/middle.png", "/front.png"}) {
    if (!folder.FileExists(path + file)) return false;
  }
  eng::IniFile cfg;
  cfg.Open(folder, path + "/cfg.ini");
  cfg.Close();
  return true;
}

std::optional<std::vector<std::string>> UCGetBackgrounds() {
  std::vector<std::string> names;
  for (const eng::FolderEntry& entry : GameSaveFolder().List(kBackgrounds)) {
    if (UCValidBackgroundDir(entry.name)) names.push_back(entry.name);
  }
  if (names.empty()) return std::nullopt;
  return names;
}

void UserContent::OnCreate() {
  persistent = true;
  UCDirectoryCheck();
  backgrounds = UCGetBackgrounds();
  for (const std::string& name : backgrounds.value_or(std::vector<std::string>{})) Log("BACKGROUND READY: " + name);
}
