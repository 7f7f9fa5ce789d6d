/*
 * Turns times, flags and raw text into strings for display or for URLs. Bad times are logged and
 * replaced by a harmless text instead of being formatted.
 */
#include "core/helpers/helpers_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log.h"

namespace {
// Beyond this a fight time means a broken value, not a long session (about 31 million years).
constexpr double kMaxPlaySeconds = 1e15;
}  // namespace

std::string TimeFormatMs(std::optional<std::int64_t> milliseconds) {
  if (!milliseconds) return "--:--";
  if (*milliseconds < 0) {
    eng::LogWrite("TimeFormatMs: negative time " + std::to_string(*milliseconds));
    return "--:--";
  }
  const std::int64_t ms = *milliseconds;
  // Minutes keep counting past the hour: a long run must never show a smaller time.
  char text[32];
  // 3725042 ms gives 62:05.042.
  std::snprintf(text, sizeof text, "%02lld:%02d.%03d", static_cast<long long>(ms / 60000),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
  return text;
}

std::string PlayTimeFormat(double seconds) {
  // Written as a negated range so that NaN, which fails both comparisons, is caught too;
  // converting it to an integer below would be undefined.
  if (!(seconds >= 0 && seconds < kMaxPlaySeconds)) {
    eng::LogWrite("PlayTimeFormat: bad time " + std::to_string(seconds) + ", showing zero");
    seconds = 0;
  }
  const auto whole = static_cast<std::int64_t>(std::floor(seconds));
  char text[40];
  // 3725.9 seconds is cut to 3725 and gives 01:02:05.
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(whole / 3600),
                static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
  return text;
}

int IntFromBoolean(bool flag) { return flag ? 1 : 0; }

// Exactly 1 counts as true; 2 or 0.9 is false.
bool BooleanFromInt(double number) { return number == 1; }

std::string BoolWord(double value) { return value > 0.5 ? "true" : "false"; }

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // The explicit range keeps the result independent of the C locale, unlike toupper.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kKept = "!'()*-._";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Plain char may be signed; a negative value would be invalid for isalnum and would index
    // outside kHex.
    const auto code = static_cast<unsigned char>(c);
    // The test for 128 keeps a locale from letting a non-ASCII byte through as a letter.
    if (code < 128 && (std::isalnum(code) || kKept.find(c) != std::string_view::npos)) {
      out += c;
    } else {
      out += '%';
      // High four bits first: a space, 0x20, becomes %20, and a two-byte UTF-8 letter becomes two
      // such groups.
      out += kHex[code >> 4];
      out += kHex[code & 15];
    }
  }
  return out;
}
