#pragma once
#include <string>

// An unlock condition: passed once the lifetime total of `stat` reaches `value`.
struct LockRecord {
  std::string type, stat;
  double value = 0;
  int icon = -1;
};

struct LevelRecord {
  std::string id, title;
  int icon = -1;
  bool locked = false;
  LockRecord lock;
  std::string access;
  int sprite = -1;
};
