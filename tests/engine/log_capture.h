/*
 * Swaps the global log sink for one that stores each line, and puts the previous sink back on
 * destruction, so nested captures must end innermost first.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/log.h"

// Collects log lines for the life of the object.
class LogCapture {
 public:
  LogCapture() : previous_(eng::SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { eng::SetLogSink(previous_); }
  bool Contains(const std::string& part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};
