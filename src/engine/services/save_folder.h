#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/whole_file.h"

namespace eng {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// A folder and what it holds, as SaveFolder::List gives it.
struct FolderListing {
  std::string name;
  std::vector<FolderEntry> entries;
};

// The one folder the game reads and writes. Every name the game gives ("kelbSteam.ini",
// "content\local\backgrounds\", "tmp\") is relative to the root; backslashes become '/'.
// A name that would leave the folder ("..", an absolute path, a drive letter) is refused
// with a log line, and the operation fails. Below the root no link is ever followed and
// only regular files and folders are used, so nothing planted in the folder leads out of
// it. Files and folders it creates are private to the user.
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
  // A read that tells a missing file from one that cannot be read; it logs only refused names.
  FileBytes Read(std::string_view name, std::size_t maxBytes) const;
  // Like WriteText, but fails when the name is taken, so an earlier file is never replaced.
  bool WriteNewText(std::string_view name, std::string_view text) const;
  // Gives a file a new name in the same folder; fails when that name is taken.
  bool MoveToNewName(std::string_view from, std::string_view to) const;

  bool FileExists(std::string_view name) const;
  bool DeleteFile(std::string_view name) const;
  bool CopyFile(std::string_view from, std::string_view to) const;
  // Copies a file from outside the save folder (one the player picked) into it.
  bool ImportFile(const std::filesystem::path& source, std::string_view to) const;

  bool FolderExists(std::string_view name) const;
  // Creates the folder and any missing parents.
  bool CreateFolder(std::string_view name) const;
  // Entries sorted by name; empty when the folder is missing or refused. Anything that is
  // neither a regular file nor a folder (a link, a FIFO) is left out.
  std::vector<FolderEntry> List(std::string_view name) const;
  // Each folder directly inside `name` with its own listing, sorted by name. One walk from the
  // root for all of them, so a folder of many folders is cheap to look through.
  std::vector<FolderListing> ListFolders(std::string_view name) const;

 private:
  struct Place;
  std::optional<Place> PlaceOf(std::string_view name, bool createFolders) const;
  FileHandle OpenFolder(std::string_view name, bool create) const;
  bool Write(std::string_view name, std::string_view text, WriteMode mode) const;

  std::filesystem::path root_;
};

}  // namespace eng
