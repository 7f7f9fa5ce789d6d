/*
 * Cleans crash text by cutting two prefixes and squeezing blanks, all inside the caller's buffer.
 * DebugStripInto does the work in a fixed order, and the two string functions wrap it for callers
 * that may allocate.
 */
#include "core/debug/debug_strip.h"

#include <algorithm>
#include <cstring>

namespace {

// Removes each non-overlapping occurrence, left to right, in place; returns the new length.
std::size_t RemoveAll(char* text, std::size_t length, std::string_view piece) {
  std::size_t read = 0, write = 0;
  // The write position never passes the read position, so no unread byte is overwritten. Joined
  // remains are not looked at again: "eeng::ng::" ends as "eng::".
  while (read < length) {
    if (length - read >= piece.size() && std::memcmp(text + read, piece.data(), piece.size()) == 0) {
      read += piece.size();
    } else {
      text[write++] = text[read++];
    }
  }
  return write;
}

std::size_t CollapseSpaces(char* text, std::size_t length) {
  std::size_t read = 0, write = 0;
  while (read < length) {
    if (text[read] != ' ') {
      text[write++] = text[read++];
      continue;
    }
    std::size_t run = 0;
    while (read < length && text[read] == ' ') ++run, ++read;
    // Rounds up: 8 spaces give 1, 9 give 2.
    for (std::size_t i = 0; i < (run + 7) / 8; ++i) text[write++] = ' ';
  }
  return write;
}

}  // namespace

std::size_t DebugStripInto(std::string_view text, char* out, std::size_t capacity) {
  std::size_t length = std::min(text.size(), capacity);
  std::memcpy(out, text.data(), length);
  length = RemoveAll(out, length, kRoutinePrefix);
  length = RemoveAll(out, length, kEventPrefix);
  // Done before collapsing, so that tabs and line breaks count toward a run of spaces.
  for (std::size_t i = 0; i < length; ++i)
    if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  return CollapseSpaces(out, length);
}

std::string string_debug_strip(std::string_view text) {
  // Cleaning never lengthens text, so the input's size is enough room.
  std::string out(text.size(), '\0');
  out.resize(DebugStripInto(text, out.data(), out.size()));
  return out;
}

std::string string_stacktrace(std::span<const std::string_view> lines) {
  std::string all;
  for (std::string_view line : lines) all += string_debug_strip(line) + "\n";
  return all;
}
