#pragma once
#include <optional>
#include <string>

#include "core/records/level_record.h"

// One picture of an outfit: a sprite asset (the default and built-in outfits) or the path of a
// PNG file in the save folder (folder outfits).
struct SkinPicture {
  int sprite = -1;  // -1: none, or the picture is a file
  std::string path;
};

// An outfit of the pig.
struct SkinRecord {
  std::string id, name, access;
  bool locked = false;
  std::optional<LockRecord> lock;
  std::string type;    // "builtin", "included" (a folder outfit), "" for the default pig
  std::string folder;  // folder outfits: the folder of their files, ending in a backslash
  SkinPicture face, base, idle, duck, dead;
};
