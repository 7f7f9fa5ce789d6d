/*
 * Builds the keys under which best scores are stored, maps them to Steam statistics, and reads,
 * compares and clears the scores. A read asks Steam first when it is available, then the cache in
 * StatsManager, then the settings file, whose value goes into the cache. SaveBestScoreStat runs on
 * the result of a fight and puts a new best into the cache through BestScoreSet. Timed scores are
 * milliseconds where less is better, and 0 means none yet; other scores are counts where more is
 * better.
 */
#include "progress/best_scores.h"

#include <algorithm>
#include <cmath>

#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/debug/debug_log.h"
#include "core/startup/edition.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/run_timer.h"
#include "core/startup/services.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"
#include "progress/stats_manager.h"

namespace {
// Far beyond any real count or time; a stored value outside [0, this] is damaged.
constexpr double kMaxScore = 1e12;

// The configuration's choice, or the game's first one before the configuration exists.
std::string Chosen(const std::string Config::*field, const char* first) {
  const Config* config = ConfigInstance();
  return config ? config->*field : first;
}

bool SteamAnswers() { return Steam(); }
}  // namespace

std::string BestScoreKey() { return BestScoreKey(Chosen(&Config::level, kLevelForest)); }
std::string BestScoreKey(const std::string& level) { return BestScoreKey(level, Chosen(&Config::mode, kModeClassic)); }
std::string BestScoreKey(const std::string& level, const std::string& mode) {
  return BestScoreKey(level, mode, Chosen(&Config::difficulty, "easy"));
}
std::string BestScoreKey(const std::string& level, const std::string& mode, const std::string& difficulty) {
  // The timed mode has one best per difficulty whatever the level, so the level argument is
  // ignored here. In other modes the difficulty is ignored instead: level "a" and mode "b" give
  // "best_a_b".
  if (mode == kModeHundredWolves) return "best_" + mode + "_" + difficulty;
  return "best_" + level + "_" + mode;
}

std::string SteamBestStatKey() {
  return SteamBestStatKey(Chosen(&Config::level, kLevelForest), Chosen(&Config::mode, kModeClassic));
}

std::string SteamBestStatKey(const std::string& level, const std::string& mode) {
  if (mode == kModeHundredWolves) return kSteamBestTimeStat;
  if (mode != kModeClassic && mode != kModeOneHp) return "NONE";
  // The suffix goes before the number: the city level in one-HP mode gives
  // "stat_kills_city_1hp_201609".
  const std::string suffix = mode == kModeOneHp ? "_1hp" : "";
  if (level == kLevelCity) return "stat_kills_city" + suffix + "_201609";
  if (level == kLevelPirateShip) return "stat_top_pirates" + suffix + "_201911";
  // Any level other than the two above ends up here, not just the forest.
  return "stat_kills_forest" + suffix + "_201609";
}

std::string SteamBestStatKeyOf(const std::string& bestKey) {
  // Timed keys are recognised first because they end in a difficulty, which the split below would
  // take for a mode.
  const std::string timedPrefix = std::string("best_") + kModeHundredWolves + "_";
  if (bestKey.rfind(timedPrefix, 0) == 0) return kSteamBestTimeStat;
  // Splitting at the last underscore lets a level id contain underscores, but a mode id must not.
  // "best_a_b_c" has its last one at position 8, giving level "a_b" and mode "c". "best_x" has it
  // at 4, before any level could end, and gives "NONE".
  const std::size_t modeAt = bestKey.rfind('_');
  if (bestKey.rfind("best_", 0) != 0 || modeAt == std::string::npos || modeAt < 5) return "NONE";
  return SteamBestStatKey(bestKey.substr(5, modeAt - 5), bestKey.substr(modeAt + 1));
}

const std::vector<std::string>& SteamBestStatNames() {
  // Must stay in step with the names SteamBestStatKey can return, apart from "NONE".
  static const std::vector<std::string> names = {
      "stat_kills_forest_201609", "stat_kills_forest_1hp_201609", "stat_kills_city_201609",
      "stat_kills_city_1hp_201609", "stat_top_pirates_201911",    "stat_top_pirates_1hp_201911",
      kSteamBestTimeStat};
  return names;
}

bool BestScoreBeats(const std::string& steamStat, double score, double old) {
  // A time of 80000 beats 90000 and also beats 0, but a time of 0 beats nothing. An equal score is
  // no improvement in either kind.
  if (steamStat == kSteamBestTimeStat) return score > 0 && (old <= 0 || score < old);
  return score > old;
}

double BestScore() { return BestScore(BestScoreKey()); }

double BestScore(const std::string& key) {
  if (SteamAnswers()) {
    const std::optional<double> value = SteamBridge().GetStat(SteamBestStatKeyOf(key));
    // A missing or non-finite statistic reads as 0. The finite test comes first because clamp
    // would let a NaN through. The cache is neither read nor filled on this path.
    return value && std::isfinite(*value) ? std::clamp(*value, 0.0, kMaxScore) : 0;
  }
  if (const StatsManager* stats = eng::First<StatsManager>()) {
    const auto it = stats->bestScores.find(key);
    if (it != stats->bestScores.end()) return it->second;
  }
  return BestScoreFromIni(key);
}

void BestScoreSet(const std::string& key, double score) {
  // Without a StatsManager the score is dropped silently, and later reads go back to the settings
  // file.
  if (StatsManager* stats = eng::First<StatsManager>()) stats->bestScores[key] = score;
}

double BestScoreFromIni(const std::string& key) {
  eng::IniFile ini;
  double score = 0;
  // A negative time would block every later best, so the stored value is bounded.
  if (SettingsFileOpen(ini)) score = ReadBounded(ini, "stats", key, 0, 0, kMaxScore);
  ini.Close();
  BestScoreSet(key, score);
  return score;
}

std::string BestScoreString(double score, const std::string& mode) {
  if (mode == kModeHundredWolves) return TimeFormatMs(static_cast<std::int64_t>(std::llround(score)));
  return LogValueText(score);
}

void SaveBestScoreStat() {
  const Config* config = ConfigInstance();
  const Player* pig = eng::First<Player>();
  // A timed run counts only if the pig exists and is alive at the end. The return also covers a
  // time that is no better, so a timed run never reaches the kill comparison.
  if (config && config->saveTimeScore) {
    const double time = static_cast<double>(TimerGetTime());
    const bool alive = pig && !pig->dead;
    if (alive && BestScoreBeats(kSteamBestTimeStat, time, BestScore())) BestScoreSet(BestScoreKey(), time);
    return;
  }
  if (global.kills > BestScore()) {
    // The global best is the highest of every level and mode, so a lower level's best never lowers it.
    global.best = std::max(global.best, global.kills);
    BestScoreSet(BestScoreKey(), global.kills);
  }
}

void BestScoresClear() {
  StatsManager* stats = eng::First<StatsManager>();
  // The level can be empty because the timed key leaves it out; the difficulty is the configured
  // one.
  std::vector<std::string> keys = {BestScoreKey("", kModeHundredWolves)};
  for (const LevelRecord& level : global.levels)
    for (const char* mode : {kModeClassic, kModeOneHp, kModeWolfball}) keys.push_back(BestScoreKey(level.id, mode));
  if (stats) {
    // Cached keys add those not built above, such as the timed key of another difficulty. They
    // have to be collected before the cache is emptied.
    for (const auto& [key, score] : stats->bestScores) keys.push_back(key);
    stats->bestScores.clear();
  }
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return;
  for (const std::string& key : keys) ini.DeleteKey("stats", key);
  ini.Close();
}
