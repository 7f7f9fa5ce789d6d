/*
 * Prepares the player's content folders and finds the usable backgrounds in them.
 * UserContent::OnCreate makes the missing folders first, then UCGetBackgrounds passes each listed
 * folder through UCValidBackgroundDir and keeps the names that pass, which are logged.
 */
#include "frontend/user_content.h"

#include <algorithm>

#include "core/debug/debug_log.h"
#include "core/startup/services.h"

namespace {
constexpr char kBackgrounds[] = "content\\local\\backgrounds\\";
}  // namespace

void UCDirectoryCheck() {
  const eng::SaveFolder& folder = GameSaveFolder();
  // The parent folder comes first, so that it is there when its subfolders are made.
  for (const char* name : {"content\\local\\", kBackgrounds, "content\\local\\outfits\\"}) {
    if (!folder.FolderExists(name)) folder.CreateFolder(name);
  }
}

bool UCValidBackgroundDir(const eng::FolderListing& folder) {
  // The folder itself and its parent are no backgrounds, whatever a listing holds.
  if (folder.name.empty() || folder.name == "." || folder.name == "..") return false;
  Log("DIR: " + folder.name + " EXISTS");
  for (const char* file : {"cfg.ini", "back.png", "middle.png", "front.png"}) {
    // Names must match exactly, and a subfolder called "back.png" does not count as the file.
    const bool held = std::any_of(folder.entries.begin(), folder.entries.end(),
                                  [file](const eng::FolderEntry& e) { return !e.isFolder && e.name == file; });
    if (!held) return false;
  }
  // Nothing reads cfg.ini yet: being there is all a complete folder needs of it.
  return true;
}

std::optional<std::vector<std::string>> UCGetBackgrounds() {
  std::vector<std::string> names;
  for (const eng::FolderListing& folder : GameSaveFolder().ListFolders(kBackgrounds)) {
    if (UCValidBackgroundDir(folder)) names.push_back(folder.name);
  }
  // An empty list becomes nullopt, so a caller that gets a list can rely on at least one name.
  if (names.empty()) return std::nullopt;
  return names;
}

void UserContent::OnCreate() {
  persistent = true;
  UCDirectoryCheck();
  backgrounds = UCGetBackgrounds();
  for (const std::string& name : backgrounds.value_or(std::vector<std::string>{})) Log("BACKGROUND READY: " + name);
}
