/*
 * Turns parsed sheet rows into the contents of generated files: a header of key lookups, a C++
 * table builder for a language and a plain text file. The functions only return strings; writing
 * them to disk is left to the caller. Sheet text in the C++ outputs passes through Quoted and
 * CppLiteralBody so it cannot end its literal early, while the text file has its own escaping in
 * Escaped.
 */
#include "core/translation_sync/string_source_writer.h"


#include "core/text/strings/string_builders.h"

namespace {
// Splits the byte into its top two bits and two groups of three: 0x1f gives \037 and 0x7f gives
// \177.
std::string OctalEscape(unsigned char byte) {
  std::string escape = "\\";
  escape += static_cast<char>('0' + (byte >> 6));
  escape += static_cast<char>('0' + ((byte >> 3) & 7));
  escape += static_cast<char>('0' + (byte & 7));
  return escape;
}

std::string Quoted(std::string_view text) { return "\"" + CppLiteralBody(text) + "\""; }
}  // namespace

std::string CppLiteralBody(std::string_view text) {
  std::string body;
  body.reserve(text.size());
  for (char c : text) {
    // Where plain char is signed, UTF-8 bytes are negative and would pass the test for control
    // bytes below; the unsigned value prevents that.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': body += "\\\\"; break;
      case '"': body += "\\\""; break;
      case '?': body += "\\?"; break;
      case '\n': body += "\\n"; break;
      case '\r': body += "\\r"; break;
      case '\t': body += "\\t"; break;
      default:
        // Three octal digits always end the escape, whatever character follows.
        if (byte < 0x20 || byte == 0x7f) {
          body += OctalEscape(byte);
        } else {
          body += c;
        }
    }
  }
  return body;
}

std::string KeyDefinitionsSource(const std::vector<KeyText>& keys) {
  std::string source =
      "// String Macros\n"
      "#pragma once\n"
      "#include <string>\n"
      "\n"
      "#include \"core/text/text_lookup.h\"\n"
      "\n";
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    const KeyText& pair = *it;
    // The key becomes part of a function name without any escaping, so callers must pass keys that
    // satisfy IsValidStringKey, as ParseKeySheet does.
    source += "inline std::string string_" + pair.key +
              "(const CurrentStrings& strings) { return _s(strings, " + Quoted(pair.key) +
              "); }  // " + Quoted(pair.text) + " \n";
  }
  return source;
}

std::string StringTableSource(std::string_view languageId, const SheetPairs& pairs) {
  std::string source =
      "#include \"core/text/strings/string_table.h\"\n"
      "\n"
      "StringTable " + StringBuilderName(languageId) + "() {\n"
      "\tStringTable table;\n";
  for (const auto& pair : pairs) {
    if (pair && IsValidStringKey(pair->key))
      source += "\ttable.emplace(" + Quoted(pair->key) + ", " + Quoted(pair->text) + ");\n";
  }
  source +=
      "\treturn table;\n"
      "}\n";
  return source;
}

namespace {
// A field of a text-file line: its separator and the escape character are escaped.
std::string Escaped(std::string_view field) {
  std::string out;
  for (char c : field) {
    if (c == '|' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}
}  // namespace

std::string StringTextFile(const SheetPairs& pairs) {
  std::string file;
  for (const auto& pair : pairs) {
    if (!pair) continue;
    // Key "k" with text "x|y" gives the line k|x\|y| where only the unescaped bars separate
    // fields.
    file += Escaped(pair->key) + "|" + Escaped(pair->text) + "|\n";
  }
  return file;
}
