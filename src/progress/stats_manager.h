#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/state_hash.h"
#include "engine/game_api.h"
#include "progress/stat_map.h"

// A leaderboard download on its way: the board asked for and the filter word.
struct LeaderboardRequestEntry {
  std::string table, filter;
};

// The lifetime totals and best scores with their files and their Steam mirror; lives as long as
// the game runs.
class StatsManager : public eng::Instance, public HashedState {
 public:
  // Two frames after RoomStart starts: the Steam statistics, once Steam is ready.
  static constexpr int kTimerSteamLoad = 0;

  // The kill best as start-up found it.
  double bestKills = 0;
  StatMap total;
  std::map<std::string, double> bestScores;
  // What the Steam edition merged while its Steam statistics were not there: amounts for the
  // sums, the highest combo and the bests by their Steam statistic. Handed to Steam at its
  // next load, kept in stats.ini until then.
  StatMap steamPending;
  // What this scene's fight has merged so far: a second merge (after a revive) adds only the
  // difference.
  StatMap sceneMerged;
  bool statsLoaded = false;
  bool statsSaved = false;
  // A failed save of stats.ini is tried again at the next merge.
  bool saveOwed = false;
  double bestCurrent = 0;
  std::string bestCurrentStr = "--:--";
  std::map<std::string, double> achieves;
  std::map<std::string, std::string> translates;
  std::string title;
  // The leaderboard download's state.
  bool loading = false, firstLoad = true, hadToFallBack = false, scoreSent = false, history = false;
  std::map<int, LeaderboardRequestEntry> requests;
  // Only the newest request fills the panel: an older answer (a fallback overtaken by a click)
  // is dropped.
  int latestRequest = -1;
  // The history pages and the one in use.
  std::vector<std::map<std::string, std::string>> log;
  int logPages = 0;
  int logPage = 0;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnTimer(int index) override;
  void OnDrawScreen() override;
  void OnAsync(const eng::AsyncEvent& event) override;
  void OnDraw() override {}
  void HashState(StateHasher& h) const override;
};

// The lifetime total of a key; 0 without a statistics object, nothing for a key not kept.
std::optional<double> TotalStatValue(const std::string& key);

// Copies the Steam statistics into the totals, handing Steam first what was merged without it.
void LoadSteamStats(StatsManager& stats);
// Resets the statistics (on Steam with the achievements when asked): false, and nothing
// cleared, when Steam refuses.
bool ClearSteamStats(StatsManager& stats, bool withAchievements);
