/*
 * Turns arguments into text with PlaceholderText and lets FillPlaceholders put them into the "%"
 * marks one at a time.
 */
#include "core/text/text_fill.h"

#include <charconv>
#include <cmath>

namespace {
// Whole numbers within this range print without a fraction ("12", not "12.0").
constexpr double kLargestWholeAsInteger = 9e15;
}  // namespace

std::string FillPlaceholders(std::string text, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // The search restarts at the front for each argument: "%-%" filled with "%a" and "b" becomes
    // "%a-%", then "ba-%".
    const std::size_t mark = text.find('%');
    if (mark == std::string::npos) break;
    text.replace(mark, 1, arg);
  }
  return text;
}

std::string PlaceholderText(std::string_view value) { return std::string(value); }

std::string PlaceholderText(double value) {
  // The size limit keeps the cast within the range of long long.
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < kLargestWholeAsInteger) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // std::to_chars writes no terminating zero, so result.ptr marks the end.
  return std::string(text, result.ptr);
}
