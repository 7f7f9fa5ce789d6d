#include "engine/services/crash_hook.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
constexpr int kMaxFrames = 64;

constexpr std::size_t kAltStackBytes = 128 * 1024;

// Everything a signal needs is set up front, in static storage.
CrashHandler g_handler = nullptr;
int g_reportFolder = -1;  // the folder of the report file, open since install
char g_reportLeaf[256] = {};
std::atomic<bool> g_reported{false};
static_assert(std::atomic<bool>::is_always_lock_free, "claimed inside a signal handler");
int g_messageFd = -1;  // the crash watcher's pipe
int g_symbolFd = -1;   // a memory file that backtrace_symbols_fd writes into
alignas(16) char g_altStack[kAltStackBytes];
char g_symbolText[32 * 1024];
std::array<std::string_view, kMaxFrames> g_signalStack;
char g_signalLong[160];
char g_signalRoutine[512];

thread_local std::string_view t_routine;
thread_local const std::type_info* t_kind = nullptr;
thread_local bool t_reporting = false;

void UseAltStack(void* stack, stack_t* previous = nullptr) {
  stack_t altStack{};
  altStack.ss_sp = stack;
  altStack.ss_size = kAltStackBytes;
  ::sigaltstack(&altStack, previous);
}

// True for the one call that reports. A crash on another thread meanwhile waits here for the
// reporting thread to end the process; one inside the handler itself reports nothing.
bool ClaimReport() {
  if (t_reporting) return false;
  bool expected = false;
  if (!g_reported.compare_exchange_strong(expected, true)) {
    for (;;) ::pause();
  }
  t_reporting = true;
  return true;
}

void WriteToDebugOutput(const CrashReport& report) {
  CrashWriter out(STDERR_FILENO);
  out.Put("Unhandled error in ").Put(report.routine).Put(": ").Put(report.message).Put('\n');
  out.Put(report.longMessage).Put('\n');
  for (std::string_view line : report.stack) out.Put("  ").Put(line).Put('\n');
}

