#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/save_folder.h"

namespace eng {

// How an open went. A player never loses what the file held: whatever is not read is kept
// aside (see set_aside.h) before a save can replace it.
enum class IniOpen {
  Read,        // every line was sound
  Missing,     // no file yet; every key gives its default
  Repaired,    // damaged lines were skipped (logged); the first save keeps the old file aside
  SetAside,    // not text at all (binary, over 1 MiB): moved aside, every key gives its default
  Unreadable,  // could not be opened or read (no permission, a link, not a regular file): every
               // key gives its default and the file is left untouched; saves are refused
};

// An INI file of sections and keys, each holding a number or a text. Keys the game never
// asks for are kept as they were. Section and key names are case-insensitive.
class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Loads the file `name` of the folder (replacing whatever was open). It need not exist yet.
  IniOpen Open(const SaveFolder& folder, std::string_view name);

  // A key that is missing, or holds a text where a number is asked, gives the default.
  double ReadNumber(std::string_view section, std::string_view key, double fallback) const;
  std::string ReadText(std::string_view section, std::string_view key, std::string_view fallback) const;
  void WriteNumber(std::string_view section, std::string_view key, double value);
  // Line breaks and invalid UTF-8 cannot live in one line of the file: they become ' ' and '?'.
  void WriteText(std::string_view section, std::string_view key, std::string_view value);

  bool KeyExists(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  void DeleteKey(std::string_view section, std::string_view key);
  void DeleteSection(std::string_view section);

  // Writes the whole file now. False (logged) when it cannot or may not; the old file then stays.
  bool Save();
  // Saves when anything changed since the open, then forgets the file. An unchanged file
  // has nothing new to write, and the game opens and closes the settings on every read.
  bool Close();

  // The text the file would be saved as.
  std::string Text() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
