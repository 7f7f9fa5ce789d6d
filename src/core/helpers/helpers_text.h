#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// MM:SS.mmm, the minutes counting on past 59. No value (or a negative one) gives "--:--".
std::string TimeFormatMs(std::optional<std::int64_t> milliseconds);

// HH:MM:SS from seconds (a fraction is cut off); hours of 100 and more print all their digits.
std::string PlayTimeFormat(double seconds);

int IntFromBoolean(bool flag);
bool BooleanFromInt(double number);
// "true" when the value is above 0.5, else "false".
std::string BoolWord(double value);

// ASCII letters in upper case; other bytes (UTF-8 included) unchanged.
std::string UpperCaseAscii(std::string_view text);

// Percent-encodes each byte outside letters, digits and !'()*-._ as %XX (upper-case hex).
std::string UrlEncode(std::string_view text);
