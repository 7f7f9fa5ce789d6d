#pragma once
#include <map>
#include <string>

#include "core/records/achievement_record.h"

// Builds the twenty achievements in the current language and reads their flags from the
// settings file.
void AchievementsSetup();

// Builds the table again for a new language, keeping each achievement's unlocked and fresh flags
// as they are in memory.
void AchievementsRetitle();

// Copies the unlocked and fresh flags of every achievement in `before` onto the record with the
// same id in `rebuilt`.
void AchievementsKeepFlags(const std::map<std::string, AchievementRecord>& before,
                           std::map<std::string, AchievementRecord>& rebuilt);

AchievementRecord& AchievementCreate(const std::string& id, const std::string& title, const std::string& type,
                                     const std::string& stat, double value, int index,
                                     AchievementCondition condition = AchievementCondition::None);
// Null for an id outside the table.
AchievementRecord* AchievementById(const std::string& id);

// The flags in section "achievements" of the settings file (missing keys are locked).
void AchievementsRead();
// Writes every flag; false (logged) when the settings file cannot be written.
bool AchievementsSave();
// Writes the flags when an unlock has not reached the file yet.
void AchievementsSaveUnsaved();
// Locks every achievement and writes the flags.
void AchievementsClear();

// Grants a feat: a locked achievement unlocks and turns fresh; the file gets it when play stops.
// Always false.
bool Achieve(const std::string& id);
void AchievementCallback(const std::string& label, bool firstTime);
// The threshold test of every run and lifetime achievement; new unlocks are written at once.
void AchievementsCheck(bool checkAll);
bool AchievementConditionHolds(AchievementCondition condition);
bool Cond1HpMode();
bool CondCityLevel();
bool CondForestLevel();
bool CondPirateLevel();
