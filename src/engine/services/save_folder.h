#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// The one folder the game reads and writes. Every name the game gives ("kelbSteam.ini",
// "content\local\backgrounds\", "tmp\") is relative to the root; backslashes become '/'.
// A name that would leave the folder ("..", an absolute path, a drive letter) is refused
// with a log line, and the operation fails. Files and folders it creates are private to
// the user.
class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path root);

  // The platform's per-user folder for the game (created if missing); "" when unavailable.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }
  // The root as text ending in '/', as the game shows it or hands it to native dialogs.
  std::string WorkingFolder() const;

  // The full path of a name, or nullopt (logged) when the name is refused.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  // Text files are written whole; a read gives the bytes unchanged, line breaks included.
  bool WriteText(std::string_view name, std::string_view text) const;
  std::optional<std::string> ReadText(std::string_view name) const;

  bool FileExists(std::string_view name) const;
  bool DeleteFile(std::string_view name) const;
  bool CopyFile(std::string_view from, std::string_view to) const;
  // Copies a file from outside the save folder (one the player picked) into it.
  bool ImportFile(const std::filesystem::path& source, std::string_view to) const;

  bool FolderExists(std::string_view name) const;
  // Creates the folder and any missing parents.
  bool CreateFolder(std::string_view name) const;
  // Entries sorted by name; empty when the folder is missing or refused.
  std::vector<FolderEntry> List(std::string_view name) const;

 private:
  bool CopyInto(const std::filesystem::path& source, std::string_view to) const;

  std::filesystem::path root_;
};

}  // namespace eng
