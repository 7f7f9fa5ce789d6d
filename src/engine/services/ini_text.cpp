#include "engine/services/ini_text.h"

namespace eng {
namespace {

bool IsControlByte(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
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

std::optional<std::string> FindLineDamage(std::string_view line) {
  if (line.size() > kIniMaxLineBytes) return "a line is too long";
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return std::nullopt;
  if (trimmed.front() == '[') {
    if (trimmed.find(']') == std::string_view::npos) return "an unclosed section header";
    return std::nullopt;
  }
  std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return "a line without '='";
  if (Trim(trimmed.substr(0, equals)).empty()) return "a value without a key";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindIniDamage(std::string_view text) {
  if (text.size() > kIniMaxFileBytes) return "too large";
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsControlByte(c) && c != '\n' && c != '\r') return "control bytes";
    std::size_t length = Utf8Length(text, i);
    if (length == 0) return "invalid UTF-8";
    i += length;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (auto damage = FindLineDamage(text.substr(start, end - start))) return damage;
    start = end + 1;
  }
  return std::nullopt;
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
