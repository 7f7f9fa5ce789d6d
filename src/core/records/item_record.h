#pragma once
#include <string>

// An item the pig can be equipped with.
struct ItemRecord {
  std::string id, title, type, access;
  int image = -1, index = 0;
  std::string object;
};
