#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// How an open went. A damaged or unreadable file reads as empty (every key its default) and
// is moved aside to "<name>.bad", so the next save never overwrites what the player had.
enum class IniOpen { Read, Missing, SetAside };

// An INI file of sections and keys, each holding a number or a text. Keys the game never
// asks for are kept as they were. Section and key names are case-insensitive.
class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Loads the file (replacing whatever was open). The file need not exist yet.
  IniOpen Open(const std::filesystem::path& path);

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

  // Writes the whole file now. False (logged) when it cannot; the old file then stays.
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
