#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Stack lines name engine routines with the engine's namespace and instance handlers with the
// base kind; neither helps a reader of a crash report, so both are cut.
inline constexpr std::string_view kRoutinePrefix = "eng::";
inline constexpr std::string_view kEventPrefix = "Instance::";

// Cleans `text` into `out` (at most `capacity` bytes) without allocating, so a signal handler
// may use it: every routine prefix and then every event prefix removed; tab, CR and LF become
// spaces; a run of n spaces becomes ceil(n / 8) spaces (three rounds of halving pairs).
// Returns the length written.
std::size_t DebugStripInto(std::string_view text, char* out, std::size_t capacity);

std::string string_debug_strip(std::string_view text);
// Each line cleaned and followed by a line break.
std::string string_stacktrace(std::span<const std::string_view> lines);
