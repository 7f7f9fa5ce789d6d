#pragma once
#include <string>

#include "engine/services/crash_hook.h"

namespace eng {
class System;
}

// Where players send a crash report; a build setting (KELBRANT_CRASH_EMAIL).
const char* CrashReportAddress();

// The report shown to the player, and the text kept in "crash.log".
std::string CrashMessageText(const eng::CrashReport& report);
std::string CrashLogText(const eng::CrashReport& report);

// The handler the crash hook calls: the report to the debug output, the log text to
// "crash.log", and a message box when `showMessageBox` was set at install and the crash did
// not come in a signal (a message box is not safe there).
void CrashHandlerRun(const eng::CrashReport& report);

// Routes unhandled errors to CrashHandlerRun with "crash.log" in the save folder.
void InstallCrashHandler(eng::System* system, bool showMessageBox);
