#pragma once

class StatsManager;

// "stats.ini" beside the settings file: the lifetime totals (section "total"), the legacy
// achievement flags ("achievements") and what the Steam edition still owes Steam ("pending").
inline constexpr char kStatsFileName[] = "stats.ini";

// Reads the three sections into the statistics object; missing keys read as 0, and values
// outside [0, a trillion] or not numbers are replaced (logged).
void StatsFileRead(StatsManager& stats);
// Writes the three sections whole; false (logged) when the file cannot be written.
bool StatsFileWrite(const StatsManager& stats);
