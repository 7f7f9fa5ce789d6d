#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Reading and writing a file in one piece. Writes never leave a half-written file behind:
// the bytes go to "<name>.tmp", are flushed to disk, renamed over the old file, and the folder
// entry is flushed too. New files are readable by the user only (they may hold a token).

enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

struct FileBytes {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;  // filled only when status is Ok
};

FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// False (with a log line) on any failure; the old file, if any, is then untouched.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Creates one folder, readable by the user only. True when it exists afterwards.
bool MakePrivateFolder(const std::filesystem::path& path);

}  // namespace eng
