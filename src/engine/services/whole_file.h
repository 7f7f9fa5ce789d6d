#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Reading and writing a file in one piece. Writes never leave a half-written file behind:
// the bytes go to a temporary file of a name no other process uses, are flushed to disk,
// renamed over the old file, and the folder entry is flushed too. New files are readable by
// the user only (they may hold a token).

// Unreadable covers every failure but a missing file: no permission, too many open files, a
// link where no link may be, something that is not a regular file (a FIFO never blocks).
enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

struct FileBytes {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;  // filled only when status is Ok
  std::string why;    // for a log line, when status is Unreadable
};

// What a read that failed with `error` gives: Missing for ENOENT, else Unreadable.
FileBytes ReadFailure(int error);

// A file descriptor, closed when it goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

// A file `leaf` inside the open folder `folder`. A link in the leaf's place is never followed
// unless `followLink`. Writes log their failures, naming the file `shown`; KeepOld refuses
// when `leaf` already exists, so an earlier file is never replaced.
FileBytes ReadFileIn(int folder, const std::string& leaf, std::size_t maxBytes, bool followLink);
enum class WriteMode { Replace, KeepOld };
bool WriteFileIn(int folder, const std::string& leaf, std::string_view bytes, WriteMode mode, std::string_view shown);

// Renames within or between open folders, failing (EEXIST) when `to` is taken.
bool RenameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to);

// The same by path, for files outside the save folder (one the player picked, a build
// tool's output); links on the way are followed.
FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);
// False (with a log line) on any failure; the old file, if any, is then untouched.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace eng
