/*
 * Sifts INI text line by line before a parser sees it, and cleans text so that it fits on one
 * line. SortIniLines strips leading blanks and byte order marks from each line, has Judge check
 * its length, bytes and form, and sorts it into sound text or a list of numbered reasons.
 * MakeLineSafe uses the same UTF-8 and control byte checks, so its result holds no bytes that
 * Judge would report as damage.
 */
#include "engine/services/ini_text.h"

#include <optional>

namespace eng {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsControlByte(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  // Leads from 0x80 to 0xC1 give 0: they are continuation bytes or could start only overlong
  // forms. For C3 A9 the lead gives 2, and A9 masked with C0 is 80, so the result is 2.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  unsigned char second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
  if (lead == 0xED && second > 0x9F) return 0;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;  // overlong
  if (lead == 0xF4 && second > 0x8F) return 0;  // beyond U+10FFFF
  return length;
}

std::string_view Trim(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::string_view> FindByteDamage(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    if (IsControlByte(static_cast<unsigned char>(line[i]))) return "control bytes";
    std::size_t length = Utf8Length(line, i);
    if (length == 0) return "invalid UTF-8";
    i += length;
  }
  return std::nullopt;
}

enum class LineKind { Other, Header };

struct LineVerdict {
  LineKind kind = LineKind::Other;
  std::optional<std::string_view> damage;
};

LineVerdict Judge(std::string_view line) {
  if (line.size() > kIniMaxLineBytes) return {LineKind::Other, "a line too long"};
  if (auto damage = FindByteDamage(line)) return {LineKind::Other, damage};
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return {};
  if (trimmed.front() == '[') {
    std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return {LineKind::Header, "an unclosed section header"};
    if (Trim(trimmed.substr(1, close - 1)).empty()) return {LineKind::Header, "a section header without a name"};
    return {LineKind::Header, std::nullopt};
  }
  std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return {LineKind::Other, "a line without '='"};
  if (Trim(trimmed.substr(0, equals)).empty()) return {LineKind::Other, "a value without a key"};
  return {};
}

}  // namespace

bool IsIniBinary(std::string_view text) { return text.find('\0') != std::string_view::npos; }

std::string_view WithoutLeadingMarks(std::string_view line) {
  // Blanks and marks can alternate, so one pass is not enough: mark, blank, mark, [a] comes out as
  // [a].
  for (;;) {
    std::size_t start = line.find_first_not_of(" \t");
    line.remove_prefix(start == std::string_view::npos ? line.size() : start);
    if (!line.starts_with(kByteOrderMark)) return line;
    line.remove_prefix(kByteOrderMark.size());
  }
}

IniLines SortIniLines(std::string_view text) {
  IniLines lines;
  bool underDamagedHeader = false;
  std::size_t number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    std::string_view line = WithoutLeadingMarks(text.substr(start, end - start));
    start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    ++number;
    LineVerdict verdict = Judge(line);
    // An unclosed or nameless header also drops the keys after it, which would otherwise join the
    // section before; the next sound header ends that.
    if (verdict.kind == LineKind::Header) underDamagedHeader = verdict.damage.has_value();
    if (verdict.damage) {
      lines.skipped.push_back("line " + std::to_string(number) + ": " + std::string(*verdict.damage));
    } else if (underDamagedHeader) {
      if (!Trim(line).empty()) lines.skipped.push_back("line " + std::to_string(number) + ": under a damaged header");
    } else {
      lines.sound.append(line).push_back('\n');
    }
  }
  return lines;
}

std::string MakeLineSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = Utf8Length(text, i);
    if (length == 0) {
      safe += '?';
      ++i;
      continue;
    }
    if (length == 1 && IsControlByte(static_cast<unsigned char>(text[i]))) {
      safe += ' ';
    } else {
      safe.append(text, i, length);
    }
    i += length;
  }
  return safe;
}

}  // namespace eng
