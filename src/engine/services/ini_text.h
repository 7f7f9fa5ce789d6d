#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What an INI file may hold, shared by the reader (to sort sound lines from damaged ones) and
// the writer (so nothing it writes can look damaged on the next read).
inline constexpr std::size_t kIniMaxFileBytes = 1u << 20;
inline constexpr std::size_t kIniMaxLineBytes = 64u << 10;

// A file with a NUL byte is not text at all: some other kind of file, or a disk that
// failed mid-write. Anything else is read line by line.
bool IsIniBinary(std::string_view text);

struct IniLines {
  std::string sound;                  // the lines fit to read, one per line
  std::vector<std::string> skipped;   // "line N: why" for each line left out
};

// Sorts the text's lines. A damaged line (control bytes, invalid UTF-8, a line too long,
// an unclosed or empty section header, a line that is neither comment, section nor
// key=value) is left out; so are the lines under a damaged header, which belong to a
// section that cannot be named. Leading byte-order marks are dropped from every line.
IniLines SortIniLines(std::string_view text);

// The line without the blanks and byte-order marks it starts with. Editors put a mark at the
// start of a file, and a key saved first in the file must read back without one.
std::string_view WithoutLeadingMarks(std::string_view line);

// Text fit for one line of the file: invalid UTF-8 becomes '?', line breaks and other
// control bytes become ' ' (tabs stay).
std::string MakeLineSafe(std::string_view text);

}  // namespace eng
