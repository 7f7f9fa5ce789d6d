#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/translation_sync/translation_sheet.h"

// The body of a C++ string literal that reads back as exactly `text`: backslash, double quote
// and '?' (no trigraph can form) are escaped, control bytes become octal escapes, and UTF-8
// bytes stay as they are so Arabic stays readable.
std::string CppLiteralBody(std::string_view text);

// The header of named key lookups, last key first: `string_<key>(strings)` looks the key up,
// and a line comment shows the English text as a literal, so no sheet text can end or extend it.
std::string KeyDefinitionsSource(const std::vector<KeyText>& keys);

// The table builder of a language ("pt" -> StringsPT), one entry per taken row whose key passes
// IsValidStringKey, in row order: it makes the table, adds the entries and returns it, every
// line inside indented by one tab.
std::string StringTableSource(std::string_view languageId, const SheetPairs& pairs);

// One "key|text|" line per taken row, whatever its key. A '|' inside a key or text is written
// "\|" and a backslash "\\", so a reader splitting at unescaped '|' gets every field back whole.
std::string StringTextFile(const SheetPairs& pairs);
