#pragma once
#include <optional>
#include <string>

#include "core/records/level_record.h"

// What a lock panel shows for a locked record: "37/250" (the lifetime total of the lock's stat
// and the value it needs), its stat's caption upper-cased (none for a stat without one) and the
// lock's icon frame.
struct LockProgress {
  std::string unlockText;
  std::optional<std::string> statText;
  int iconIndex = -1;
};
LockProgress LockProgressOf(const LockRecord& lock);
// The upper-cased caption of a lock's stat in the current language; none for a stat without one.
std::optional<std::string> LockCaption(const std::string& stat);
