// Built from string tables that the sync tool wrote at build time from the canned sheets: the
// regenerated StringsEN and StringsPT take the place of the hand-kept ones, so this test target
// only links if the written sources compile.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/text/strings/string_keys.h"
#include "core/text/strings/string_table.h"
#include "core/text/text_lookup.h"

namespace {

std::string Regenerated(const std::string& relative) {
  std::ifstream in(std::string(REGENERATED_ROOT) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RegeneratedStrings, EnglishTableHoldsTheKeySheetTexts) {
  const StringTable expected = {
      {"label_back", "Back"},
      {"label_combo", "% Hit Combo"},
      {"label_quote", "Say \"hi\", then go"},
      {"label_escape", "C:\\temp\\ ?\?= */ /* // end\\"},
      {"label_multi", "twolines"},
      {"label_ar", "نسبة مزيج الضربات"},
  };
  EXPECT_EQ(StringsEN(), expected);
}

TEST(RegeneratedStrings, PortugueseTableTakesTheThirdColumn) {
  const StringTable expected = {
      {"label_back", "Voltar"},
      {"label_combo", "% de Golpes no Combo"},
      {"label_quote", "Diga \"oi\", e vá | já"},
      {"label_escape", "\\"},
      {"label_ar", "نسبة"},
  };
  EXPECT_EQ(StringsPT(), expected);
}

TEST(RegeneratedStrings, KeyLookupsServeTheLoadedLanguage) {
  CurrentStrings strings;
  ASSERT_TRUE(TranslationFillStrings(strings, "pt"));
  EXPECT_EQ(string_label_quote(strings), "Diga \"oi\", e vá | já");
  EXPECT_EQ(string_label_multi(strings), "twolines");  // no Portuguese text: English fills in
  EXPECT_EQ(string_label_escape(strings), "\\");
  EXPECT_EQ(_s(strings, "label_combo", 7), "7 de Golpes no Combo");
}

TEST(RegeneratedStrings, KeyLookupsComeLastKeyFirstWithoutBrokenRows) {
  const std::string keys = Regenerated("src/core/text/strings/string_keys.h");
  ASSERT_EQ(keys.rfind("// String Macros\n", 0), 0u);
  EXPECT_LT(keys.find("string_label_ar("), keys.find("string_label_back("));
  EXPECT_EQ(keys.find("boom"), std::string::npos);
  EXPECT_EQ(keys.find("#REF!"), std::string::npos);
  EXPECT_NE(keys.find("// \"two\\r\\nlines\" \n"), std::string::npos);
}

// Rows whose key no table can hold ("Label_Bad") still go to the text file.
TEST(RegeneratedStrings, TextFilesHoldOneLinePerTakenRow) {
  EXPECT_EQ(Regenerated("assets/strings/pt.txt"),
            "label_back|Voltar|\n"
            "label_combo|% de Golpes no Combo|\n"
            "label_quote|Diga \"oi\", e vá \\| já|\n"
            "label_escape|\\\\|\n"
            "Label_Bad|y|\n"
            "label_ar|نسبة|\n");
  EXPECT_EQ(Regenerated("assets/strings/en.txt").rfind("label_back|Back|\n#REF!|gone|\nlabel_combo|% Hit Combo|\n", 0),
            0u);
}

}  // namespace
