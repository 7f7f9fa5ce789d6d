#pragma once
#include <map>
#include <string>
#include <vector>

// A statistic by stat key ("stat_total_kills" and the like).
using StatMap = std::map<std::string, double>;

// The lifetime totals' fixed keys in file order; the per-level kills keys follow them.
const std::vector<std::string>& TotalStatFixedKeys();
// The lifetime total that keeps the highest value instead of a sum.
inline constexpr char kTopComboStat[] = "stat_top_combo";

// A fresh run map: every key a fight raises, at 0, the per-level kills keys last.
StatMap RunStatMap();
// Fresh lifetime totals: the fixed keys and one kills key per level, at 0.
StatMap TotalStatMap();
