/*
 * Checks how parsed CSV rows become key and text pairs, with the first row taken as the header and
 * dropped. The key sheet gives a compact list in which bad or repeated keys are missing. A
 * language sheet gives one entry per row instead, with an empty slot where a row is of no use, and
 * leaves the stricter key check to a later step.
 */
#include "core/translation_sync/translation_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation_sync/sync_test_support.h"

namespace {

using sync_test::LogCapture;

// Lower-case letters, digits and underscores are accepted. The last refused case ends in a line
// feed, so the check has to cover the whole key.
TEST(TranslationSheet, KeyValidity) {
  for (const char* key : {"label_back", "ach_1000_total_kills", "x", "_"}) {
    EXPECT_TRUE(IsValidStringKey(key)) << key;
  }
  for (const char* key : {"", "Label", "label back", "a-b", "a\"b", "a)b", "ключ", "a\n"}) {
    EXPECT_FALSE(IsValidStringKey(key)) << key;
  }
}

// A usable row needs two fields and a key without "#REF!" anywhere in it. An empty text is kept,
// because the key alone is enough for a lookup function.
TEST(TranslationSheet, KeySheetKeepsSheetOrderAndDropsHeaderRefAndShortRows) {
  const CsvRows rows = {
      {"key", "English", "Notes"},      // header
      {"label_zeta", "Zeta"},
      {"#REF!", "broken"},
      {"label_alpha", ""},              // an empty text still gets its lookup
      {"only_one_field"},
      {""},                             // an empty line
      {"label_mid#REF!x", "broken too"},
      {"label_comma", "one, \"two\""},
  };
  const std::vector<KeyText> expected = {
      {"label_zeta", "Zeta"}, {"label_alpha", ""}, {"label_comma", "one, \"two\""}};
  EXPECT_EQ(ParseKeySheet(rows), expected);
  EXPECT_TRUE(ParseKeySheet({}).empty());
  EXPECT_TRUE(ParseKeySheet({{"key", "English"}}).empty());
}

// Row numbers in the log count the header as row 0, so the third entry here is row 2. Of two equal
// keys the first one wins.
TEST(TranslationSheet, HostileAndRepeatedKeysAreSkippedWithALogLine) {
  LogCapture log;
  const CsvRows rows = {
      {"key", "English"},
      {"label_ok", "Fine"},
      {"x\"); system(\"boom", "evil"},
      {"Label_Upper", "wrong case"},
      {"label_ok", "second copy"},
  };
  EXPECT_EQ(ParseKeySheet(rows), (std::vector<KeyText>{{"label_ok", "Fine"}}));
  EXPECT_TRUE(log.Has("row 2: key \"x\"); system(\"boom\""));
  EXPECT_TRUE(log.Has("row 3: key \"Label_Upper\""));
  EXPECT_TRUE(log.Has("row 4: key \"label_ok\" repeats"));
}

TEST(TranslationSheet, TextColumnIsTwoForEnglishAndThreeForTheOthers) {
  // The returned column counts from 0, so the second column is 1.
  EXPECT_EQ(SheetTextColumn("en"), 1u);
  for (const char* id : {"pt", "es", "de", "fr", "it", "ar"}) EXPECT_EQ(SheetTextColumn(id), 2u);

  const CsvRows rows = {{"key", "English", "Translation"}, {"label_back", "Back", "Voltar"}};
  EXPECT_EQ(ParseLanguageSheet(rows, "en"), (SheetPairs{KeyText{"label_back", "Back"}}));
  EXPECT_EQ(ParseLanguageSheet(rows, "pt"), (SheetPairs{KeyText{"label_back", "Voltar"}}));
}

// Eight rows after the header give eight entries. The short row, the empty line, the row without
// text, the row without a key and the repeated "label_back" each leave an empty slot.
TEST(TranslationSheet, LanguageRowsKeepTheirPositions) {
  const CsvRows rows = {
      {"key", "English", "Texto"},
      {"label_back", "Back", "Voltar"},
      {"label_short", "No translation column"},  // too few fields
      {""},                                      // an empty line
      {"label_empty", "Empty", ""},              // no text
      {"", "No key", "Sem chave"},
      {"label_comma", "x", "um, \"dois\"\nfim\r"},
      {"Identifier", "x", "pt"},  // kept for the text file
      {"label_back", "x", "again"},
  };
  // Line feeds and carriage returns are removed without a space in their place, so "dois" and fim
  // end up joined.
  const SheetPairs expected = {
      KeyText{"label_back", "Voltar"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      KeyText{"label_comma", "um, \"dois\"fim"}, KeyText{"Identifier", "pt"}, std::nullopt};
  EXPECT_EQ(ParseLanguageSheet(rows, "pt"), expected);
  EXPECT_TRUE(ParseLanguageSheet({}, "pt").empty());
  EXPECT_EQ(ParseLanguageSheet({{"key", "English", "Texto"}}, "pt").size(), 0u);
}

}  // namespace
