// Any bytes as a downloaded translation sheet: parsing never crashes, every kept key is one the
// source writer may use, and the sheets' rows stay in their positions.
#include <cstdint>
#include <string_view>

#include "core/translation_sync/csv.h"
#include "core/translation_sync/translation_sheet.h"
#include "engine/log.h"

namespace {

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
    for (const auto& pair : pairs)
      if (pair && !SafeKey(pair->key)) __builtin_trap();
  }
  return 0;
}
