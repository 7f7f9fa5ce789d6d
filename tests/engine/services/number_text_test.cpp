/*
 * Checks that numbers become short text and that the text reads back as the same double.
 * FormatNumber and ParseNumber are tested apart with fixed cases, then together on random values.
 * Text that is not entirely one finite number must give no value.
 */
#include "engine/services/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace {

TEST(FormatNumber, WritesNoNeedlessDecimals) {
  // Minus zero loses its sign. The last literal is 2^53 + 1, which already rounds to
  // 9007199254740992 before the call, while 0.1 + 0.2 needs all 17 digits to stay distinct from
  // 0.3.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {37, "37"},       {0.7, "0.7"},           {0.4, "0.4"},      {-2.5, "-2.5"},
      {0, "0"},         {-0.0, "0"},            {100000, "100000"}, {1e20, "100000000000000000000"},
      {1e-7, "1e-07"},  {1e300, "1e+300"},      {0.1 + 0.2, "0.30000000000000004"},
      {9007199254740993.0, "9007199254740992"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, ReadsBackToTheSameDouble) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random values reach every magnitude, including the tiniest;
    // infinities and NaNs also turn up and are skipped.
    double value = std::bit_cast<double>(bits(random));
    if (!std::isfinite(value)) continue;
    auto back = eng::ParseNumber(eng::FormatNumber(value));
    ASSERT_TRUE(back) << eng::FormatNumber(value);
    EXPECT_EQ(*back, value == 0 ? 0.0 : value) << eng::FormatNumber(value);
  }
}

TEST(ParseNumber, AcceptsWholeNumbersOnly) {
  // Outer spaces and a single plus are accepted; 1e999 is refused because it overflows a double.
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"37", 37},        {"37.0", 37},      {"37.000000", 37}, {" 2.5 ", 2.5},   {"+4", 4},
      {"-0.25", -0.25},  {"1e3", 1000},     {"", std::nullopt}, {"abc", std::nullopt},
      {"37abc", std::nullopt}, {"3 7", std::nullopt}, {"++1", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt}, {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::ParseNumber(c.text), c.value) << c.text;
}

}  // namespace
