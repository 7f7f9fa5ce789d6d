#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/records/level_record.h"
#include "engine/backend.h"

class Camera;

// The levels: the forest, then the city and the ship, each unlocked by 250 lifetime kills on the
// one before.
void LevelsInit();
// Appends a level; one with a lock starts locked (never while recording a trailer).
LevelRecord& LevelCreate(const std::string& id, const std::string& title, int icon,
                         std::optional<LockRecord> lock = std::nullopt);
// Null for an id not in the list.
const LevelRecord* LevelById(const std::string& id);
std::string CurrentLevel();
bool CurrentLevel(const std::string& id);
bool LevelIs(const std::string& id);
// "stat_" + level id + "_" + name: the key of a per-level statistic.
std::string LevelStatKey(const std::string& levelId, const std::string& name);
LockRecord StatsLock(const std::string& stat, double value, int icon = -1);
// True when the lifetime total of the lock's statistic has reached its value; false for a
// statistic the totals do not keep or without a statistics object.
bool StatLockPassed(const LockRecord& lock);

struct SkinRecord;
// Each record with a lock is locked unless its statistic has passed or its unlock flag is set;
// records without one are left alone.
void CheckContentLocks(std::vector<LevelRecord>& list);
void CheckContentLocks(std::vector<SkinRecord>& list);

// Makes a level current: the camera's scenery, the ground line, the stored choice (the forest
// for an id that is no level) and the best score shown for it.
void LevelSet(const std::string& id);
// The backdrop pictures a level's scenes draw (none for the custom level, which keeps what was shown).
std::vector<eng::SpriteId> LevelPictures(const std::string& id);
// Those of every level that is not locked.
std::vector<eng::SpriteId> OpenLevelPictures();
// The current level's props at the start of a fight, placed by the camera's level.
void LevelPlaceProps(Camera& camera);
// Refreshes the locked flags of the levels and the outfits from the lifetime totals.
void GameCheckUnlocks();
