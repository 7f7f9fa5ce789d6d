#pragma once
#include <signal.h>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace eng {

// What went wrong, handed to the game's crash handler. The views live only for the call.
struct CrashReport {
  std::string_view routine;      // the guarded routine that was running, or how the crash came
  std::string_view message;      // one line: the exception's text, or the signal
  std::string_view longMessage;  // the exception's type and text, or the signal and address
  std::span<const std::string_view> stack;  // one line per call, innermost first
  int reportFd = -1;             // the prepared report file, created empty for this crash; -1 if none
  bool inSignal = false;         // see the contract below
  // In a signal only: where the message for the player goes; the crash watcher shows it once
  // this process has ended (see crash_watcher.h). -1 when there is none.
  int messageFd = -1;
};

// The contract for a handler:
// - It runs once per process, on the first thread that crashes; a crash inside it ends the
//   process without a second report, and other threads that crash meanwhile wait for the end.
// - When `inSignal` is true it runs inside a signal handler: it may only call
//   async-signal-safe functions. No allocation (no std::string, no LogWrite), no locks, no
//   SDL. Write with CrashWriter to `reportFd` and to the debug output (file descriptor 2).
//   Writing the report once with CrashWriter serves both cases.
// - When `inSignal` is false (exceptions, std::terminate) anything goes, including a
//   message box. In a signal the box is the watcher's: write the message to `messageFd`.
// After it returns the process ends: exit code kCrashExitCode for an exception, the
// default action of the signal otherwise (std::terminate ends in SIGABRT).
using CrashHandler = void (*)(const CrashReport&);
inline constexpr int kCrashExitCode = 70;

// Routes exceptions escaping GuardedCall, std::terminate and the fatal signals SIGSEGV,
// SIGABRT, SIGFPE, SIGBUS and SIGILL to `handler`. `reportFile` is remembered now so no path
// is built at crash time; it is deleted and created anew (user-only, never through a link)
// for each crash. The calling thread gets an alternate signal stack, so its stack
// overflowing still reports; any other thread that runs game code holds a CrashStackScope.
// Without a handler the report goes to the debug output.
void InstallCrashHook(CrashHandler handler, const std::filesystem::path& reportFile);

// Buffered write(2) to one file descriptor, with no allocation: safe in a signal handler.
class CrashWriter {
 public:
  explicit CrashWriter(int fd) : fd_(fd) {}
  ~CrashWriter() { Flush(); }
  CrashWriter(const CrashWriter&) = delete;
  CrashWriter& operator=(const CrashWriter&) = delete;

  CrashWriter& Put(std::string_view text);
  CrashWriter& Put(char c);
  void Flush();

 private:
  int fd_;
  char buffer_[512];
  std::size_t used_ = 0;
};

// An alternate signal stack for the calling thread while alive, so a signal from its stack
// overflowing still reaches the handler. The thread's earlier one comes back afterwards (work
// deferred onto the main thread must not take the main thread's away).
class CrashStackScope {
 public:
  CrashStackScope();
  ~CrashStackScope();
  CrashStackScope(const CrashStackScope&) = delete;
  CrashStackScope& operator=(const CrashStackScope&) = delete;

 private:
  void* stack_ = nullptr;
  stack_t previous_{};
};

// Names the kind of instance whose handler runs on this thread (nullptr for none), so that a
// signal report reads "Wolf.OnFrame". Only the pointer is kept; the name is read at the crash.
void SetRunningKind(const std::type_info* kind);

// Names the routine running on this thread, for a signal that arrives inside it.
class RoutineScope {
 public:
  explicit RoutineScope(std::string_view routine);
  ~RoutineScope();
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;

 private:
  std::string_view previous_;
};

// A type's name as written in code ("Wolf", "eng::Instance"), for naming the routine that failed.
std::string DemangledName(const std::type_info& type);

namespace detail {
[[noreturn]] void CrashFromException(std::string_view routine, std::exception_ptr error);
// The pipe to the crash watcher, given to a handler in a signal as `messageFd`.
void UseCrashMessageFd(int fd);
}  // namespace detail

// Runs one handler of the game; an exception escaping it is reported as a crash, naming
// `routine` (e.g. "Wolf.OnFrame").
template <class Call>
void GuardedCall(std::string_view routine, Call&& call) {
  RoutineScope scope(routine);
  try {
    std::forward<Call>(call)();
  } catch (...) {
    detail::CrashFromException(routine, std::current_exception());
  }
}

}  // namespace eng
