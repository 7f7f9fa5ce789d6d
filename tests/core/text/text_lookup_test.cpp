/*
 * Checks how the table of current texts is filled and read. Filling merges a language's own table
 * over English, and lookup then finds a key and puts arguments into its text.
 */
#include "core/text/text_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextLookup, MissingKeyYieldsTheKeyMarked) {
  // An empty table shows that a lookup needs nothing loaded: it still returns something readable.
  const CurrentStrings empty;
  EXPECT_EQ(StringByKey(empty, "label_start"), "label_start (!)");
  EXPECT_EQ(_s(empty, "label_start"), "label_start (!)");
  // The marked key is filled like any text.
  EXPECT_EQ(_s(empty, "odd_%_key", 3), "odd_3_key (!)");

  CurrentStrings strings;
  ASSERT_TRUE(TranslationFillStrings(strings, "en"));
  EXPECT_EQ(StringByKey(strings, "Label_Start"), "Label_Start (!)");  // case counts
  EXPECT_EQ(StringByKey(strings, "label_unknown"), "label_unknown (!)");
}

TEST(TextLookup, LookupFillsPlaceholders) {
  CurrentStrings strings;
  ASSERT_TRUE(TranslationFillStrings(strings, "en"));
  // Without arguments the mark stays in the text, so it can be filled later with `_f`, to the same
  // result.
  EXPECT_EQ(_s(strings, "label_combo"), "% Hit Combo");
  EXPECT_EQ(_s(strings, "label_combo", 12), "12 Hit Combo");
  EXPECT_EQ(_f(_s(strings, "label_combo"), 12), "12 Hit Combo");
}

TEST(TextLookup, MergeTakesOwnTextsAndEnglishForTheGaps) {
  const StringTable english = {{"a", "A"}, {"b", "B"}, {"c", "C#D"}, {"d", "D"}};
  // Has a case for each rule: "b" is empty and falls back to English, "d" is absent and does too,
  // and "extra" has no English key and is dropped. Each # becomes a line break, even when doubled.
  const StringTable own = {{"a", "own a"}, {"b", ""}, {"c", "own#c##"}, {"extra", "X"}};
  CurrentStrings strings = {{"stale", "left over"}};
  MergeStrings(strings, english, &own);

  EXPECT_EQ(strings, (CurrentStrings{{"a", "own a"}, {"b", "B"}, {"c", "own\nc\n\n"}, {"d", "D"}}));
}

TEST(TextLookup, MergeWithoutOwnTableIsEnglish) {
  // An empty English text stays empty, as there is nothing further to fall back on.
  const StringTable english = {{"a", "A#B"}, {"b", ""}};
  CurrentStrings strings;
  MergeStrings(strings, english, nullptr);
  EXPECT_EQ(strings, (CurrentStrings{{"a", "A\nB"}, {"b", ""}}));
}

TEST(TextLookup, FillingForEachLanguage) {
  struct Case { const char* id; const char* back; const char* combo; };
  const Case cases[] = {
      {"en", "Back", "7 Hit Combo"},
      {"de", "Zurück", "7 Hit Combo"},
      {"es", "Volver", "7 de golpes en combo"},
      {"ar", "رجوع", "نسبة مزيج الضربات 7"},
      // No table of its own: every text in English.
      {"lt", "Back", "7 Hit Combo"},
      {"xx", "Back", "7 Hit Combo"},
  };
  const StringTable english = StringsEN();
  for (const Case& c : cases) {
    // Starts with an old entry to prove that filling replaces the contents instead of adding to
    // them, as happens on a change of language.
    CurrentStrings strings = {{"stale", "left over"}};
    // Succeeds even for an unknown code such as "xx", which gets the English texts, so true does
    // not mean that the language was found.
    ASSERT_TRUE(TranslationFillStrings(strings, c.id)) << c.id;
    EXPECT_EQ(strings.size(), english.size()) << c.id;
    EXPECT_EQ(strings.count("stale"), 0u) << c.id;
    EXPECT_EQ(StringByKey(strings, "label_back"), c.back) << c.id;
    EXPECT_EQ(_s(strings, "label_combo", 7), c.combo) << c.id;
  }
}

}  // namespace
