/*
 * Checks the exact text of the three kinds of output made from sheet rows: the key lookup header,
 * the table source of one language and its plain text file. The two C++ outputs pass sheet text
 * through the literal escaper, so that a translation cannot end its string or comment early. The
 * text file has its own, smaller set of escapes and keeps rows that the table source leaves out.
 */
#include "core/translation_sync/string_source_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Control characters become octal escapes of three digits, the most an octal escape can take. Byte
// 0x1b followed by "1" therefore gives \0331 and reads back as two characters, where a hex escape
// would swallow the digit.
TEST(StringSourceWriter, LiteralBodyEscapesWhatCouldEndIt) {
  struct Case {
    std::string text;
    std::string body;
  };
  // The NUL case passes its length of 8, because a plain literal would be cut at the NUL.
  const Case cases[] = {
      {"Back", "Back"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"C:\\path\\", "C:\\\\path\\\\"},
      {"\"); system(\"rm -rf /\"); //", "\\\"); system(\\\"rm -rf /\\\"); //"},
      {"?" "?/ trigraph", "\\?\\?/ trigraph"},  // split so this file holds no trigraph
      {"*/ /* //", "*/ /* //"},
      {"line\nbreak\r\ttab", "line\\nbreak\\r\\ttab"},
      {std::string("nul\0byte", 8), "nul\\000byte"},
      {"\x1b" "1", "\\0331"},  // the digit after stays a digit, not part of the escape
      {"\x7f", "\\177"},
      {"نسبة مزيج", "نسبة مزيج"},
      {"100% Hit, Combo", "100% Hit, Combo"},
  };
  for (const Case& c : cases) EXPECT_EQ(CppLiteralBody(c.text), c.body) << c.text;
}

// The English text is repeated in a line comment after each function. It has to be escaped there
// as well, or the line feed in "label_evil" would end the comment and put the rest into the code.
TEST(StringSourceWriter, KeyDefinitionsListTheLastKeyFirst) {
  const std::string source = KeyDefinitionsSource(
      {{"label_back", "Back"}, {"label_empty", ""}, {"label_evil", "x\\\n\"*/"}});
  EXPECT_EQ(source,
            "// String Macros\n"
            "#pragma once\n"
            "#include <string>\n"
            "\n"
            "#include \"core/text/text_lookup.h\"\n"
            "\n"
            "inline std::string string_label_evil(const CurrentStrings& strings) { return "
            "_s(strings, \"label_evil\"); }  // \"x\\\\\\n\\\"*/\" \n"
            "inline std::string string_label_empty(const CurrentStrings& strings) { return "
            "_s(strings, \"label_empty\"); }  // \"\" \n"
            "inline std::string string_label_back(const CurrentStrings& strings) { return "
            "_s(strings, \"label_back\"); }  // \"Back\" \n");
}

// Five entries give two table lines: the empty slot, "Identifier" and the key with a space are
// left out.
TEST(StringSourceWriter, TableSourceMakesAddsAndReturnsWithOneTabInside) {
  const SheetPairs pairs = {KeyText{"label_back", "Voltar"}, std::nullopt, KeyText{"Identifier", "pt"},
                            KeyText{"label_quote", "um \"dois\""}, KeyText{"label x", "y"}};
  EXPECT_EQ(StringTableSource("pt", pairs),
            "#include \"core/text/strings/string_table.h\"\n"
            "\n"
            "StringTable StringsPT() {\n"
            "\tStringTable table;\n"
            "\ttable.emplace(\"label_back\", \"Voltar\");\n"
            "\ttable.emplace(\"label_quote\", \"um \\\"dois\\\"\");\n"
            "\treturn table;\n"
            "}\n");
  // No pairs still give a complete function that returns an empty table, named after the
  // upper-cased id.
  EXPECT_EQ(StringTableSource("lt", {}),
            "#include \"core/text/strings/string_table.h\"\n\nStringTable StringsLT() {\n"
            "\tStringTable table;\n\treturn table;\n}\n");
}

// A bar ends a field, so a bar inside a key or text gets a backslash, and a backslash is doubled:
// a|b\c becomes a\|b\\c. Empty slots are the one thing skipped here.
TEST(StringSourceWriter, TextFileTakesEveryRowAndEscapesBarsAndBackslashes) {
  const SheetPairs pairs = {KeyText{"label_back", "Back"}, std::nullopt, KeyText{"label_bar", "a|b\\c"},
                            KeyText{"label_ar", "نسبة"}, KeyText{"Identifier", "pt"}, KeyText{"odd|key", "x"}};
  EXPECT_EQ(StringTextFile(pairs),
            "label_back|Back|\nlabel_bar|a\\|b\\\\c|\nlabel_ar|نسبة|\nIdentifier|pt|\nodd\\|key|x|\n");
  EXPECT_EQ(StringTextFile({}), "");
}

}  // namespace
