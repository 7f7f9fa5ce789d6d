#include "engine/sdl/rtl_runs.h"

#include <gtest/gtest.h>

namespace {

struct RunCase {
  const char* text;
  const char* prepared;
};

TEST(ReverseLeftToRightRuns, LatinAndDigitRunsReadForwardsInRightToLeft) {
  const RunCase cases[] = {
      {"", ""},
      {"12", "21"},
      {"نسبة مزيج الضربات 12", "نسبة مزيج الضربات 21"},
      {"ar: رجوع", "ra: رجوع"},
      {"% Hit Combo", "% obmoC tiH"},    // the spaces between words stay inside the run
      {"رجوع 1.5 x", "رجوع x 5.1"},       // the space before "x" joins it to the number
      {"Zurück", "kcüruZ"},               // Latin letters beyond ASCII count, byte sequences kept whole
      {"الإعدادات", "الإعدادات"},         // Arabic alone is left to the shaper
      {"a \xff b", "a \xff b"},            // a stray byte is passed through
  };
  for (const RunCase& c : cases) EXPECT_EQ(eng::ReverseLeftToRightRuns(c.text), c.prepared) << c.text;
}

}  // namespace
