#include "progress/achievements.h"

#include "core/globals.h"

void AchievementsSetup() {
  global.achievements.clear();
  global.achievementList.clear();
}
