#pragma once
#include <map>
#include <string>

#include "core/records/achievement_record.h"

// Builds the achievement table afresh in the current language.
void AchievementsSetup();

// Builds the table again for a new language, keeping each achievement's unlocked and fresh flags
// as they are in memory: unlocks of the run are saved only at the end of a fight, so the file
// can be behind.
void AchievementsRetitle();

// Copies the unlocked and fresh flags of every achievement in `before` onto the record with the
// same id in `rebuilt`.
void AchievementsKeepFlags(const std::map<std::string, AchievementRecord>& before,
                           std::map<std::string, AchievementRecord>& rebuilt);
