/*
 * Passes log lines to one process-wide sink, or to stderr while none is set.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void LogWrite(std::string_view line) {
  std::lock_guard lock(SinkMutex());
  if (Sink()) {
    // The mutex is held during the call, so a sink must not log or swap sinks itself.
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace eng
