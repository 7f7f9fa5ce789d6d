#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/translation_sync/csv.h"

struct KeyText {
  std::string key;
  std::string text;
  bool operator==(const KeyText&) const = default;
};

// A language sheet's rows by position: row n of the sheet (the header is row 0) sits at n - 1;
// a row that was not taken leaves its position empty.
using SheetPairs = std::vector<std::optional<KeyText>>;

// Keys end up in generated identifiers and file lines, so only lower-case letters, digits and
// underscores pass.
bool IsValidStringKey(std::string_view key);

// The key sheet: key in column 1, English text in column 2, header row skipped. Rows with too
// few fields, "#REF!" keys, keys that fail IsValidStringKey and repeated keys are left out
// (the last two with a log line); the rest stay in sheet order, empty texts included.
std::vector<KeyText> ParseKeySheet(const CsvRows& rows);

// The text column: column 2 for "en", column 3 for every other language.
std::size_t SheetTextColumn(std::string_view languageId);

// A language's sheet: key in column 1, the text in SheetTextColumn; line breaks are removed from
// both. Rows with too few fields, an empty key or text or a repeated key stay empty; a key that
// fails IsValidStringKey is kept (the text file takes it, the table source does not).
SheetPairs ParseLanguageSheet(const CsvRows& rows, std::string_view languageId);
