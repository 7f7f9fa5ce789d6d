/*
 * Crashes a child process that stands in for the game and checks what its crash watcher shows. The
 * child starts the watcher, installs the hook and runs the case's ending. A signal sends the
 * report through Handle to the watcher, whose ShowIntoPipe writes it into a pipe the test reads.
 * The write end travels in g_shownFd, which must be set before the child is forked. An exception
 * or a normal exit must leave the pipe empty.
 */
#include "engine/services/crash_watcher.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/services/crash_hook.h"
#include "service_fixtures.h"

namespace {

int g_shownFd = -1;  // where the test's watcher puts what it would show

void ShowIntoPipe(std::string_view message) {
  eng::CrashWriter out(g_shownFd);
  out.Put("shown: ").Put(message);
}

// Like the game's handler: in a signal the message goes to the watcher.
void Handle(const eng::CrashReport& report) {
  if (!report.inSignal) return;
  eng::CrashWriter box(report.messageFd);
  box.Put(report.routine).Put(": ").Put(report.message);
}

std::string ReadToTheEnd(int fd) {
  std::string text;
  char chunk[256];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

void StartAndCrash(void (*end)()) {
  eng::StartCrashWatcher(ShowIntoPipe);
  eng::InstallCrashHook(Handle, {});
  end();
}

TEST(CrashWatcher, ShowsTheMessageOnlyWhenTheGameDiesOfASignal) {
  // The fast style forks without running the binary again, so the child inherits this very pipe
  // and g_shownFd. A re-executed child would open a pipe of its own and its text would not arrive
  // here.
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    const char* what;
    void (*end)();
    ::testing::ExitedWithCode exit{0};
    int signal = 0;
    const char* shown;
  } cases[] = {
      {"a signal",
       [] { eng::GuardedCall("Pig.OnDraw", [] { *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1; }); },
       ::testing::ExitedWithCode(0), SIGSEGV, "shown: Pig.OnDraw: SIGSEGV (invalid memory access)"},
      {"an exception, whose box the game shows itself",
       [] { eng::GuardedCall("Pig.OnFrame", [] { throw std::runtime_error("no"); }); },
       ::testing::ExitedWithCode(eng::kCrashExitCode), 0, ""},
      {"a normal end", [] { std::exit(0); }, ::testing::ExitedWithCode(0), 0, ""},
  };
  for (const auto& c : cases) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    g_shownFd = ends[1];
    if (c.signal) {
      EXPECT_EXIT(StartAndCrash(c.end), ::testing::KilledBySignal(c.signal), "") << c.what;
    } else {
      EXPECT_EXIT(StartAndCrash(c.end), c.exit, "") << c.what;
    }
    // The watcher outlives the game; the pipe ends when it does.
    ::close(ends[1]);
    // The read ends only once no process holds the write end, so a copy still open here would make
    // it wait forever.
    EXPECT_EQ(ReadToTheEnd(ends[0]), c.shown) << c.what;
    ::close(ends[0]);
  }
}

}  // namespace
