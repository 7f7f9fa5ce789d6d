#include "progress/stats_merge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "flow/game_state.h"
#include "flow/levels.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"
#include "progress/leaderboards.h"
#include "progress/stats_file.h"
#include "progress/stats_manager.h"

namespace {
// A rounded run amount at or above this is taken for a damaged value and left out.
constexpr double kAmountLimit = 99999;
constexpr char kTimeBoard[] = "lead_pigvs100_201902";

// What one merge brings: the fight's new amounts per summed key, its best combo and its score.
struct FightResult {
  StatMap amounts;
  double combo = 0;
  bool died = false;
  std::string mode, level;
  // The kill count of a fight the pig died in, or the time of a finished timed run; 0 for none.
  double killBest = 0, timeBest = 0;
};

// The fight's rounded values since this scene's last merge; they count as merged from now on.
StatMap NewAmounts(StatsManager& stats, StatMap run, const std::string& level) {
  run[LevelStatKey(level, "kills")] = global.kills;
  StatMap amounts;
  for (const auto& [key, total] : stats.total) {
    const auto value = run.find(key);
    if (key == kTopComboStat || value == run.end()) continue;
    const double now = std::round(value->second), before = stats.sceneMerged[key];
    stats.sceneMerged[key] = std::max(before, now);
    const double amount = now - before;
    if (amount > 0 && amount < kAmountLimit) amounts[key] = amount;
  }
  return amounts;
}

FightResult ResultOf(StatsManager& stats, FightStats& fight, const Config& config, bool died) {
  // A combo still running belongs to the fight being merged.
  FightStatsEndCombo(fight);
  FightResult result;
  result.amounts = NewAmounts(stats, fight.run, config.level);
  result.combo = std::round(fight.comboBest);
  result.died = died;
  result.mode = config.mode, result.level = config.level;
  if (died && !config.saveTimeScore) result.killBest = global.kills;
  // Only a finished run has a time; a run left from the pause menu has none.
  if (!died && config.mode == kModeHundredWolves && GameStateIs(kStateOver)) {
    result.timeBest = static_cast<double>(TimerGetTime());
  }
  return result;
}

std::optional<double> SteamValue(const std::string& name) {
  const std::optional<double> value = SteamBridge().GetStat(name);
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

void RaiseSteamBest(const std::string& name, double score, const std::string& key) {
  const std::optional<double> old = SteamValue(name);
  if (!old || !BestScoreBeats(name, score, *old)) return;
  SteamBridge().SetStat(name, score);
  BestScoreSet(key, score);
}

// Steam ready: every total grows from the higher of its own and Steam's value, and Steam gets
// the new values, committed once.
void SteamMerge(StatsManager& stats, const FightResult& fight) {
  Log("SaveSteamStats");
  for (const auto& [key, amount] : fight.amounts) {
    const std::optional<double> steam = SteamValue(key);
    double& total = stats.total[key];
    total = std::max(total, steam.value_or(0)) + amount;
    if (!steam) continue;
    SteamBridge().SetStat(key, total);
    Log("Publish: " + key + ": " + LogValueText(total));
  }
  const double combo = std::max({stats.total[kTopComboStat], SteamValue(kTopComboStat).value_or(0), fight.combo});
  stats.total[kTopComboStat] = combo;
  SteamBridge().SetStat(kTopComboStat, combo);
  if (fight.killBest > 0) RaiseSteamBest(SteamBestStatKey(fight.level, fight.mode), fight.killBest, BestScoreKey());
  if (fight.timeBest > 0) RaiseSteamBest(kSteamBestTimeStat, fight.timeBest, BestScoreKey());
  SteamBridge().StoreStats();
  if (fight.amounts.count("stat_total_kills")) {
    stats.scoreSent = true;
    ScoreUpload("lead_total_kills", stats.total["stat_total_kills"]);
  }
  if (fight.died && fight.combo > 4) ScoreUpload("lead_combo", fight.combo);
  const std::string board = LeaderboardCurrent();
  if (fight.died && global.kills > 9 && fight.mode != kModeHundredWolves && board != kTimeBoard)
    ScoreUpload(board, global.kills);
  if (fight.timeBest > 0) ScoreUpload(kTimeBoard, fight.timeBest);
}

// The Steam edition without its statistics: Steam is owed the amounts and the bests.
void OweSteam(StatsManager& stats, const FightResult& fight) {
  for (const auto& [key, amount] : fight.amounts) stats.steamPending[key] += amount;
  double& combo = stats.steamPending[kTopComboStat];
  combo = std::max(combo, fight.combo);
  const auto owe = [&](const std::string& name, double score) {
    const auto old = stats.steamPending.find(name);
    if (score > 0 && (old == stats.steamPending.end() || BestScoreBeats(name, score, old->second)))
      stats.steamPending[name] = score;
  };
  owe(SteamBestStatKey(fight.level, fight.mode), fight.killBest);
  owe(kSteamBestTimeStat, fight.timeBest);
}

void GrantKillAchievements(const FightResult& fight) {
  const double kills = global.kills;
  const bool city = fight.level == kLevelCity, oneHp = fight.mode == kModeOneHp;
  const struct {
    bool passed;
    const char* id;
  } grants[] = {{kills >= 50, "a_fight_50"},
                {kills >= 100, "a_fight_100"},
                {kills >= 150, "a_fight_150"},
                {kills >= 200, "a_fight_200"},
                {city && kills >= 50, "a_city_kills_50"},
                {city && kills >= 100, "a_city_kills_100"},
                {oneHp && kills >= 25, "a_1hp_25"},
                {oneHp && kills >= 50, "a_1hp_50"}};
  for (const auto& grant : grants)
    if (grant.passed) Achieve(grant.id);
}

bool LocalMerge(StatsManager& stats, const FightResult& fight, bool totalsDone) {
  for (const auto& [key, amount] : fight.amounts) {
    if (!totalsDone) stats.total[key] += amount;
    Log("write: " + key + ": " + LogValueText(stats.total[key]));
  }
  double& combo = stats.total[kTopComboStat];
  combo = std::max(combo, fight.combo);
  AchievementsCheck(true);
  if (fight.died) GrantKillAchievements(fight);
  if (fight.killBest > BestScore()) BestScoreSet(BestScoreKey(), fight.killBest);
  const bool saved = StatsFileWrite(stats);
  stats.saveOwed = !saved;
  return saved;
}
}  // namespace

bool SaveSteamStats(bool died) {
  StatsManager* stats = eng::First<StatsManager>();
  FightStats* fight = eng::First<FightStats>();
  const Config* config = ConfigInstance();
  if (!stats || !fight || !config) {
    Log("SaveSteamStats: no fight to merge");
    global.totalKills += global.killsSession;
    global.killsSession = 0;
    return false;
  }
  stats->statsSaved = true;
  const FightResult result = ResultOf(*stats, *fight, *config, died);
  // The lifetime kill count grows with the merged kill total, whichever way the fight ends, so
  // the two stay one number; the session's kills are banked.
  const auto kills = result.amounts.find("stat_total_kills");
  if (kills != result.amounts.end()) global.totalKills += kills->second;
  global.killsSession = 0;
  const bool steamEdition = !NonSteam();
  const bool steamMerged = steamEdition && Steam() && stats->statsLoaded;
  if (steamMerged) {
    SteamMerge(*stats, result);
  } else if (steamEdition) {
    OweSteam(*stats, result);
  }
  return LocalMerge(*stats, result, steamMerged);
}
