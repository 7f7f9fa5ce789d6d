#pragma once
#include <string>

// The run and lifetime conditions a threshold achievement may add.
enum class AchievementCondition { None, OneHpMode, CityLevel, ForestLevel, PirateLevel };

struct AchievementRecord {
  std::string id, title, type, stat;
  double value = 0;
  int index = -1;  // frame of the achievement icon sheet
  bool unlocked = false;
  AchievementCondition condition = AchievementCondition::None;
  bool available = true;
  bool fresh = false;
  double count = 0;
};
