#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/strings/string_table.h"
#include "core/text/text_fill.h"

// Lets the current table be searched with a string_view key without building a string.
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The current language's texts, merged once at load so a lookup is a single map search.
using CurrentStrings = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

// Empties `into` and refills it with exactly the English keys: the own table's text where it
// has a non-empty one, else the English text; every "#" becomes a line break. `own` is null
// when the language has no table of its own (English itself, or a language without a builder).
void MergeStrings(CurrentStrings& into, const StringTable& english, const StringTable* own);

// Empties `into` and fills it for a language id from the registered builders (English fills the
// gaps). Returns false, leaving `into` empty, only if the English table itself is missing.
bool TranslationFillStrings(CurrentStrings& into, std::string_view id);

// The key's text, or the key followed by " (!)" when the table has no such key.
std::string StringByKey(const CurrentStrings& strings, std::string_view key);

// Lookup, then "%" filling as _f does (also in the missing-key text).
template <class... Args>
std::string _s(const CurrentStrings& strings, std::string_view key, const Args&... args) {
  return _f(StringByKey(strings, key), args...);
}
