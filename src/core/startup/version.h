#pragma once

// The build the crash report names ("Build: ...").
inline constexpr char kGameVersion[] = "1.1.54";
// The tag that opens each crash-log entry: a number of its own, not the build's.
inline constexpr char kCrashLogTag[] = "1.1.50";
