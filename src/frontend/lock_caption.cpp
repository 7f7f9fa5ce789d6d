/*
 * Turns a lock record into what its panel shows. The stat's name is looked up in a fixed table of
 * translation keys, and the key found is translated and then upper-cased. A stat missing from the
 * table gives no caption, but the progress text and icon are still filled in.
 */
#include "frontend/lock_caption.h"

#include <cmath>
#include <map>

#include "core/helpers/helpers_text.h"
#include "core/text/translation.h"
#include "progress/stats_manager.h"

namespace {
std::optional<std::string> CaptionKey(const std::string& stat) {
  static const std::map<std::string, std::string> keys{{"stat_total_kills", "lock_total_kills"},
                                                       {"stat_things_grabbed", "lock_items_caught"},
                                                       {"stat_top_combo", "lock_best_combo"},
                                                       {"stat_total_hits", "lock_total_hits"},
                                                       {"stat_heads_knocked", "stat_heads_off"}};
  const auto found = keys.find(stat);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

std::string Whole(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }
}  // namespace

LockProgress LockProgressOf(const LockRecord& lock) {
  LockProgress progress;
  // A stat with no total counts as 0. Both sides are rounded to whole numbers, so 36.6 of 250
  // reads "37/250".
  progress.unlockText = Whole(TotalStatValue(lock.stat).value_or(0)) + "/" + Whole(lock.value);
  progress.statText = LockCaption(lock.stat);
  progress.iconIndex = lock.icon;
  return progress;
}

std::optional<std::string> LockCaption(const std::string& stat) {
  const std::optional<std::string> key = CaptionKey(stat);
  if (!key) return std::nullopt;
  return UpperCaseAscii(_s(*key));
}
