#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/game_api.h"

// The player's own content lives under "content\local\": a folder per background and a folder
// of outfits. At every start the folders are made where missing and the complete backgrounds
// are listed in the log; nothing loads them yet.
class UserContent : public eng::Instance {
 public:
  // The complete background folders in listing order; none when there is none.
  std::optional<std::vector<std::string>> backgrounds;

  void OnCreate() override;
  void OnDraw() override {}
};

// Creates "content\local\" and its backgrounds and outfits folders, each where missing.
void UCDirectoryCheck();
// The names of the complete background folders, in listing order; none when none is complete.
std::optional<std::vector<std::string>> UCGetBackgrounds();
// A background folder holds "cfg.ini", "back.png", "middle.png" and "front.png".
bool UCValidBackgroundDir(const std::string& name);
