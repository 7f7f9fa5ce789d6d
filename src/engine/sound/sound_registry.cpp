/*
 * Builds a table of sounds indexed by number from manifest text, and answers lookups by name or
 * number. Loading from a folder reads the whole manifest and hands it to the text loader, which
 * parses every line, then rebuilds the table, attaches override files and fills the gaps. An empty
 * recipe name marks a number that no line claimed.
 */
#include "engine/sound/sound_registry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace eng {

std::string FindSoundFile(const std::string& assetDir, const std::string& name) {
  if (assetDir.empty()) return "";
  for (const char* extension : {".wav", ".ogg"}) {
    const std::filesystem::path path = std::filesystem::path(assetDir) / "sounds" / (name + extension);
    std::error_code error;
    // The error_code overload makes a failed query count as "not there" instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return "";
}

bool SoundRegistry::LoadManifestFile(const std::string& assetDir) {
  const std::filesystem::path path = std::filesystem::path(assetDir) / "sounds.txt";
  std::ifstream in(path);
  if (!in) {
    LogWrite("sounds manifest missing: " + path.string());
    entries_.clear();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  LoadManifestText(text.str(), assetDir);
  return true;
}

void SoundRegistry::LoadManifestText(std::string_view text, const std::string& assetDir) {
  std::vector<SoundRecipe> recipes;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // find gives npos, the largest size_t, when no newline is left, so min ends the last line at
    // the text's end. For "a\nb" end is 1, then 3, and start 4 stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    if (auto recipe = ParseSoundLine(text.substr(start, end - start), lineNumber)) recipes.push_back(std::move(*recipe));
    start = end + 1;
  }
  entries_.clear();
  for (SoundRecipe& recipe : recipes) {
    if (Find(recipe.name) != kNoSound) {
      LogWrite("sounds manifest: name '" + recipe.name + "' used twice; the first is kept");
      continue;
    }
    const auto id = static_cast<std::size_t>(recipe.id);
    if (id < entries_.size() && !entries_[id].recipe.name.empty()) {
      LogWrite("sounds manifest: number " + std::to_string(id) + " used twice; '" + recipe.name + "' dropped");
      continue;
    }
    // Numbers 0 and 3 alone give four entries; 1 and 2 stay nameless for the loop below.
    if (entries_.size() <= id) entries_.resize(id + 1);
    // This must come before the move below, which takes the name out of recipe.
    const std::string file = FindSoundFile(assetDir, recipe.name);
    entries_[id] = SoundEntry{std::move(recipe), file};
  }
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (!entries_[id].recipe.name.empty()) continue;
    LogWrite("sounds manifest: no sound numbered " + std::to_string(id) + "; a silent stub stands in");
    entries_[id].recipe = DefaultRecipe("", static_cast<int>(id));
    entries_[id].recipe.kind = SoundKind::Silent;
  }
}

SoundId SoundRegistry::Find(std::string_view name) const {
  if (name.empty()) return kNoSound;
  for (const SoundEntry& entry : entries_) {
    if (entry.recipe.name == name) return entry.recipe.id;
  }
  return kNoSound;
}

const SoundEntry* SoundRegistry::Get(SoundId id) const {
  // The pointer leads into entries_, so it holds only until the next manifest load.
  if (id < 0 || id >= Count()) return nullptr;
  return &entries_[static_cast<std::size_t>(id)];
}

}  // namespace eng
