/*
 * Turns text into code points, reverses each stretch of Latin letters and digits in place, then
 * joins the bytes again. Everything outside those stretches keeps its position. The result holds
 * exactly the input's bytes, reordered, so even malformed input loses nothing.
 */
#include "engine/sdl/rtl_runs.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

struct CodePoint {
  std::string_view bytes;
  char32_t value = 0;
};

std::vector<CodePoint> Split(std::string_view utf8) {
  std::vector<CodePoint> points;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte's high bits give the length. For C3 A9, 0xC3 keeps its low five bits, 3, and
    // (3 << 6) | 0x29 gives U+00E9.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text must not read past it.
    length = std::min(length, utf8.size() - at);
    // A stray byte counts as neutral, like the replacement character it stands for.
    char32_t value = length == 1 ? (lead < 0x80 ? lead : 0xFFFD) : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    points.push_back({utf8.substr(at, length), value});
    at += length;
  }
  return points;
}

bool LeftToRight(char32_t c) {
  const bool latin1Letter = c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || latin1Letter;
}

// Marks that stay inside a run when a left-to-right character follows them ("Hit Combo", "1.5").
bool Joins(char32_t c) { return c == ' ' || c == '.' || c == ',' || c == ':' || c == '-' || c == '\''; }

}  // namespace

std::string ReverseLeftToRightRuns(std::string_view utf8) {
  std::vector<CodePoint> points = Split(utf8);
  for (std::size_t start = 0; start < points.size();) {
    if (!LeftToRight(points[start].value)) {
      ++start;
      continue;
    }
    std::size_t end = start + 1;
    // A mark joins only if a letter or digit follows directly: "1.5" is one run, but "a, b" is
    // two.
    while (end < points.size() && (LeftToRight(points[end].value) ||
                                   (Joins(points[end].value) && end + 1 < points.size() &&
                                    LeftToRight(points[end + 1].value))))
      ++end;
    // Whole code points move, so multi-byte letters stay valid UTF-8.
    std::reverse(points.begin() + static_cast<long>(start), points.begin() + static_cast<long>(end));
    start = end;
  }
  std::string out;
  out.reserve(utf8.size());
  for (const CodePoint& point : points) out += point.bytes;
  return out;
}

}  // namespace eng
