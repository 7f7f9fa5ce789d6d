#pragma once
#include <optional>
#include <string>

// An unlock condition: passed once the lifetime total of `stat` reaches `value`.
struct LockRecord {
  std::string type = "unlockable", stat;
  double value = 0;
  int icon = -1;  // frame of the lock-icon picture; -1 none
};

struct LevelRecord {
  std::string id, title;
  int icon = -1;  // frame of the level picture
  bool locked = false;
  std::optional<LockRecord> lock;
  std::string access = "free";
  int sprite = -1;
};
