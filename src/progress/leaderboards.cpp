/*
 * Settles which board name is used and opens its panel. A name comes from the mode and level
 * through the global map and, on a history page, goes through that page's table to an older one.
 * ShowLeaderboard keeps the current name in the configuration and leaves the download to
 * LoadLeaderboard. MapLeaderboards and SetupLeaderboardHistory have to fill their tables first;
 * with an empty history table the name comes back unchanged.
 */
#include "progress/leaderboards.h"

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "progress/leaderboard_download.h"
#include "progress/score_display.h"
#include "progress/score_menus.h"
#include "progress/stats_manager.h"

namespace {
// Sits in the same map as the board names, so no board may have this name.
constexpr char kPageTitle[] = "title";
}  // namespace

void MapLeaderboards() {
  // Forest and city share one hundred-wolves board; the pirate ship has none, so that pair finds
  // nothing.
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
  // Looked up with find, not [], so an unknown level adds no empty entry.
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

void SetupLeaderboardHistory(StatsManager& stats) {
  // The second page has no older one-hit-point city board of its own: it follows the forest one.
  stats.log = {
      {{kPageTitle, "2016.09.01"},
       {"lead_forest_201901", "lead_top_fights"},
       {"lead_city_201901", "lead_top_fights_city"},
       {"lead_1hp_forest_201901", "lead_1hp"},
       {"lead_1hp_city_201901", "lead_1hp_city"}},
      {{kPageTitle, "2019.01.10"},
       {"lead_forest_201901", "lead_top_forest_201609"},
       {"lead_city_201901", "lead_top_city_201609"},
       {"lead_1hp_forest_201901", "lead_1h_forest_201609"},
       {"lead_1hp_city_201901", "lead_1h_city_201609"}},
  };
  stats.logPages = static_cast<int>(stats.log.size());
}

std::string LeaderboardHistoryBoard(StatsManager& stats, const std::string& board) {
  const bool onPage = stats.history && stats.logPage >= 0 && stats.logPage < static_cast<int>(stats.log.size());
  if (!onPage) {
    stats.title.clear();
    return board;
  }
  const auto& page = stats.log[static_cast<std::size_t>(stats.logPage)];
  const auto title = page.find(kPageTitle);
  stats.title = title == page.end() ? "" : title->second;
  const auto older = page.find(board);
  // On the first page lead_1hp_city_201901 becomes lead_1hp_city; a pirate board is on neither
  // page and stays as it is.
  return older == page.end() ? board : older->second;
}

bool ShowLeaderboard(const std::string& board) {
  if (board.empty()) return false;
  Log("ShowLeaderboard: " + board);
  ScorePanelsClose();
  Config* config = ConfigInstance();
  // The old panels are already closed here, and the result is true although no panel opens.
  if (!config || config->mode == kModeWolfball) return true;
  // leadTable keeps the current name, while LoadLeaderboard may give the panel an older one.
  config->leadTable = board;
  eng::Create<ScoreDisplay>(0, 0).leaderboard = board;
  UpdateBestFightTitle();
  LoadLeaderboard(config->leadTable, config->leadFilter);
  return true;
}

void ShowBestLeaderboard() { ShowLeaderboard(LeaderboardCurrent()); }

ScoreDisplay* LeaderboardGetDisplay(const std::string& board) {
  ScoreDisplay* found = nullptr;
  eng::ForEach<ScoreDisplay>([&](ScoreDisplay& panel) {
    // ForEach runs on after a match, so the first one is held.
    if (!found && panel.leaderboard == board) found = &panel;
  });
  return found;
}
