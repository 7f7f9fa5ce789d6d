/*
 * Holds the achievement records in two globals: a map by id, and a list of the ids in table order.
 * AchievementsSetup fills both from kTable and then loads the unlocked flags from the settings
 * file, so it has to run before a lookup can find anything. Unlocks arrive two ways. Achieve
 * grants one id at once and leaves the write for later, while AchievementsCheck compares
 * statistics with thresholds and writes before it returns.
 */
#include "progress/achievements.h"

#include "core/ids.h"
#include "core/startup/config.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"
#include "core/text/translation.h"
#include "progress/fight_stats.h"
#include "progress/stats_manager.h"

namespace {
constexpr char kSection[] = "achievements";

// One row of the fixed table; titleKey is a translation key, so the title is looked up each time
// the table is built. For rows of type "custom" the stat and value are placeholders, since
// AchievementsCheck skips them and only Achieve unlocks them.
struct TableRow {
  const char* id;
  const char* titleKey;
  const char* type;
  const char* stat;
  double value;
  int index;
  AchievementCondition condition;
};

constexpr AchievementCondition kNone = AchievementCondition::None;
const TableRow kTable[] = {
    {"a_fight_50", "ach_50_kill_fight", "bestMax", "stat_kills", 50, 2, kNone},
    {"a_fight_100", "ach_100_kill_fight", "bestMax", "stat_kills", 100, 5, kNone},
    {"a_fight_150", "ach_150_kill_fight", "bestMax", "stat_kills", 150, 7, kNone},
    {"a_fight_200", "ach_200_kill_fight", "bestMax", "stat_kills", 200, 9, kNone},
    {"a_wolf_skewer", "ach_impaler", "custom", "none", 0, 24, kNone},
    {"a_get_humped", "ach_wolf_hug", "custom", "none", 0, 10, kNone},
    {"a_basket_hat", "ach_fashion_police", "custom", "none", 0, 18, kNone},
    {"a_dorvish", "ach_dorvish", "custom", "none", 0, 11, kNone},
    {"a_1hp_25", "ach_25_1hp_kills", "bestMax", "stat_kills", 25, 17, AchievementCondition::OneHpMode},
    {"a_1hp_50", "ach_50_1hp_kills", "bestMax", "stat_kills", 50, 19, AchievementCondition::OneHpMode},
    {"a_city_kills_50", "ach_50_city_kills", "bestMax", "stat_kills", 50, 23, AchievementCondition::CityLevel},
    {"a_city_kills_100", "ach_100_city_kills", "bestMax", "stat_kills", 100, 25, AchievementCondition::CityLevel},
    {"a_rocket_bender", "ach_rocket_bender", "custom", "none", 0, 21, kNone},
    {"a_wig_kill", "ach_wig_kill", "custom", "none", 0, 38, kNone},
    {"a_pokeball", "ach_pokeball_kill", "custom", "none", 0, 31, kNone},
    {"a_skateboard", "ach_skateboard_kill", "custom", "none", 0, 33, kNone},
    {"a_shield_knock", "ach_shield_knock", "custom", "none", 0, 35, kNone},
    {"a_wrecking_ball", "ach_wrecking_ball", "custom", "none", 0, 29, kNone},
    {"a_light_up", "ach_lighting_up", "custom", "none", 0, 37, kNone},
    {"1000total", "ach_1000_total_kills", "total", "stat_total_kills", 1000, 0, kNone},
};

// The member pointer selects which Config string is compared. Before the configuration exists the
// answer is false, so no mode or level condition holds then.
bool IsConfig(const std::string Config::*field, const char* word) {
  const Config* config = ConfigInstance();
  return config && config->*field == word;
}

// The type "total" reads the lifetime statistics, where a missing value counts as 0. Other types
// read the current fight's run map, which gives 0 outside a fight.
double StatForCheck(const AchievementRecord& record) {
  if (record.type == "total") return TotalStatValue(record.stat).value_or(0);
  return RunStatValue(record.stat);
}
}  // namespace

void AchievementsSetup() {
  // Both are emptied together because AchievementCreate appends to the list without looking for
  // duplicates; a second setup would otherwise list each id twice.
  global.achievements.clear();
  global.achievementList.clear();
  for (const TableRow& row : kTable)
    AchievementCreate(row.id, _s(row.titleKey), row.type, row.stat, row.value, row.index, row.condition);
  // Comes after the loop because it only sets flags on records that already exist.
  AchievementsRead();
}

void AchievementsRetitle() {
  // The old records live in this local until the function ends. Pointers or references to them
  // taken before the call must not be used afterwards.
  const std::map<std::string, AchievementRecord> before = std::move(global.achievements);
  AchievementsSetup();
  // Setup has just taken the unlocked flags from the file, which can lag behind memory because
  // Achieve postpones its write. Copying the old flags back keeps such an unlock.
  AchievementsKeepFlags(before, global.achievements);
}

