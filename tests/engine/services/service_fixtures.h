/*
 * Gives tests a scratch directory, a record of what the engine logs, and whole-file reading and
 * writing of bytes. The directory and the log record undo themselves in their destructors, so a
 * test keeps the object in scope for as long as it needs them.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelbrant-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal instead of throwing it out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Collects engine log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the object has to stay where it is until the
    // destructor restores the previous sink.
    previous_ = eng::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { eng::SetLogSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

inline void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace test
