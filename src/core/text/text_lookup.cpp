/*
 * Builds the table of current texts from the English table and a language's own one, and answers
 * lookups in it. The walk over the English keys decides what exists, so a key found in the own
 * table alone is dropped.
 */
#include "core/text/text_lookup.h"

#include <algorithm>
#include <optional>

#include "core/text/strings/string_builders.h"
#include "engine/log.h"

void MergeStrings(CurrentStrings& into, const StringTable& english, const StringTable* own) {
  into.clear();
  for (const auto& [key, englishText] : english) {
    std::string text = englishText;
    if (own) {
      const auto found = own->find(key);
      if (found != own->end() && !found->second.empty()) text = found->second;
    }
    // Runs after the choice of text, so English fallbacks get their line breaks too.
    std::replace(text.begin(), text.end(), '#', '\n');
    into.emplace(key, std::move(text));
  }
}

bool TranslationFillStrings(CurrentStrings& into, std::string_view id) {
  into.clear();
  const std::optional<StringTable> english = TranslationReadStrings("en");
  if (!english) {
    eng::LogWrite("TranslationFillStrings: no English table, texts stay empty");
    return false;
  }
  std::optional<StringTable> own;
  // For "en" the own table stays unset, which saves reading the English one twice.
  if (id != "en") own = TranslationReadStrings(id);
  MergeStrings(into, *english, own ? &*own : nullptr);
  return true;
}

std::string StringByKey(const CurrentStrings& strings, std::string_view key) {
  const auto found = strings.find(key);
  if (found == strings.end()) return std::string(key) + " (!)";
  return found->second;
}
