// Any bytes as a downloaded translation sheet: parsing never crashes, every key definition and
// every table entry written is one with a safe key, kept rows hold no line break, and the
// sheets' rows stay in their positions.
#include <cstdint>
#include <string_view>

#include "core/translation_sync/csv.h"
#include "core/translation_sync/string_source_writer.h"
#include "core/translation_sync/translation_sheet.h"
#include "engine/log.h"

namespace {

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool SafeKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::SetLogSink([](std::string_view) {});
  const auto rows = ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rows) return 0;
  for (const KeyText& pair : ParseKeySheet(*rows))
    if (!SafeKey(pair.key)) __builtin_trap();
  for (const char* language : {"en", "de"}) {
    const SheetPairs pairs = ParseLanguageSheet(*rows, language);
    if (pairs.size() > rows->size()) __builtin_trap();
    std::size_t safe = 0;
    for (const auto& pair : pairs) {
      if (!pair) continue;
      if (pair->key.empty() || HasLineBreak(pair->key) || HasLineBreak(pair->text)) __builtin_trap();
      if (SafeKey(pair->key)) ++safe;
    }
    if (Count(StringTableSource(language, pairs), "\ttable.emplace(") != safe) __builtin_trap();
  }
  return 0;
}
