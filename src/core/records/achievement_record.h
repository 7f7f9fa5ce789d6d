#pragma once
#include <string>

struct AchievementRecord {
  std::string id, title, type, stat;
  double value = 0;
  int icon = -1;
  bool unlocked = false;
  std::string condition;
  bool fresh = false;
  int count = 0;
};
