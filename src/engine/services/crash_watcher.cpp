/*
 * Forks a child that gathers a message from a pipe and shows it once the write end has closed
 * everywhere, while the parent hands its own end to the crash hook.
 */
#include "engine/services/crash_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/services/crash_hook.h"

namespace eng {
namespace {

constexpr std::size_t kMaxMessageBytes = 1u << 20;

[[noreturn]] void Watch(int pipe, CrashMessageShower show) {
  std::string message;
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(pipe, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Past the cap, bytes are still read but dropped, so the loop keeps draining until the pipe
    // closes.
    if (message.size() < kMaxMessageBytes) message.append(chunk, static_cast<std::size_t>(n));
  }
  if (!message.empty()) show(message);
  // Not exit(): the game's own exit handlers are not the watcher's to run.
  ::_exit(0);
}

}  // namespace

bool StartCrashWatcher(CrashMessageShower show) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    LogWrite(std::string("Crash watcher: no pipe: ") + std::strerror(errno));
    return false;
  }
  pid_t watcher = ::fork();
  if (watcher < 0) {
    LogWrite(std::string("Crash watcher: cannot start: ") + std::strerror(errno));
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  // The child must drop its copy of the write end, or its own read would never see the end of the
  // pipe.
  if (watcher == 0) {
    ::close(ends[1]);
    Watch(ends[0], show);
  }
  ::close(ends[0]);
  detail::UseCrashMessageFd(ends[1]);
  return true;
}

}  // namespace eng
