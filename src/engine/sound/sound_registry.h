#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend.h"
#include "engine/sound/sound_recipe.h"

namespace eng {

struct SoundEntry {
  SoundRecipe recipe;
  std::string overrideFile;  // an audio file in the assets that replaces the recipe; "" when none
};

// Every sound by number, dense from 0: numbers the manifest skips become silent stubs.
class SoundRegistry {
 public:
  // Reads "sounds.txt" from `assetDir`; sound files are looked up in assetDir/sounds/.
  // A missing manifest leaves the registry empty and logs it.
  bool LoadManifestFile(const std::string& assetDir);
  // Parses manifest text; `assetDir` ("" for none) is where override files are looked for.
  void LoadManifestText(std::string_view text, const std::string& assetDir);

  SoundId Find(std::string_view name) const;  // kNoSound when unknown
  const SoundEntry* Get(SoundId id) const;    // null when out of range
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<SoundEntry> entries_;
};

// The override file for a sound name in `assetDir`/sounds/ (.wav, then .ogg), or "".
std::string FindSoundFile(const std::string& assetDir, const std::string& name);

}  // namespace eng
