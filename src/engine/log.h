#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Where log lines go: the debug output (stderr) unless a sink is installed (tests capture).
using LogSink = std::function<void(std::string_view line)>;

void LogWrite(std::string_view line);
// Installs a sink; an empty sink restores the debug output. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace eng
