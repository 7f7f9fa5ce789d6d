/*
 * Gives the sync tests a way to read the log, a folder on disk to write into and a reader for the
 * results. The two classes undo their effect in the destructor, so the scope of an object decides
 * how long the log is captured or the folder exists.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace sync_test {

// Collects log lines while alive.
class LogCapture {
 public:
  // The sink holds this object's address, which is why copying is deleted below.
  LogCapture()
      : previous_(eng::SetLogSink([this](std::string_view line) {
          lines_ += line;
          lines_ += '\n';
        })) {}
  // Puts back the sink found at construction, so nested captures must end in reverse order.
  ~LogCapture() { eng::SetLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Has(std::string_view part) const { return lines_.find(part) != std::string::npos; }
  const std::string& lines() const { return lines_; }

 private:
  // Declared before previous_, so the string exists by the time the sink is installed.
  std::string lines_;
  eng::LogSink previous_;
};

// A fresh folder, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("kelbrant_sync_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file's bytes, or "<missing>".
inline std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line ends as written, so tests can compare exact bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sync_test
