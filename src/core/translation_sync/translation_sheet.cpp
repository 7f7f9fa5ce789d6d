#include "core/translation_sync/translation_sheet.h"

#include <algorithm>
#include <set>

#include "engine/log.h"

namespace {
constexpr std::size_t kKeyColumn = 0;

std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// Not seen before in this sheet; logs a repeat. `row` counts the header as row 0.
bool TakeOnce(const std::string& key, std::size_t row, std::set<std::string>& seen) {
  if (seen.insert(key).second) return true;
  eng::LogWrite("Translation sheet row " + std::to_string(row) + ": key \"" + key +
                "\" repeats an earlier row; row skipped");
  return false;
}

// A key of the key sheet: valid and not seen before; logs why a key is refused. `row` counts the
// header as row 0.
bool TakeKey(const std::string& key, std::size_t row, std::set<std::string>& seen) {
  if (!IsValidStringKey(key)) {
    eng::LogWrite("Translation sheet row " + std::to_string(row) + ": key \"" + key +
                  "\" is not lower-case letters, digits and underscores; row skipped");
    return false;
  }
  return TakeOnce(key, row, seen);
}
}  // namespace

bool IsValidStringKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::vector<KeyText> ParseKeySheet(const CsvRows& rows) {
  constexpr std::size_t kEnglishColumn = 1;
  std::vector<KeyText> pairs;
  std::set<std::string> seen;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const CsvRow& fields = rows[row];
    if (fields.size() <= kEnglishColumn) continue;
    const std::string& key = fields[kKeyColumn];
    if (key.find("#REF!") != std::string::npos) continue;
    if (!TakeKey(key, row, seen)) continue;
    pairs.push_back({key, fields[kEnglishColumn]});
  }
  return pairs;
}

std::size_t SheetTextColumn(std::string_view languageId) { return languageId == "en" ? 1 : 2; }

SheetPairs ParseLanguageSheet(const CsvRows& rows, std::string_view languageId) {
  const std::size_t textColumn = SheetTextColumn(languageId);
  SheetPairs pairs(rows.empty() ? 0 : rows.size() - 1);
  std::set<std::string> seen;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const CsvRow& fields = rows[row];
    if (fields.size() <= textColumn) continue;
    std::string key = WithoutLineBreaks(fields[kKeyColumn]);
    std::string text = WithoutLineBreaks(fields[textColumn]);
    if (key.empty() || text.empty()) continue;
    // A key outside the identifier rule ("Identifier" and the like) still goes to the text file;
    // only the table source leaves it out.
    if (!TakeOnce(key, row, seen)) continue;
    pairs[row - 1] = KeyText{std::move(key), std::move(text)};
  }
  return pairs;
}
