#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

// Comma-separated rows: fields may be enclosed in double quotes, and a quoted field may hold
// commas, line breaks and doubled quotes (one quote each). Rows end at LF or CR LF; a final row
// end adds no empty row, while an empty line in between is a row of one empty field. Quotes in
// the middle of an unquoted field, and text after a closing quote, are kept as they stand.
// No value when a quoted field is never closed: the text was cut off, so none of it is trusted.
std::optional<CsvRows> ParseCsv(std::string_view text);
