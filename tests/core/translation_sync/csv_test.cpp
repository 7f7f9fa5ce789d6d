/*
 * Feeds small texts to the CSV parser and compares the complete rows it returns. Quoting decides
 * how commas and line breaks are read, and a text with an open quote gives no rows at all instead
 * of a partial result.
 */
#include "core/translation_sync/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "core/translation_sync/sync_test_support.h"

namespace {

// The name appears in failure messages, since the texts themselves hold quotes and line breaks.
struct CsvCase {
  const char* name;
  std::string text;
  CsvRows rows;
};

TEST(Csv, ParsesQuotedAndPlainFields) {
  const CsvCase cases[] = {
      {"empty text", "", {}},
      {"plain fields", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"quoted fields", "\"a\",\"b\"\n", {{"a", "b"}}},
      {"comma inside quotes", "\"k\",\"one, two\"\n", {{"k", "one, two"}}},
      {"doubled quotes", "\"k\",\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
      {"quote then comma inside", "\"k\",\"a\"\",\"\"b\"\n", {{"k", "a\",\"b"}}},
      {"CR LF row ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"no final row end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"line breaks inside quotes", "\"k\",\"two\nlines\r\nhere\"\nx,y\n",
       {{"k", "two\nlines\r\nhere"}, {"x", "y"}}},
      {"empty line in between", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"empty fields", ",,\n\"\",x\n", {{"", "", ""}, {"", "x"}}},
      {"trailing comma", "a,", {{"a", ""}}},
      {"lone CR stays in the field", "a\rb,c\n", {{"a\rb", "c"}}},
      {"quote inside a plain field", "ab\"c,d\n", {{"ab\"c", "d"}}},
      {"text after a closing quote", "\"ab\"c,d\n", {{"abc", "d"}}},
      {"UTF-8 kept", "\"k\",\"نسبة\"\n", {{"k", "نسبة"}}},
  };
  for (const CsvCase& c : cases) {
    const std::optional<CsvRows> rows = ParseCsv(c.text);
    // An empty text is valid and gives zero rows, which differs from no result; the assert has to
    // come before the dereference.
    ASSERT_TRUE(rows.has_value()) << c.name;
    EXPECT_EQ(*rows, c.rows) << c.name;
  }
}

TEST(Csv, UnterminatedQuoteRejectsTheWholeText) {
  sync_test::LogCapture log;
  // Three ways to stay open: a quote that swallows the line feed, a quote as the last character,
  // and a doubled quote that counts as text and so does not close the field.
  for (const std::string text : {"\"k\",\"never closed\n", "a,b\n\"", "\"a\"\"\n"}) {
    EXPECT_FALSE(ParseCsv(text).has_value()) << text;
  }
  EXPECT_TRUE(log.Has("never closed"));
}

}  // namespace
