/*
 * Turns a crash report into two texts, a message for the player and a shorter entry for the log,
 * and sends each to its outputs. Each layout is a template over its output, so CrashHandlerRun can
 * use it on both of its routes: inside a signal it writes straight to file descriptors, otherwise
 * it builds the message as a string first. InstallCrashHandler has to run beforehand, since it
 * stores the settings the handler reads.
 */
#include "core/debug/crash_handler.h"

#include <unistd.h>

#include "core/debug/debug_strip.h"
#include "core/startup/services.h"
#include "core/startup/version.h"
#include "engine/backend.h"
#include "engine/log.h"

#ifndef KELBRANT_CRASH_EMAIL
#define KELBRANT_CRASH_EMAIL "crash@kelbrant.example"
#endif

namespace {

constexpr std::string_view kTildes = "~~~~~~~~~~~~~~~~~~~~";

// Set at install; the handler may run in a signal, so nothing is looked up then.
eng::System* g_system = nullptr;
bool g_showMessageBox = false;
// Shared scratch space for PutClean; each call overwrites it, so a cleaned piece must be consumed
// before the next is made. Text beyond 8192 bytes is cut off.
char g_clean[8192];

template <class Out>
void PutClean(Out& out, std::string_view text) {
  out.Put(std::string_view(g_clean, DebugStripInto(text, g_clean, sizeof g_clean)));
}

template <class Out>
void PutStack(Out& out, const eng::CrashReport& report) {
  for (std::string_view line : report.stack) {
    PutClean(out, line);
    out.Put("\n");
  }
}

template <class Out>
void PutMessage(Out& out, const eng::CrashReport& report) {
  out.Put(kTildes).Put("\n");
  out.Put("OH, WHAT A CRASH!\n");
  out.Put("Build: ").Put(kGameVersion).Put("\n");
  out.Put(kTildes).Put("\n\n");
  PutClean(out, report.routine);
  out.Put(": ");
  PutClean(out, report.message);
  out.Put("\n\n");
  PutClean(out, report.longMessage);
  out.Put("\n\n");
  PutStack(out, report);
  out.Put("\n\n");
  out.Put("\n").Put(kTildes).Put("\n");
  out.Put("Send it in: ").Put(KELBRANT_CRASH_EMAIL).Put("\n");
}

template <class Out>
void PutLog(Out& out, const eng::CrashReport& report) {
  out.Put("(").Put(kCrashLogTag).Put(") ");
  PutClean(out, report.routine);
  out.Put(": ");
  PutClean(out, report.message);
  out.Put("\n");
  PutStack(out, report);
  out.Put("\n\n");
}

// Has the same chainable Put as eng::CrashWriter, so the templates above can fill a string.
struct TextOut {
  std::string text;
  TextOut& Put(std::string_view piece) {
    text += piece;
    return *this;
  }
};

}  // namespace

const char* CrashReportAddress() { return KELBRANT_CRASH_EMAIL; }

std::string CrashMessageText(const eng::CrashReport& report) {
  TextOut out;
  PutMessage(out, report);
  return out.text;
}

std::string CrashLogText(const eng::CrashReport& report) {
  TextOut out;
  PutLog(out, report);
  return out.text;
}

void CrashHandlerRun(const eng::CrashReport& report) {
  if (report.inSignal) {
    // Allocation-free: straight to the debug output, the prepared file and the watcher, which
    // shows the same box as an exception does once this process has ended.
    {
      eng::CrashWriter debug(STDERR_FILENO);
      PutMessage(debug, report);
    }
    {
      eng::CrashWriter file(report.reportFd);
      PutLog(file, report);
    }
    if (g_showMessageBox) {
      eng::CrashWriter box(report.messageFd);
      PutMessage(box, report);
    }
    // Leaves before the code below, which builds strings and so allocates.
    return;
  }
  const std::string message = CrashMessageText(report);
  eng::LogWrite(message);
  {
    eng::CrashWriter file(report.reportFd);
    PutLog(file, report);
  }
  if (g_showMessageBox && g_system) g_system->ShowMessage("Kelbrant", message);
}

void InstallCrashHandler(eng::System* system, bool showMessageBox) {
  // Both settings are stored before the hook goes in, so a crash right after installing already
  // finds them.
  g_system = system;
  g_showMessageBox = showMessageBox;
  std::optional<std::filesystem::path> path = GameSaveFolder().PathOf("crash.log");
  eng::InstallCrashHook(CrashHandlerRun, path.value_or(std::filesystem::path()));
}
