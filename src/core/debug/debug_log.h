#pragma once
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {
class Instance;
}

// The engine has no script call stack, so routines that want to show up in a chained log line
// name themselves with a LogScope while they run. The chain is per thread, innermost last.
class LogScope {
 public:
  explicit LogScope(std::string_view routine);
  ~LogScope();
  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;
};

// The text of one debug line. With `callChain`, the stack is taken `depth` entries deep, the
// logging call itself being the first entry: every entry but the first and the last stands in
// front, outermost first, each followed by " -> ". With a `caller`, its kind name and ": "
// stand in front of that.
std::string LogLine(std::string_view text, bool callChain = false, const eng::Instance* caller = nullptr,
                    int depth = 3);

void LogText(std::string_view text, bool callChain = false, const eng::Instance* caller = nullptr, int depth = 3);

std::string LogValueText(std::string_view value);
std::string LogValueText(const char* value);
std::string LogValueText(double value);
std::string LogValueText(bool value);
template <class T>
std::string LogValueText(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// One debug line: the value as text, with the optional prefixes above.
template <class T>
void Log(const T& value, bool callChain = false, const eng::Instance* caller = nullptr, int depth = 3) {
  LogText(LogValueText(value), callChain, caller, depth);
}

// One debug line per entry, "key : value", first key to last; returns the same lines, each
// ended by "#".
template <class Key, class Value>
std::string MapPrint(const std::map<Key, Value>& map) {
  std::string all;
  for (const auto& [key, value] : map) {
    std::string line = LogValueText(key) + " : " + LogValueText(value);
    LogText(line);
    all += line + "#";
  }
  return all;
}