// Only openat/unlinkat/fsync/close: the same path serves signals. The caller has claimed the
// report. O_EXCL and O_NOFOLLOW: a link planted at the name is never written through.
void Deliver(CrashReport report) {
  if (g_reportFolder >= 0) {
    ::unlinkat(g_reportFolder, g_reportLeaf, 0);
    report.reportFd =
        ::openat(g_reportFolder, g_reportLeaf, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (report.inSignal) report.messageFd = g_messageFd;
  if (g_handler) {
    g_handler(report);
  } else {
    WriteToDebugOutput(report);
  }
  if (report.reportFd >= 0) {
    ::fsync(report.reportFd);
    ::close(report.reportFd);
  }
}

// "prog(_ZN3eng4TickEv+0x1a) [0x4011]" -> "prog(eng::Tick()+0x1a) [0x4011]".
std::string Demangled(const char* line) {
  std::string text(line);
  std::size_t open = text.find('('), plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  int status = -1;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(text.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !name) return text;
  return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

// Outside a signal: symbolised and demangled lines, dropping the frames of the hook itself.
std::vector<std::string> CaptureStack(int skip) {
  void* frames[kMaxFrames];
  int count = ::backtrace(frames, kMaxFrames);
  std::vector<std::string> lines;
  std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
  for (int i = skip; i < count; ++i) lines.push_back(symbols ? Demangled(symbols.get()[i]) : std::string("?"));
  return lines;
}

void DeliverWithStack(std::string_view routine, std::string_view message, std::string_view longMessage) {
  if (!ClaimReport()) return;
  std::vector<std::string> lines = CaptureStack(2);
  std::vector<std::string_view> views(lines.begin(), lines.end());
  Deliver({routine, message, longMessage, views, -1, false});
}

std::string TypeName(const std::type_info* type) { return type ? DemangledName(*type) : "unknown type"; }

// The text of an exception and "<type>: <text>".
std::pair<std::string, std::string> Describe(std::exception_ptr error) {
  std::string type = TypeName(abi::__cxa_current_exception_type());
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return {e.what(), "Unhandled exception " + type + ": " + e.what()};
  } catch (...) {
    return {"unknown exception", "Unhandled exception of type " + type};
  }
}

[[noreturn]] void OnTerminate() {
  std::string routine = t_routine.empty() ? "std::terminate" : std::string(t_routine);
  if (std::exception_ptr error = std::current_exception()) {
    auto [message, longMessage] = Describe(error);
    DeliverWithStack(routine, message, "std::terminate with " + longMessage);
  } else {
    DeliverWithStack(routine, "std::terminate called", "std::terminate called without an active exception");
  }
  ::signal(SIGABRT, SIG_DFL);
  std::abort();
}

const char* SignalText(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGABRT: return "SIGABRT (aborted)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGBUS: return "SIGBUS (bad memory access)";
    case SIGILL: return "SIGILL (illegal instruction)";
    default: return "fatal signal";
  }
}

// Formats into a fixed buffer: "<signal> at address 0x...".
std::string_view SignalLongText(int signal, const void* address) {
  std::size_t used = 0;
  auto put = [&](std::string_view text) {
    std::size_t n = std::min(text.size(), sizeof g_signalLong - used);
    std::memcpy(g_signalLong + used, text.data(), n);
    used += n;
  };
  put("Fatal signal ");
  put(SignalText(signal));
  put(" at address 0x");
  char hex[2 * sizeof(std::uintptr_t)];
  auto value = reinterpret_cast<std::uintptr_t>(address);
  for (std::size_t i = 0; i < sizeof hex; ++i) hex[sizeof hex - 1 - i] = "0123456789abcdef"[(value >> (4 * i)) & 0xF];
  put(std::string_view(hex, sizeof hex));
  return {g_signalLong, used};
}

// Symbol lines without malloc: backtrace_symbols_fd into the memory file, read back.
std::span<const std::string_view> SignalStack() {
  if (g_symbolFd < 0) return {};
  void* frames[kMaxFrames];
  int count = ::backtrace(frames, kMaxFrames);
  if (::ftruncate(g_symbolFd, 0) != 0 || ::lseek(g_symbolFd, 0, SEEK_SET) != 0) return {};
  ::backtrace_symbols_fd(frames, count, g_symbolFd);
  if (::lseek(g_symbolFd, 0, SEEK_SET) != 0) return {};
  ssize_t size = ::read(g_symbolFd, g_symbolText, sizeof g_symbolText);
  std::size_t lines = 0, start = 0;
  for (ssize_t i = 0; i < size && lines < g_signalStack.size(); ++i) {
    if (g_symbolText[i] != '\n') continue;
    g_signalStack[lines++] = std::string_view(g_symbolText + start, static_cast<std::size_t>(i) - start);
    start = static_cast<std::size_t>(i) + 1;
  }
  // The first two lines are this function and the signal handler.
  std::size_t skip = std::min<std::size_t>(2, lines);
  return std::span<const std::string_view>(g_signalStack.data() + skip, lines - skip);
}

// "4Wolf" -> "Wolf", "N3eng8InstanceE" -> "eng::Instance", without allocating; any other
// form (a template) is given as it stands. Returns the length written.
std::size_t PlainTypeName(const char* mangled, char* out, std::size_t room) {
  std::size_t used = 0;
  auto put = [&](std::string_view text) {
    std::size_t n = std::min(text.size(), room - used);
    std::memcpy(out + used, text.data(), n);
    used += n;
  };
  const char* p = mangled;
  const bool nested = *p == 'N';
  if (nested) ++p;
  bool named = false;
  while (*p >= '0' && *p <= '9') {
    std::size_t length = 0;
    while (*p >= '0' && *p <= '9' && length < 4096) length = length * 10 + static_cast<std::size_t>(*p++ - '0');
    if (::strnlen(p, length) != length) break;
    if (named) put("::");
    std::string_view part(p, length);
    put(part == "_GLOBAL__N_1" ? std::string_view("(anonymous namespace)") : part);
    named = true;
    p += length;
    if (!nested) break;
  }
  if (named && (nested ? p[0] == 'E' && p[1] == '\0' : *p == '\0')) return used;
  used = 0;
  put(mangled);
  return used;
}

// "<kind>.<handler>" when a world handler ran, like the report of an exception there.
std::string_view SignalRoutine() {
  if (t_routine.empty()) return "(no routine)";
  if (!t_kind) return t_routine;
  std::size_t used = PlainTypeName(t_kind->name(), g_signalRoutine, sizeof g_signalRoutine - 1);
  g_signalRoutine[used++] = '.';
  std::size_t n = std::min(t_routine.size(), sizeof g_signalRoutine - used);
  std::memcpy(g_signalRoutine + used, t_routine.data(), n);
  return {g_signalRoutine, used + n};
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  if (ClaimReport()) {
    Deliver({SignalRoutine(), SignalText(signal), SignalLongText(signal, info ? info->si_addr : nullptr),
             SignalStack(), -1, true});
  }
  // Blocked while the handler runs, the raised signal ends the process once we return.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

std::string DemangledName(const std::type_info& type) {
  int status = -1;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

CrashWriter& CrashWriter::Put(std::string_view text) {
  while (!text.empty()) {
    if (used_ == sizeof buffer_) Flush();
    std::size_t n = std::min(text.size(), sizeof buffer_ - used_);
    std::memcpy(buffer_ + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
  return *this;
}

CrashWriter& CrashWriter::Put(char c) { return Put(std::string_view(&c, 1)); }

void CrashWriter::Flush() {
  std::size_t done = 0;
  while (fd_ >= 0 && done < used_) {
    ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  used_ = 0;
}

CrashStackScope::CrashStackScope() {
  stack_ = ::mmap(nullptr, kAltStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (stack_ == MAP_FAILED) {
    stack_ = nullptr;
    return;
  }
  UseAltStack(stack_, &previous_);
}

CrashStackScope::~CrashStackScope() {
  if (!stack_) return;
  ::sigaltstack(&previous_, nullptr);  // as it was, SS_DISABLE included
  ::munmap(stack_, kAltStackBytes);
}

void SetRunningKind(const std::type_info* kind) { t_kind = kind; }

RoutineScope::RoutineScope(std::string_view routine) : previous_(t_routine) { t_routine = routine; }
RoutineScope::~RoutineScope() { t_routine = previous_; }

namespace detail {
void CrashFromException(std::string_view routine, std::exception_ptr error) {
  auto [message, longMessage] = Describe(error);
  DeliverWithStack(routine, message, longMessage);
  std::_Exit(kCrashExitCode);
}

void UseCrashMessageFd(int fd) { g_messageFd = fd; }
}  // namespace detail

void InstallCrashHook(CrashHandler handler, const std::filesystem::path& reportFile) {
  g_handler = handler;
  if (g_reportFolder >= 0) ::close(g_reportFolder);
  g_reportFolder = -1;
  const std::string leaf = reportFile.filename().string();
  if (!leaf.empty() && leaf.size() < sizeof g_reportLeaf) {
    std::filesystem::path folder = reportFile.parent_path();
    g_reportFolder = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::memcpy(g_reportLeaf, leaf.c_str(), leaf.size() + 1);
  }
  if (g_symbolFd < 0) g_symbolFd = ::memfd_create("crash-stack", MFD_CLOEXEC);
  // The first backtrace loads the unwinder, which allocates; do it now, not in a signal.
  void* warm[1];
  ::backtrace(warm, 1);

  UseAltStack(g_altStack);
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  // No SA_RESETHAND: a second thread crashing meanwhile must wait, not end the process early.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigfillset(&action.sa_mask);
  for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
  std::set_terminate(OnTerminate);
}

}  // namespace eng
