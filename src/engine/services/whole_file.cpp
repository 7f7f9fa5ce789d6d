#include "engine/services/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log.h"

namespace eng {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

void LogFailure(std::string_view what, const std::filesystem::path& path) {
  LogWrite(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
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

// A rename is only durable once the folder that holds the entry is flushed as well.
bool SyncFolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
  FileBytes result{ReadStatus::Ok, {}};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = ReadStatus::Unreadable;
  } else {
    char chunk[16384];
    for (;;) {
      ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.status = ReadStatus::Unreadable;
        break;
      }
      if (n == 0) break;
      if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        break;
      }
      result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (result.status != ReadStatus::Ok) result.bytes.clear();
  return result;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile);
  if (fd < 0) {
    LogFailure("Cannot create", temp);
    return false;
  }
  // A leftover temporary file from an earlier crash keeps its old mode unless told.
  bool ok = ::fchmod(fd, kPrivateFile) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    LogFailure("Cannot write", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    LogFailure("Cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  if (!SyncFolderOf(path)) LogFailure("Cannot flush the folder of", path);
  return true;
}

bool MakePrivateFolder(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), kPrivateFolder) == 0) return true;
  struct stat info {};
  return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace eng
