#pragma once
// Fights driven from outside for the progress tests: the pig's kills and death are counted as
// combat counts them, without wolves.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "combat/pig/kills.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "engine/services/ini_file.h"
#include "flow/game_over.h"
#include "flow/game_state.h"
#include "frontend/game_over_menu.h"
#include "progress/fight_stats.h"
#include "progress/game_over_score.h"
#include "progress/stats_manager.h"
#include "support/game_sim.h"

namespace fight {

// A save folder that outlives one game, for a restart over the same files.
class SaveFolder {
 public:
  explicit SaveFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("kelbrant_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~SaveFolder() { std::filesystem::remove_all(path_); }
  std::string path() const { return path_.string(); }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Boots to the start scene (where Steam's statistics load) and enters a fight of the mode on
// the level.
inline Config& Enter(sim::GameSim& game, const std::string& mode, const std::string& level,
                     const BuildSettings& build = {}) {
  game.Step();
  game.Boot(build);
  // Past the first answer from Steam, where the Steam edition learns that Steam is ready.
  game.Step(32);
  eng::GotoScene(kRoomStart);
  game.Step(4);
  Config& config = *ConfigInstance();
  config.mode = mode;
  config.level = level;
  eng::GotoScene(kRoomGame);
  game.Step();
  return config;
}

// Leaves for the start scene and starts a new fight there on the level (the same one when none
// is named), as the menus do.
inline void NextFight(sim::GameSim& game, std::string level = "") {
  if (level.empty()) level = ConfigInstance()->level;
  eng::GotoScene(kRoomStart);
  game.Step(4);
  ConfigInstance()->level = level;
  eng::GotoScene(kRoomGame);
  game.Step();
}

// Kills as combat counts them: the fight's counts while the pig lives, the run stat always.
inline void Kill(int count = 1) {
  for (int i = 0; i < count; ++i) {
    AddKill();
    RunStatIncrease("stat_total_kills");
  }
}

inline void Die() { PlayerDies(*eng::First<Player>()); }

inline void Revive() { PlayerRevive(*eng::First<Player>()); }

inline double Total(const std::string& key) { return eng::First<StatsManager>()->total.at(key); }

// A number from a file of the save folder, as the next start would read it.
inline double FileNumber(const std::filesystem::path& path, const std::string& section, const std::string& key) {
  eng::IniFile ini;
  ini.Open(eng::SaveFolder(path.parent_path()), path.filename().string());
  return ini.ReadNumber(section, key, -1);
}

}  // namespace fight
