/*
 * Copies the manager's totals, achievement flags and pending Steam values to and from one ini
 * file, each group in its own section. Totals and flags are read for the keys their maps already
 * hold, so those maps must be filled before a read; the pending map is rebuilt from the file.
 */
#include "progress/stats_file.h"

#include "core/debug/debug_log.h"
#include "core/startup/services.h"
#include "core/settings/settings_values.h"
#include "engine/services/ini_file.h"
#include "progress/best_scores.h"
#include "progress/stats_manager.h"

namespace {
constexpr char kTotal[] = "total", kLegacy[] = "achievements", kPending[] = "pending";
constexpr double kMaxTotal = 1e12;

bool OpenStatsFile(eng::IniFile& ini) {
  // Without a world a read leaves the manager untouched and a write reports failure.
  if (!eng::CurrentWorld()) return false;
  ini.Open(GameSaveFolder(), kStatsFileName);
  return true;
}

// Every key the pending section can hold: the totals and the Steam bests.
template <class F>
void ForEachPendingKey(const StatsManager& stats, F&& each) {
  for (const auto& [key, value] : stats.total) each(key);
  for (const std::string& key : SteamBestStatNames()) each(key);
}
}  // namespace

void StatsFileRead(StatsManager& stats) {
  eng::IniFile ini;
  if (!OpenStatsFile(ini)) return;
  for (auto& [key, value] : stats.total) value = ReadBounded(ini, kTotal, key, 0, 0, kMaxTotal);
  for (auto& [id, flag] : stats.achieves) flag = ReadBounded(ini, kLegacy, id, 0, 0, 1);
  stats.steamPending.clear();
  ForEachPendingKey(stats, [&](const std::string& key) {
    // Checked first because a key's presence is what marks it as pending; reading without the
    // check would enter absent keys as 0.
    if (ini.KeyExists(kPending, key)) stats.steamPending[key] = ReadBounded(ini, kPending, key, 0, 0, kMaxTotal);
  });
  ini.Close();
}

bool StatsFileWrite(const StatsManager& stats) {
  eng::IniFile ini;
  if (!OpenStatsFile(ini)) {
    Log("Stats: no save folder for " + std::string(kStatsFileName));
    return false;
  }
  for (const auto& [key, value] : stats.total) ini.WriteNumber(kTotal, key, value);
  for (const auto& [id, flag] : stats.achieves) ini.WriteNumber(kLegacy, id, flag);
  // Emptied before writing, since WriteNumber would leave entries in place that are no longer
  // pending and the next read would bring them back.
  ini.DeleteSection(kPending);
  for (const auto& [key, value] : stats.steamPending) ini.WriteNumber(kPending, key, value);
  // Nothing changed means the file already holds all of it.
  const bool saved = ini.Close();
  if (!saved) Log("Stats: " + std::string(kStatsFileName) + " could not be saved; tried again at the next merge");
  return saved;
}
