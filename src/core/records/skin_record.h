#pragma once
#include <optional>
#include <string>

#include "core/records/level_record.h"

// An outfit of the pig.
struct SkinRecord {
  std::string id, name, access;
  bool locked = false;
  std::optional<LockRecord> lock;
  std::string type, folder;
};
