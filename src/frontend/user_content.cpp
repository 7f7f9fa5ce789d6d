#include "frontend/user_content.h"

#include "core/startup/services.h"

void UserContent::OnCreate() {
  persistent = true;
  const eng::SaveFolder& folder = GameSaveFolder();
  for (const char* name : {"content\\local\\", "content\\local\\backgrounds\\", "content\\local\\outfits\\"}) {
    if (!folder.FolderExists(name)) folder.CreateFolder(name);
  }
}