void AchievementsKeepFlags(const std::map<std::string, AchievementRecord>& before,
                           std::map<std::string, AchievementRecord>& rebuilt) {
  for (auto& [id, record] : rebuilt) {
    const auto old = before.find(id);
    // An id that the old table lacked keeps the flags it was built with.
    if (old == before.end()) continue;
    record.unlocked = old->second.unlocked;
    record.fresh = old->second.fresh;
  }
}

AchievementRecord& AchievementCreate(const std::string& id, const std::string& title, const std::string& type,
                                     const std::string& stat, double value, int index,
                                     AchievementCondition condition) {
  AchievementRecord record;
  record.id = id, record.title = title, record.type = type, record.stat = stat;
  record.value = value, record.index = index, record.condition = condition;
  global.achievementList.push_back(id);
  // The returned reference points into the map and stays valid while other ids are added, until
  // the table is cleared or rebuilt.
  return global.achievements[id] = record;
}

AchievementRecord* AchievementById(const std::string& id) {
  const auto it = global.achievements.find(id);
  return it == global.achievements.end() ? nullptr : &it->second;
}

void AchievementsRead() {
  eng::IniFile ini;
  const bool open = SettingsFileOpen(ini);
  // When the file cannot be opened, the short circuit skips ReadFlag and every record becomes
  // locked.
  for (auto& [id, record] : global.achievements) record.unlocked = open && ReadFlag(ini, kSection, id, false);
  ini.Close();
}

bool AchievementsSave() {
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return false;
  // Locked achievements are written as 0 rather than left out, so that clearing overwrites a 1
  // saved earlier.
  for (const std::string& id : global.achievementList)
    if (const AchievementRecord* record = AchievementById(id)) ini.WriteNumber(kSection, id, record->unlocked ? 1 : 0);
  // The result of Close decides whether the save succeeded. The unsaved mark is dropped only then,
  // so after a failure AchievementsSaveUnsaved tries again.
  if (ini.Close()) {
    global.achievementsUnsaved = false;
    return true;
  }
  Log("Achievements: the flags could not be saved");
  return false;
}

void AchievementsSaveUnsaved() {
  if (global.achievementsUnsaved) AchievementsSave();
}

void AchievementsClear() {
  for (auto& [id, record] : global.achievements) {
    record.unlocked = record.fresh = false;
    record.count = 0;
  }
  AchievementsSave();
}

bool Achieve(const std::string& id) {
  Log("Achieve: " + id);
  AchievementRecord* record = AchievementById(id);
  if (!record) return false;
  // Read before the flags change. Granting an unlocked achievement again leaves its fresh flag
  // alone and does not mark the table as unsaved.
  const bool firstTime = !record->unlocked;
  if (firstTime) {
    record->unlocked = record->fresh = true;
    // Written when play stops (game over, leaving the fight, closing the game): the file's
    // flush to disk in the middle of a fight would stall that frame.
    global.achievementsUnsaved = true;
  }
  AchievementCallback(id, firstTime);
  return false;
}

void AchievementCallback(const std::string& label, bool firstTime) {
  Log("Achieved: " + label + " first time: " + LogValueText(firstTime));
}

// With checkAll, unlocked records are tested too, which refreshes their count; a value below the
// threshold never locks them again.
void AchievementsCheck(bool checkAll) {
  Log("Achievement check");
  bool unlockedAny = false;
  for (const std::string& id : global.achievementList) {
    AchievementRecord* record = AchievementById(id);
    // Custom rows must be skipped: their threshold is 0 and their condition is None, so a
    // statistic of 0 would pass the test below and unlock them.
    if (!record || record->type == "custom" || (record->unlocked && !checkAll)) continue;
    const double value = StatForCheck(*record);
    // Reaching the threshold exactly is enough. With 100 kills, a_fight_50 and a_fight_100 both
    // pass and a_fight_150 does not; a_1hp_50 also needs the one-HP mode.
    if (AchievementConditionHolds(record->condition) && value >= record->value) {
      AchievementCallback(id + " " + LogValueText(value), !record->unlocked);
      // Has to precede the assignment below, which would hide that this unlock is new.
      unlockedAny = unlockedAny || !record->unlocked;
      record->unlocked = true;
    }
    record->count = value;
  }
  // One write after the loop covers every unlock of this check.
  if (unlockedAny) AchievementsSave();
}

bool AchievementConditionHolds(AchievementCondition condition) {
  switch (condition) {
    case AchievementCondition::OneHpMode: return Cond1HpMode();
    case AchievementCondition::CityLevel: return CondCityLevel();
    case AchievementCondition::ForestLevel: return CondForestLevel();
    case AchievementCondition::PirateLevel: return CondPirateLevel();
    case AchievementCondition::None: return true;
  }
  return true;
}

bool Cond1HpMode() { return IsConfig(&Config::mode, kModeOneHp); }
bool CondCityLevel() { return IsConfig(&Config::level, kLevelCity); }
bool CondForestLevel() { return IsConfig(&Config::level, kLevelForest); }
bool CondPirateLevel() { return IsConfig(&Config::level, kLevelPirateShip); }
