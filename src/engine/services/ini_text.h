#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// What an INI file may hold, shared by the reader (to spot a damaged file) and the writer
// (so nothing it writes can look damaged on the next read).
inline constexpr std::size_t kIniMaxFileBytes = 1u << 20;
inline constexpr std::size_t kIniMaxLineBytes = 64u << 10;

// Why the text is not a sound INI file, or nullopt when it is: NUL or control bytes, invalid
// UTF-8, a line too long, an unclosed section header, a line that is neither comment,
// section nor key=value.
std::optional<std::string> FindIniDamage(std::string_view text);

// Text fit for one line of the file: invalid UTF-8 becomes '?', line breaks and other
// control bytes become ' ' (tabs stay).
std::string MakeLineSafe(std::string_view text);

}  // namespace eng
