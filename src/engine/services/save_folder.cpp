/*
 * Maps the names the game gives to files under one root and works on them through folder
 * descriptors instead of full paths. Split checks a name and cuts it into parts, OpenFolder walks
 * those parts from the root, and PlaceOf joins both into an open folder plus a leaf name. The file
 * operations then act on that pair, with the reading, writing and renaming done by the whole_file
 * functions. Failures travel in errno from the walk to the caller that logs or reports them.
 */
#include "engine/services/save_folder.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/log.h"

namespace eng {
namespace {

constexpr std::size_t kMaxTextBytes = 64u << 20;
constexpr mode_t kPrivateFolder = 0700;

// Returns nullopt itself, so functions with different optional results can log and leave in one
// statement.
std::nullopt_t Refuse(std::string_view name, std::string_view why) {
  LogWrite("Save folder: refused \"" + std::string(name) + "\" (" + std::string(why) + ")");
  return std::nullopt;
}

// The cast matters: isalpha is undefined for negative char values. "C:file" is caught too, though
// it has no separator.
bool HasDriveLetter(std::string_view name) {
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

struct SplitName {
  std::vector<std::string> parts;
  bool namesFile = false;  // the name ends in a part, not in a separator or "."
};

// Empty parts and "." are dropped, so "content\local\" gives {content, local} with namesFile
// false, and "a//./b" gives {a, b} with namesFile true. An empty name gives no parts and stands
// for the root.
std::optional<SplitName> Split(std::string_view name) {
  std::string cleaned(name);
  std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
  if (cleaned.find('\0') != std::string::npos) return Refuse(name, "holds a NUL");
  if (!cleaned.empty() && cleaned.front() == '/') return Refuse(name, "absolute");
  if (HasDriveLetter(cleaned)) return Refuse(name, "drive letter");
  SplitName split;
  std::size_t start = 0;
  // The bound is <=, so that a name ending in '/' gets one more round with an empty part, which
  // sets namesFile back to false.
  while (start <= cleaned.size()) {
    std::size_t end = std::min(cleaned.find('/', start), cleaned.size());
    std::string_view part(cleaned.data() + start, end - start);
    // Refused wherever it stands, even in "a/../b", which would stay inside the root.
    if (part == "..") return Refuse(name, "leaves the save folder");
    split.namesFile = !part.empty() && part != ".";
    if (split.namesFile) split.parts.emplace_back(part);
    start = end + 1;
  }
  return split;
}

// AT_SYMLINK_NOFOLLOW looks at the entry itself, so a link to a regular file does not count as
// one.
bool IsEntryOfType(int folder, const std::string& leaf, mode_t type) {
  struct stat info {};
  return ::fstatat(folder, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && (info.st_mode & S_IFMT) == type;
}

}  // namespace

// A file's folder, opened without following a link on the way, and the file's own name.
struct SaveFolder::Place {
  FileHandle folder;
  std::string leaf;
  std::string shown;  // the full path, for log lines
};

SaveFolder::SaveFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path SaveFolder::DefaultRoot() {
  char* path = SDL_GetPrefPath("", "kelbrant");
  if (!path) {
    LogWrite(std::string("Save folder: no per-user folder: ") + SDL_GetError());
    return {};
  }
  std::filesystem::path root(path);
  SDL_free(path);
  return root;
}

std::string SaveFolder::WorkingFolder() const {
  std::string text = root_.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// Only builds the text of the path: nothing is opened, so the file need not exist and links are
// not checked.
std::optional<std::filesystem::path> SaveFolder::PathOf(std::string_view name) const {
  std::optional<SplitName> split = Split(name);
  if (!split) return std::nullopt;
  std::filesystem::path path = root_;
  for (const std::string& part : split->parts) path /= part;
  return path;
}

// Each part is opened from the one before with O_NOFOLLOW, so a link anywhere below the
// root stops the walk; only the root itself is taken as the platform gives it.
FileHandle SaveFolder::OpenFolder(std::string_view name, bool create) const {
  std::optional<SplitName> split = Split(name);
  if (!split) {
    // Callers read errno after an invalid handle, and a refused name makes no system call that
    // would set it.
    errno = EINVAL;
    return FileHandle();
  }
  FileHandle folder(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const std::string& part : split->parts) {
    if (!folder.Valid()) break;
    // An existing entry is fine at this point; if it is not a folder, the O_DIRECTORY open below
    // fails. The root itself is not created.
    if (create && ::mkdirat(folder.Get(), part.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return FileHandle();
    folder = FileHandle(::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return folder;
}

// "content\local\a.txt" gives the leaf "a.txt" and the folder "content/local/". A result does not
// mean the folder opened: callers must check folder.Valid() as well.
std::optional<SaveFolder::Place> SaveFolder::PlaceOf(std::string_view name, bool createFolders) const {
  std::optional<SplitName> split = Split(name);
  if (!split) return std::nullopt;
  if (!split->namesFile) return Refuse(name, "no file name");
  Place place;
  place.leaf = split->parts.back();
  std::string folderName;
  for (std::size_t i = 0; i + 1 < split->parts.size(); ++i) folderName += split->parts[i] + '/';
  place.shown = (root_ / folderName / place.leaf).string();
  // Opened last, so that errno still tells why the open failed when the caller looks at it.
  place.folder = OpenFolder(folderName, createFolders);
  return place;
}

FileBytes SaveFolder::Read(std::string_view name, std::size_t maxBytes) const {
  std::optional<Place> place = PlaceOf(name, false);
  if (!place) return {ReadStatus::Unreadable, {}, "a name that is refused"};
  // A missing folder on the way gives ENOENT, so it is reported as a missing file, not as an
  // unreadable one.
  if (!place->folder.Valid()) return ReadFailure(errno);
  return ReadFileIn(place->folder.Get(), place->leaf, maxBytes, false);
}

std::optional<std::string> SaveFolder::ReadText(std::string_view name) const {
  FileBytes file = Read(name, kMaxTextBytes);
  if (file.status == ReadStatus::Ok) return std::move(file.bytes);
  // A missing file is an ordinary answer and stays out of the log.
  if (file.status != ReadStatus::Missing) LogWrite("Save folder: cannot read \"" + std::string(name) + "\": " + file.why);
  return std::nullopt;
}

// Missing folders are not created here, so CreateFolder must come first for a file in a new
// folder.
bool SaveFolder::Write(std::string_view name, std::string_view text, WriteMode mode) const {
  std::optional<Place> place = PlaceOf(name, false);
  if (!place) return false;
  if (!place->folder.Valid()) {
    LogWrite("Save folder: cannot open the folder of " + place->shown + ": " + std::strerror(errno));
    return false;
  }
  return WriteFileIn(place->folder.Get(), place->leaf, text, mode, place->shown);
}

bool SaveFolder::WriteText(std::string_view name, std::string_view text) const {
  return Write(name, text, WriteMode::Replace);
}

bool SaveFolder::WriteNewText(std::string_view name, std::string_view text) const {
  return Write(name, text, WriteMode::KeepOld);
}

bool SaveFolder::MoveToNewName(std::string_view from, std::string_view to) const {
  std::optional<Place> source = PlaceOf(from, false);
  std::optional<Place> target = PlaceOf(to, false);
  if (!source || !target || !source->folder.Valid() || !target->folder.Valid() ||
      !IsEntryOfType(source->folder.Get(), source->leaf, S_IFREG)) {
    // MoveAside's loop takes EEXIST as "try the next number", so a leftover EEXIST from an earlier
    // call must not show through here.
    errno = EINVAL;
    return false;
  }
  return RenameWithoutReplacing(source->folder.Get(), source->leaf, target->folder.Get(), target->leaf);
}

bool SaveFolder::FileExists(std::string_view name) const {
  std::optional<Place> place = PlaceOf(name, false);
  return place && place->folder.Valid() && IsEntryOfType(place->folder.Get(), place->leaf, S_IFREG);
}

// A folder or a link of that name is left alone and gives false.
bool SaveFolder::DeleteFile(std::string_view name) const {
  std::optional<Place> place = PlaceOf(name, false);
  return place && place->folder.Valid() && IsEntryOfType(place->folder.Get(), place->leaf, S_IFREG) &&
         ::unlinkat(place->folder.Get(), place->leaf.c_str(), 0) == 0;
}

// The source is read completely before the target is replaced, so a failed read leaves the target
// as it was.
bool SaveFolder::CopyFile(std::string_view from, std::string_view to) const {
  FileBytes file = Read(from, kMaxTextBytes);
  if (file.status != ReadStatus::Ok) {
    LogWrite("Save folder: cannot copy from \"" + std::string(from) + "\"");
    return false;
  }
  return WriteText(to, file.bytes);
}

bool SaveFolder::ImportFile(const std::filesystem::path& source, std::string_view to) const {
  // Unlike reads inside the save folder, ReadWholeFile follows a link at the end of the path.
  FileBytes file = ReadWholeFile(source, kMaxTextBytes);
  if (file.status != ReadStatus::Ok) {
    LogWrite("Save folder: cannot copy from " + source.string());
    return false;
  }
  return WriteText(to, file.bytes);
}

bool SaveFolder::FolderExists(std::string_view name) const { return OpenFolder(name, false).Valid(); }

bool SaveFolder::CreateFolder(std::string_view name) const {
  // Returns early so that a refused name is logged once; OpenFolder would split and log it again.
  if (!Split(name)) return false;
  if (OpenFolder(name, true).Valid()) return true;
  LogWrite("Save folder: cannot create \"" + std::string(name) + "\": " + std::strerror(errno));
  return false;
}

namespace {
// Whether a listed entry is a folder (true) or a regular file (false); none for anything else.
// The listing tells the kind on most file systems; only where it does not is the entry asked.
std::optional<bool> EntryIsFolder(int folder, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type == DT_REG) return false;
  if (entry.d_type != DT_UNKNOWN) return std::nullopt;
  // Some file systems report DT_UNKNOWN, and only then is a stat call spent on the entry.
  if (IsEntryOfType(folder, entry.d_name, S_IFDIR)) return true;
  if (IsEntryOfType(folder, entry.d_name, S_IFREG)) return false;
  return std::nullopt;
}

// The regular files and folders of an open folder, sorted by name; the folder is closed after.
std::vector<FolderEntry> EntriesOf(FileHandle folder) {
  std::vector<FolderEntry> entries;
  if (!folder.Valid()) return entries;
  DIR* listing = ::fdopendir(folder.Get());
  if (!listing) return entries;
  // Comes after the check above: when fdopendir fails, the handle still owns the descriptor and
  // closes it. Without the release, the descriptor would be closed twice.
  folder.Release();  // the listing owns it now
  while (const dirent* entry = ::readdir(listing)) {
    std::string leaf = entry->d_name;
    if (leaf == "." || leaf == "..") continue;
    if (const std::optional<bool> folderEntry = EntryIsFolder(::dirfd(listing), *entry))
      entries.push_back({leaf, *folderEntry});
  }
  ::closedir(listing);
  // readdir gives no fixed order. Names compare by character code, so "a10" comes before "a2".
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}
}  // namespace

std::vector<FolderEntry> SaveFolder::List(std::string_view name) const { return EntriesOf(OpenFolder(name, false)); }

std::vector<FolderListing> SaveFolder::ListFolders(std::string_view name) const {
  std::vector<FolderListing> folders;
  FileHandle parent = OpenFolder(name, false);
  if (!parent.Valid()) return folders;
  // The listing closes what it reads, and each folder below opens from the parent.
  const FileHandle keep(::fcntl(parent.Get(), F_DUPFD_CLOEXEC, 0));
  if (!keep.Valid()) return folders;
  for (FolderEntry& entry : EntriesOf(std::move(parent))) {
    if (!entry.isFolder) continue;
    // The entry may have changed since it was listed. One that is gone or has become a link fails
    // to open and is left out.
    FileHandle folder(::openat(keep.Get(), entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Valid()) folders.push_back({std::move(entry.name), EntriesOf(std::move(folder))});
  }
  return folders;
}

}  // namespace eng
