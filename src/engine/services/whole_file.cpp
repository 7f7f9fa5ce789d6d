#include "engine/services/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace eng {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr int kTempAttempts = 100;

void LogFailure(std::string_view what, std::string_view shown) {
  LogWrite(std::string(what) + " " + std::string(shown) + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The process id keeps two games on one machine apart, the counter two saves in one game;
// O_EXCL still refuses a name left behind by a crash or planted in the folder.
FileHandle CreateTemporary(int folder, const std::string& leaf, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    name = leaf + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
    if (fd >= 0 || errno != EEXIST) return FileHandle(fd);
  }
  return FileHandle();
}

// The process that left "<leaf>.<pid>-<n>.tmp", if the name is one of ours; 0 otherwise.
pid_t TemporaryOwner(const std::string& entry, const std::string& leaf) {
  const std::string prefix = leaf + ".", suffix = ".tmp";
  if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return 0;
  }
  const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
      middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos) {
    return 0;
  }
  return static_cast<pid_t>(std::strtoll(middle.c_str(), nullptr, 10));
}

// A save killed between creating its temporary file and the rename leaves that file behind;
// once its process is gone nobody will finish it, so the next save of the same file clears it.
void RemoveAbandonedTemporaries(int folder, const std::string& leaf) {
  const int scan = ::dup(folder);
  if (scan < 0) return;
  DIR* dir = ::fdopendir(scan);
  if (!dir) {
    ::close(scan);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = TemporaryOwner(entry->d_name, leaf);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

bool Publish(int folder, const std::string& temp, const std::string& leaf, WriteMode mode) {
  if (mode == WriteMode::Replace) return ::renameat(folder, temp.c_str(), folder, leaf.c_str()) == 0;
  return RenameWithoutReplacing(folder, temp, folder, leaf);
}

FileHandle OpenParent(const std::filesystem::path& path) {
  std::filesystem::path parent = path.parent_path();
  if (parent.empty()) parent = ".";
  return FileHandle(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

FileBytes ReadFailure(int error) {
  if (error == ENOENT) return {ReadStatus::Missing, {}, {}};
  // O_NOFOLLOW meeting a link fails with ELOOP, whose own text speaks of loops.
  return {ReadStatus::Unreadable, {}, error == ELOOP ? "a link" : std::strerror(error)};
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

int FileHandle::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

bool RenameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
  if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link also fails when the name is taken.
  if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) != 0) return false;
  ::unlinkat(fromFolder, from.c_str(), 0);
  return true;
}

FileBytes ReadFileIn(int folder, const std::string& leaf, std::size_t maxBytes, bool followLink) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer; fstat then refuses it.
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  FileHandle file(::openat(folder, leaf.c_str(), flags));
  if (!file.Valid()) return ReadFailure(errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return ReadFailure(errno);
  if (!S_ISREG(info.st_mode)) return {ReadStatus::Unreadable, {}, "not a regular file"};
  FileBytes result{ReadStatus::Ok, {}, {}};
  char chunk[16384];
  for (;;) {
    ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadFailure(errno);
    if (n == 0) return result;
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return {ReadStatus::TooLarge, {}, {}};
    result.bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

bool WriteFileIn(int folder, const std::string& leaf, std::string_view bytes, WriteMode mode, std::string_view shown) {
  std::string temp;
  FileHandle file = CreateTemporary(folder, leaf, temp);
  if (!file.Valid()) {
    LogFailure("Cannot create a temporary file for", shown);
    return false;
  }
  bool ok = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
  if (::close(file.Release()) != 0) ok = false;
  if (!ok) {
    LogFailure("Cannot write", shown);
    ::unlinkat(folder, temp.c_str(), 0);
    return false;
  }
  if (!Publish(folder, temp, leaf, mode)) {
    int error = errno;
    LogFailure(mode == WriteMode::Replace ? "Cannot replace" : "Cannot create", shown);
    ::unlinkat(folder, temp.c_str(), 0);
    errno = error;  // the caller may tell a taken name from other failures
    return false;
  }
  RemoveAbandonedTemporaries(folder, leaf);
  // A rename is only durable once the folder that holds the entry is flushed as well.
  if (::fsync(folder) != 0) LogFailure("Cannot flush the folder of", shown);
  return true;
}

FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileHandle folder = OpenParent(path);
  if (!folder.Valid()) return ReadFailure(errno);
  return ReadFileIn(folder.Get(), path.filename().string(), maxBytes, true);
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  FileHandle folder = OpenParent(path);
  if (!folder.Valid() || !path.has_filename()) {
    LogFailure("Cannot open the folder of", path.string());
    return false;
  }
  return WriteFileIn(folder.Get(), path.filename().string(), bytes, WriteMode::Replace, path.string());
}

}  // namespace eng
