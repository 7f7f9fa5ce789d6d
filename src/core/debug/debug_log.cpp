#include "core/debug/debug_log.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/debug/object_kind_name.h"
#include "engine/log.h"

namespace {
thread_local std::vector<std::string_view> t_chain;
}

LogScope::LogScope(std::string_view routine) { t_chain.push_back(routine); }
LogScope::~LogScope() { t_chain.pop_back(); }

std::string LogLine(std::string_view text, bool callChain, const eng::Instance* caller, int depth) {
  std::string line(text);
  if (callChain) {
    // Entry 0 is this call; entry k >= 1 is the k-th scope counted from the innermost.
    const int entries = std::min<int>(depth, static_cast<int>(t_chain.size()) + 1);
    for (int k = 1; k < entries - 1; ++k) {
      line = std::string(t_chain[t_chain.size() - k]) + " -> " + line;
    }
  }
  if (caller) line = ObjectKindName(*caller) + ": " + line;
  return line;
}

void LogText(std::string_view text, bool callChain, const eng::Instance* caller, int depth) {
  eng::LogWrite(LogLine(text, callChain, caller, depth));
}

std::string LogValueText(std::string_view value) { return std::string(value); }
std::string LogValueText(const char* value) { return value ? std::string(value) : std::string(); }
std::string LogValueText(bool value) { return value ? "1" : "0"; }

// Whole numbers print without a fraction, others with two decimals, as the debug output shows them.
std::string LogValueText(double value) {
  char buffer[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
  }
  return buffer;
}
