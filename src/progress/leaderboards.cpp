#include "progress/leaderboards.h"

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"

void MapLeaderboards() {
  global.leaderboards = {
      {kLevelForest,
       {{kModeClassic, "lead_forest_201901"},
        {kModeOneHp, "lead_1hp_forest_201901"},
        {kModeHundredWolves, "lead_pigvs100_201902"}}},
      {kLevelCity,
       {{kModeClassic, "lead_city_201901"},
        {kModeOneHp, "lead_1hp_city_201901"},
        {kModeHundredWolves, "lead_pigvs100_201902"}}},
      {kLevelPirateShip, {{kModeClassic, "lead_pirate_201911"}, {kModeOneHp, "lead_1hp_pirate_201911"}}},
  };
}

std::optional<std::string> LeaderboardForSettings(const std::string& mode, const std::string& level) {
  const auto boards = global.leaderboards.find(level);
  if (boards == global.leaderboards.end()) return std::nullopt;
  const auto board = boards->second.find(mode);
  if (board == boards->second.end()) return std::nullopt;
  return board->second;
}

std::string LeaderboardCurrent() {
  const Config* config = ConfigInstance();
  if (!config) return "";
  return LeaderboardForSettings(config->mode, config->level).value_or("");
}

void ScoreUpload(const std::string& board, double score) {
  Log("ScoreUpload: " + board + " " + LogValueText(score) + " (not sent)");
}

void ShowLeaderboard(const std::string& board) { Log("ShowLeaderboard: " + board); }

void LoadLeaderboard(const std::string& board, const std::string& filter) {
  Log("LoadLeaderboard: " + board + " " + filter);
}

void ShowBestLeaderboard() { Log("ShowBestLeaderboard"); }

void UpdateBestFightTitle() { Log("UpdateBestFightTitle"); }

bool ToggleMainStats() {
  Log("ToggleMainStats");
  return false;
}
