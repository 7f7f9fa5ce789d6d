/*
 * Converts doubles to text and back with std::to_chars and std::from_chars, which ignore the
 * locale, so the decimal separator is '.' in both directions.
 */
#include "engine/services/number_text.h"

#include <charconv>
#include <cmath>

namespace eng {

std::string FormatNumber(double value) {
  if (value == 0) return "0";  // also folds -0
  // Plain digits for the magnitudes a game stores; exponents only where digits would run long.
  double magnitude = std::fabs(value);
  // No precision is passed, so to_chars picks the fewest digits that read back exactly. 1e20 is
  // written out as 1 and twenty zeros; 1e21 misses the bound and becomes "1e+21".
  auto format = (magnitude >= 1e-6 && magnitude < 1e21) ? std::chars_format::fixed : std::chars_format::general;
  char text[400];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, format);
  if (error != std::errc{}) return "0";
  return std::string(text, end);
}

std::optional<double> ParseNumber(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a leading '-' but no '+'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" parses but stops early, and "inf" parses to the end; both are refused here.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace eng
