/*
 * Checks how % marks in a text are replaced by arguments, first with ready strings and then with
 * values of mixed types.
 */
#include "core/text/text_fill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each argument searches from the start again: "% then %" becomes "5% then %", then "5x then %",
// then "5x then y". Spare arguments are dropped and spare marks stay.
TEST(TextFill, EachArgumentFillsTheFirstMarkLeft) {
  struct Case { std::string text; std::vector<std::string> args; std::string expected; };
  const Case cases[] = {
      {"% Hit Combo", {"12"}, "12 Hit Combo"},
      {"% and %", {"a"}, "a and %"},
      {"% and %", {"a", "b"}, "a and b"},
      {"no marks", {"a", "b"}, "no marks"},
      {"% then %", {"5%", "x", "y"}, "5x then y"},  // a mark brought in is filled next
      {"%%", {"1", "2", "3"}, "12"},
      {"%", {}, "%"},
      {"", {"a"}, ""},
      {"نسبة مزيج الضربات %", {"7"}, "نسبة مزيج الضربات 7"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.args), c.expected) << c.text;
}

// Whole doubles lose their decimals, so 3.0 reads "3" while 2.5 stays "2.5".
TEST(TextFill, ArgumentsOfAnyKindBecomeText) {
  EXPECT_EQ(_f("% Hit Combo", 12), "12 Hit Combo");
  EXPECT_EQ(_f("%/%/%", std::string("a"), "b", 3.0), "a/b/3");
  EXPECT_EQ(_f("% %", -4LL, 2.5), "-4 2.5");
  EXPECT_EQ(_f("Combo à % de coups", 9u), "Combo à 9 de coups");
  EXPECT_EQ(_f("left % alone"), "left % alone");
}

}  // namespace
