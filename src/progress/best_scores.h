#pragma once
#include <string>
#include <vector>

#include "core/ids.h"

// Best scores per level and mode: most kills in the kill modes, the shortest time in ms in the
// hundred-wolves run (0 = none yet). Cached in the statistics object, kept in the settings
// file, and on the Steam edition in Steam statistics.

// The Steam statistic of the hundred-wolves best time, where lower is better.
inline constexpr char kSteamBestTimeStat[] = "stat_top_pig_vs_100_201901";

// "best_" + level + "_" + mode, or "best_pigvs100beta_" + difficulty; missing arguments come from
// the configuration.
std::string BestScoreKey();
std::string BestScoreKey(const std::string& level);
std::string BestScoreKey(const std::string& level, const std::string& mode);
std::string BestScoreKey(const std::string& level, const std::string& mode, const std::string& difficulty);

// The Steam statistic holding the best of a level and mode ("NONE" for a mode without one).
std::string SteamBestStatKey();
std::string SteamBestStatKey(const std::string& level, const std::string& mode);
// The Steam statistic of a best-score key's own level and mode.
std::string SteamBestStatKeyOf(const std::string& bestKey);
// Every Steam best statistic.
const std::vector<std::string>& SteamBestStatNames();
// Whether a new score beats an old one under a statistic: a time beats any time it is below,
// and every time beats 0 (none); counts beat lower counts.
bool BestScoreBeats(const std::string& steamStat, double score, double old);

// The Steam statistic on the Steam edition with Steam ready; otherwise the cache, filled from
// the settings file on a miss.
double BestScore();
double BestScore(const std::string& key);
void BestScoreSet(const std::string& key, double score);
// Reads the key from the settings file (0 when missing) into the cache.
double BestScoreFromIni(const std::string& key);
// The score as shown: MM:SS.mmm in the timed mode, else the number.
std::string BestScoreString(double score, const std::string& mode);
// At game over: a better time of a finished timed run, or more kills, becomes the best.
void SaveBestScoreStat();
// Forgets every best: the cache and the best-score keys of the settings file (a best of 0 is
// never written, so only deleting them keeps old bests from coming back).
void BestScoresClear();
