#pragma once
#include <string_view>

namespace eng {

// A signal handler may show nothing, so on a desktop edition a small watcher process shows
// the crash message instead. It is a copy of the game made by fork() at the very start, before
// any thread, and waits on a pipe: the crash handler writes the message there (CrashReport's
// messageFd) and the watcher shows it once the game has died. When the game ends in any other
// way the pipe just closes and the watcher ends without a word.
using CrashMessageShower = void (*)(std::string_view message);

// Starts the watcher. False (logged) when no process could be started; crashes then report
// without the box.
bool StartCrashWatcher(CrashMessageShower show);

}  // namespace eng
