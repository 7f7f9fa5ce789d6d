#include "progress/achievements.h"

#include "core/globals.h"

void AchievementsSetup() {
  global.achievements.clear();
  global.achievementList.clear();
}

void AchievementsRetitle() {
  const std::map<std::string, AchievementRecord> before = std::move(global.achievements);
  AchievementsSetup();
  AchievementsKeepFlags(before, global.achievements);
}

void AchievementsKeepFlags(const std::map<std::string, AchievementRecord>& before,
                           std::map<std::string, AchievementRecord>& rebuilt) {
  for (auto& [id, record] : rebuilt) {
    const auto old = before.find(id);
    if (old == before.end()) continue;
    record.unlocked = old->second.unlocked;
    record.fresh = old->second.fresh;
  }
}
