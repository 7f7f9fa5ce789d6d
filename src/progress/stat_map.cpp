/*
 * Builds the zeroed statistic maps for one run and for the lifetime totals. Both take the same
 * fixed keys and one kills key per level, so a run's values can be matched to the totals by key;
 * the run map has a few more that have no total.
 */
#include "progress/stat_map.h"

#include "core/globals.h"
#include "flow/levels.h"

namespace {
// Counted in a fight but never added to a lifetime total.
const std::vector<std::string> kRunOnlyKeys = {"stat_kills", "stat_baskethat", "stat_hugs", "stat_bloon_time"};

void AddLevelKeys(StatMap& map) {
  // Reads the level list at the time of the call, so the levels must be loaded before a map is
  // built or it lacks their keys.
  for (const LevelRecord& level : global.levels) map[LevelStatKey(level.id, "kills")] = 0;
}
}  // namespace

const std::vector<std::string>& TotalStatFixedKeys() {
  static const std::vector<std::string> keys = {
      "stat_total_hits",       "stat_fight_time",        "stat_projectile_kills",      "stat_rocket_kills",
      "stat_weapon_kills",     "stat_heads_knocked",     "stat_hat_kills",             "stat_total_strikes",
      "stat_head_kills",       "stat_deaths",            "stat_deflected",             "stat_things_grabbed",
      "stat_environment_kills", "stat_projectiles_dodged", "stat_total_kills",          "stat_killed_chainsaw_wolves",
      "stat_killed_granny_wolves", "stat_killed_rocket_wolves", "stat_killed_pogo_wolves", kTopComboStat,
      "stat_total_kills_finished"};
  return keys;
}

StatMap RunStatMap() {
  StatMap run;
  // The map sorts by key, so the order of these steps does not affect how it is walked.
  for (const std::string& key : kRunOnlyKeys) run[key] = 0;
  for (const std::string& key : TotalStatFixedKeys()) run[key] = 0;
  AddLevelKeys(run);
  return run;
}

StatMap TotalStatMap() {
  StatMap total;
  for (const std::string& key : TotalStatFixedKeys()) total[key] = 0;
  AddLevelKeys(total);
  return total;
}
