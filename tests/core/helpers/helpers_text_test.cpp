/*
 * Checks the text helpers: formatting of times, conversions between numbers and flags, ASCII upper
 * case and URL encoding. The tables concentrate on input without a usable value and on limits
 * where the output changes form.
 */
#include "core/helpers/helpers_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

TEST(HelpersText, TimeFormatMsLetsTheMinutesPassTheHour) {
  struct Case { std::int64_t ms; const char* expected; };
  // Minutes are the largest unit and keep growing: 25 hours and 70 minutes are 1500 + 70 = 1570.
  const Case cases[] = {
      {0, "00:00.000"},
      {kMinute + 23 * kSecond + 456, "01:23.456"},
      {kMinute + kSecond + 5, "01:01.005"},
      {59 * kMinute + 59 * kSecond + 999, "59:59.999"},
      {kHour, "60:00.000"},
      {kHour + 2 * kMinute + 3 * kSecond + 4, "62:03.004"},
      {25 * kHour + 70 * kMinute + 50, "1570:00.050"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeFormatMs(c.ms), c.expected) << c.ms;
}

TEST(HelpersText, TimeFormatMsWithoutAValidTime) {
  EXPECT_EQ(TimeFormatMs(std::nullopt), "--:--");
  EXPECT_EQ(TimeFormatMs(-1), "--:--");
}

TEST(HelpersText, PlayTimeFormatShowsHoursMinutesSeconds) {
  struct Case { double seconds; const char* expected; };
  // Fractions are cut off and not rounded, so 59.9 shows 59 seconds. Negative and NaN times show
  // as zero.
  for (const Case& c : {Case{0, "00:00:00"}, Case{59.9, "00:00:59"}, Case{3725.6, "01:02:05"},
                        Case{36000, "10:00:00"}, Case{100 * 3600 + 61, "100:01:01"},
                        Case{-5, "00:00:00"}, Case{std::numeric_limits<double>::quiet_NaN(), "00:00:00"}}) {
    EXPECT_EQ(PlayTimeFormat(c.seconds), c.expected) << c.seconds;
  }
}

TEST(HelpersText, FlagConversions) {
  EXPECT_EQ(IntFromBoolean(true), 1);
  EXPECT_EQ(IntFromBoolean(false), 0);
  struct Case { double number; bool flag; const char* word; };
  // The two conversions differ: BooleanFromInt accepts 1 but not 2, while BoolWord says true for
  // anything above 0.5 here.
  for (const Case& c : {Case{1, true, "true"}, Case{2, false, "true"}, Case{0, false, "false"},
                        Case{0.5, false, "false"}, Case{0.51, false, "true"}, Case{-1, false, "false"}}) {
    EXPECT_EQ(BooleanFromInt(c.number), c.flag) << c.number;
    EXPECT_EQ(BoolWord(c.number), c.word) << c.number;
  }
}

TEST(HelpersText, UpperCaseAsciiTouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCaseAscii("pt"), "PT");
  EXPECT_EQ(UpperCaseAscii("aZ09_-é"), "AZ09_-é");
  EXPECT_EQ(UpperCaseAscii(""), "");
}

TEST(HelpersText, UrlEncodeKeepsOnlyUnreservedCharacters) {
  struct Case { std::string text, expected; };
  // The tilde is encoded too, although many URL encoders leave it alone. Encoding goes byte by
  // byte, so é becomes its two UTF-8 bytes, and the explicit length of 3 keeps the zero byte
  // inside the string.
  const Case cases[] = {
      {"abcXYZ019", "abcXYZ019"},
      {"a b&c~", "a%20b%26c%7E"},
      {"!'()*-._", "!'()*-._"},
      {"$&+,/:;=?@ \"<>#%{}|\\^~[]`", "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%22%3C%3E%23%25%7B%7D%7C%5C%5E%7E%5B%5D%60"},
      {"\t\n\x7f", "%09%0A%7F"},
      {"é", "%C3%A9"},
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlEncode(c.text), c.expected) << c.text;
}

}  // namespace
